#pragma once
// What the game remembers between runs: the window's fullscreen state, the
// mute switch, the volume and the language chosen in the menu, in a small INI
// file. A missing, unreadable or garbled file
// means the defaults and a one-line warning, never a failure.
#include <filesystem>
#include <optional>
#include <string>

#include "i18n/language.h"

namespace platform {

struct Settings {
    bool fullscreen = false;
    bool muted = false;
    // Chosen in the menu; without it the environment decides.
    std::optional<i18n::Language> language;
    int volume = 100;  // per cent
    // For a player without a mouse or with poor sight, under [access].
    bool speech = false;   // read aloud
    bool pickUp = false;   // a click on an item picks it up, the next drops it
    bool bigText = false;  // the narration and the tool-tips larger
    bool aids = false;     // newcomer aids, under [game]
    friend bool operator==(const Settings&, const Settings&) = default;
};

// $XDG_CONFIG_HOME/trovanka2/settings.ini, else ~/.config/trovanka2/settings.ini;
// empty when neither variable is set. On Windows %APPDATA%\Trovanka2\settings.ini.
std::filesystem::path settingsPath();

// Where saved games belong: $XDG_DATA_HOME/trovanka2/saves, else
// ~/.local/share/trovanka2/saves; on Windows beside the settings,
// %APPDATA%\Trovanka2\saves. Empty when there is no such folder.
std::filesystem::path savesFolder();

struct Loaded {
    Settings settings;
    std::optional<std::string> warning;  // why the defaults are used
};
// A file that does not exist yet is no reason for a warning; a FIFO, a
// device or a folder in its place is, and is never waited on.
Loaded loadSettings(const std::filesystem::path& file);

// Writes the whole file beside the old one and renames it over it, so a
// crash never leaves half a file. Returns the reason when it could not.
std::optional<std::string> saveSettings(const std::filesystem::path& file, const Settings& s);

// Writes only the settings that differ between `before` and `now` into the
// file as it is on the disk now, so that a switch another running game
// changed meanwhile is kept. A damaged file is written whole from `now`.
std::optional<std::string> saveChangedSettings(const std::filesystem::path& file, const Settings& before,
                                               const Settings& now);

}  // namespace platform
