#pragma once
// What the game remembers between runs: the window's fullscreen state and the
// mute switch, in a small INI file. A missing, unreadable or garbled file
// means the defaults and a one-line warning, never a failure.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Settings {
    bool fullscreen = false;
    bool muted = false;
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
// A file that does not exist yet is no reason for a warning.
Loaded loadSettings(const std::filesystem::path& file);

// Writes the whole file beside the old one and renames it over it, so a
// crash never leaves half a file. Returns the reason when it could not.
std::optional<std::string> saveSettings(const std::filesystem::path& file, const Settings& s);

}  // namespace platform
