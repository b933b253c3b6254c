#include "platform/settings.h"

#include <cstdlib>
#include <sstream>

#include "platform/files.h"
#include "platform/paths.h"
#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {
// Far beyond a real settings file: anything larger is not one.
constexpr std::size_t kLargestFile = 64 * 1024;

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::optional<bool> flag(const std::string& v) {
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return std::nullopt;
}

// The settings themselves, or what is wrong with the text.
std::optional<std::string> parse(const std::string& text, Settings& out) {
    std::istringstream in(text);
    std::string line, section;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return "line " + std::to_string(n) + " is not a [section]";
            section = trim(line.substr(1, line.size() - 2));
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) return "line " + std::to_string(n) + " is not key=value";
        std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (section == "sound" && key == "volume") {
            char* end = nullptr;
            long v = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || v < 0 || v > 100)
                return "line " + std::to_string(n) + ": volume must be a whole number from 0 to 100";
            out.volume = static_cast<int>(v);
            continue;
        }
        if (section == "game" && key == "language") {
            out.language = i18n::parseLanguage(value);
            if (!out.language) return "line " + std::to_string(n) + ": language must be cs or en";
            continue;
        }
        bool* target = section == "window" && key == "fullscreen" ? &out.fullscreen
                       : section == "sound" && key == "muted"     ? &out.muted
                       : section == "access" && key == "speech"   ? &out.speech
                       : section == "access" && key == "pickup"   ? &out.pickUp
                       : section == "access" && key == "bigtext"  ? &out.bigText
                       : section == "game" && key == "aids"       ? &out.aids
                                                                  : nullptr;
        // Keys of a later version are left alone.
        if (!target) continue;
        auto v = flag(value);
        if (!v) return "line " + std::to_string(n) + ": " + key + " must be 0 or 1";
        *target = *v;
    }
    return std::nullopt;
}
}  // namespace

#ifdef _WIN32
fs::path settingsPath() {
    fs::path appData = win32::knownFolder(win32::KnownFolder::RoamingAppData);
    return appData.empty() ? fs::path() : appData / "Trovanka2" / "settings.ini";
}

fs::path savesFolder() {
    fs::path appData = win32::knownFolder(win32::KnownFolder::RoamingAppData);
    return appData.empty() ? fs::path() : appData / "Trovanka2" / "saves";
}
#else
fs::path settingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return fs::path(config) / "trovanka2" / "settings.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "trovanka2" / "settings.ini";
    return {};
}

fs::path savesFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data) / "trovanka2" / "saves";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "trovanka2" / "saves";
    return {};
}
#endif

Loaded loadSettings(const fs::path& file) {
    Loaded result;
    if (file.empty()) return result;
    ReadResult read = readRegularFile(file, kLargestFile);
    if (read.error == std::errc::no_such_file_or_directory) return result;
    if (read.error) {
        result.warning = "cannot read " + utf8(file) + ": " + read.problem + "; using the default settings";
        return result;
    }
    Settings s;
    if (auto problem = parse(read.text, s)) {
        result.warning = utf8(file) + ": " + *problem + "; using the default settings";
        return result;
    }
    result.settings = s;
    return result;
}

std::optional<std::string> saveSettings(const fs::path& file, const Settings& s) {
    if (file.empty()) return "no home folder to keep the settings in";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create " + utf8(file.parent_path()) + ": " + ec.message();
    std::string text = "# Trovanka 2 remembers these between games.\n[window]\nfullscreen=" +
                       std::string(s.fullscreen ? "1" : "0") + "\n[sound]\nmuted=" + (s.muted ? "1" : "0") +
                       "\nvolume=" + std::to_string(s.volume) + "\n";
    text += "[game]\n";
    if (s.language) text += "language=" + std::string(i18n::code(*s.language)) + "\n";
    text += std::string("aids=") + (s.aids ? "1" : "0") + "\n";
    text += std::string("[access]\nspeech=") + (s.speech ? "1" : "0") + "\npickup=" + (s.pickUp ? "1" : "0") +
            "\nbigtext=" + (s.bigText ? "1" : "0") + "\n";
    if (auto failed = writeWholeFile(file, text)) return failed->message;
    return std::nullopt;
}

std::optional<std::string> saveChangedSettings(const fs::path& file, const Settings& before, const Settings& now) {
    // Another game may have changed the other settings since this one started.
    Loaded current = loadSettings(file);
    Settings merged = current.warning ? now : current.settings;
    if (before.fullscreen != now.fullscreen) merged.fullscreen = now.fullscreen;
    if (before.muted != now.muted) merged.muted = now.muted;
    if (before.volume != now.volume) merged.volume = now.volume;
    if (before.language != now.language) merged.language = now.language;
    if (before.speech != now.speech) merged.speech = now.speech;
    if (before.pickUp != now.pickUp) merged.pickUp = now.pickUp;
    if (before.bigText != now.bigText) merged.bigText = now.bigText;
    if (before.aids != now.aids) merged.aids = now.aids;
    return saveSettings(file, merged);
}

}  // namespace platform
