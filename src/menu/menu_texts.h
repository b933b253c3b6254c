#pragma once
// Every text of the pause menu and the continue button, in one place.
namespace menu::texts {

inline constexpr const char* kTitle = "Pauza";
inline constexpr const char* kResume = "Pokračovat";
inline constexpr const char* kSave = "Uložit";
inline constexpr const char* kLoad = "Nahrát";
inline constexpr const char* kSettings = "Nastavení";
inline constexpr const char* kNewGame = "Nová hra";
inline constexpr const char* kQuit = "Konec";
inline constexpr const char* kBack = "Zpět";
inline constexpr const char* kYes = "Ano";
inline constexpr const char* kNo = "Ne";

inline constexpr const char* kSaveTitle = "Uložit hru";
inline constexpr const char* kLoadTitle = "Nahrát hru";
inline constexpr const char* kEmptySlot = "prázdná pozice";
inline constexpr const char* kDamagedSlot = "poškozená pozice";
inline constexpr const char* kNewerSlot = "uloženo novější verzí hry";
inline constexpr const char* kFolderSlot = "místo pozice je složka";

inline constexpr const char* kVolume = "Hlasitost";
inline constexpr const char* kFullscreenOn = "Celá obrazovka: ano";
inline constexpr const char* kFullscreenOff = "Celá obrazovka: ne";

inline constexpr const char* kNewGameQuestion = "Začít novou hru? Co nemáš uložené, ztratíš.";
inline constexpr const char* kQuitQuestion = "Ukončit hru? Rozehraná hra se uloží.";
inline constexpr const char* kOverwriteDamaged = "Pozice je poškozená. Přepsat ji touhle hrou?";

inline constexpr const char* kSaved = "Hra uložena.";
inline constexpr const char* kCannotSave = "Hru se nepodařilo uložit: ";
inline constexpr const char* kCannotLoad = "Hru se nepodařilo nahrát: ";

}  // namespace menu::texts
