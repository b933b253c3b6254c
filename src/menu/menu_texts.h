#pragma once
// Every text of the pause menu and the continue button, in one place;
// N_ marks them for the catalogue and the renderer shows them translated.
#include "i18n/i18n.h"

namespace menu::texts {

inline constexpr const char* kTitle = N_("Pauza");
inline constexpr const char* kResume = N_("Pokračovat");
inline constexpr const char* kSave = N_("Uložit");
inline constexpr const char* kLoad = N_("Nahrát");
inline constexpr const char* kSettings = N_("Nastavení");
inline constexpr const char* kNewGame = N_("Nová hra");
inline constexpr const char* kQuit = N_("Konec");
inline constexpr const char* kBack = N_("Zpět");
inline constexpr const char* kYes = N_("Ano");
inline constexpr const char* kNo = N_("Ne");

inline constexpr const char* kSaveTitle = N_("Uložit hru");
inline constexpr const char* kLoadTitle = N_("Nahrát hru");
inline constexpr const char* kEmptySlot = N_("prázdná pozice");
inline constexpr const char* kDamagedSlot = N_("poškozená pozice");
inline constexpr const char* kUnreadableSlot = N_("nečitelná pozice");
// A click on it puts the slot's last whole save back.
inline constexpr const char* kDamagedWithBackup = N_("poškozená, obnovit zálohu?");
inline constexpr const char* kNewerSlot = N_("uloženo novější verzí hry");
inline constexpr const char* kFolderSlot = N_("místo pozice je složka");

inline constexpr const char* kVolume = N_("Hlasitost: %s");
inline constexpr const char* kFullscreenOn = N_("Celá obrazovka: ano");
inline constexpr const char* kFullscreenOff = N_("Celá obrazovka: ne");
inline constexpr const char* kSpeechOn = N_("Předčítání nahlas (F2): ano");
inline constexpr const char* kSpeechOff = N_("Předčítání nahlas (F2): ne");
inline constexpr const char* kPickUpOn = N_("Věc zvednout kliknutím: ano");
inline constexpr const char* kPickUpOff = N_("Věc zvednout kliknutím: ne");
inline constexpr const char* kBigTextOn = N_("Větší písmo: ano");
inline constexpr const char* kBigTextOff = N_("Větší písmo: ne");
inline constexpr const char* kAidsOn = N_("Pomoc nováčkům: ano");
inline constexpr const char* kAidsOff = N_("Pomoc nováčkům: ne");

inline constexpr const char* kNewGameQuestion = N_("Začít novou hru? Co nemáš uložené, ztratíš.");
inline constexpr const char* kQuitQuestion = N_("Ukončit hru? Rozehraná hra se uloží.");
inline constexpr const char* kOverwriteDamaged = N_("Pozice je poškozená. Přepsat ji touhle hrou?");
inline constexpr const char* kOverwriteUnreadable = N_("Pozici nejde přečíst. Přepsat ji touhle hrou?");

inline constexpr const char* kSaved = N_("Hra uložena.");
inline constexpr const char* kBackupRestored = N_("Záloha obnovena.");
inline constexpr const char* kCannotRestore = N_("Zálohu se nepodařilo obnovit.");
// The reason is the system's, as standard error gives it.
inline constexpr const char* kCannotSave = N_("Hru se nepodařilo uložit: %s");
// The start-up's "Pokračovat"; the reason goes to standard error.
inline constexpr const char* kCannotContinue = N_("Rozehranou hru se nepodařilo nahrát.");
inline constexpr const char* kCannotLoadEmpty = N_("Tahle pozice je prázdná, není co nahrát.");
inline constexpr const char* kCannotLoadDamaged = N_("Tahle pozice je poškozená, nahrát ji nejde.");
inline constexpr const char* kCannotLoadUnreadable = N_("Tuhle pozici nejde přečíst, nahrát ji nejde.");
inline constexpr const char* kCannotLoadNewer = N_("Tuhle pozici uložila novější verze hry, nahrát ji nejde.");
inline constexpr const char* kCannotLoadFolder = N_("Místo pozice je složka, nahrát ji nejde.");

// The language button names itself in both languages, so that a player who
// reads no Czech finds it.
inline constexpr const char* kLanguageCzech = N_("Jazyk (Language): čeština");
inline constexpr const char* kLanguageEnglish = N_("Jazyk (Language): English");

}  // namespace menu::texts
