#include "platform/settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {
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
        bool* target = section == "window" && key == "fullscreen" ? &out.fullscreen
                       : section == "sound" && key == "muted"     ? &out.muted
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

fs::path settingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return fs::path(config) / "trovanka2" / "settings.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "trovanka2" / "settings.ini";
    return {};
}

Loaded loadSettings(const fs::path& file) {
    Loaded result;
    if (file.empty()) return result;
    std::error_code ec;
    if (!fs::exists(file, ec) && !ec) return result;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in && fs::is_regular_file(file, ec)) text << in.rdbuf();
    if (!in || in.bad() || !fs::is_regular_file(file, ec)) {
        result.warning = "cannot read " + file.string() + "; using the default settings";
        return result;
    }
    Settings s;
    if (auto problem = parse(text.str(), s)) {
        result.warning = file.string() + ": " + *problem + "; using the default settings";
        return result;
    }
    result.settings = s;
    return result;
}

std::optional<std::string> saveSettings(const fs::path& file, const Settings& s) {
    if (file.empty()) return "no home folder to keep the settings in";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
    std::string text = "# Trovanka 2 remembers these between games.\n[window]\nfullscreen=" +
                       std::string(s.fullscreen ? "1" : "0") + "\n[sound]\nmuted=" + (s.muted ? "1" : "0") + "\nvolume=" + std::to_string(s.volume) + "\n";
    fs::path temp = file;
    temp += ".tmp" + std::to_string(getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return "cannot write " + temp.string() + ": " + std::strerror(errno);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    int err = errno;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temp.c_str(), file.c_str()) == 0) return std::nullopt;
    if (ok) err = errno;
    std::remove(temp.c_str());
    return "cannot write " + file.string() + ": " + std::strerror(err);
}

}  // namespace platform
