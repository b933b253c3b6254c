#include "platform/settings.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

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
// Some editors on Windows begin a UTF-8 file with it.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The section of the lines after a broken [section] line: no key is the game's there.
constexpr const char* kNoSection = "\x01";

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::optional<bool> flag(const std::string& v) {
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return std::nullopt;
}

// A key of the file that the game owns. The player's own lines, comments and
// keys of a later version lie among them and are kept as they are.
struct OwnedKey {
    std::string_view section, key;
    bool Settings::*onOff = nullptr;  // a switch, 0 or 1; else the volume or the language
};
constexpr OwnedKey kOwnedKeys[] = {
    {"window", "fullscreen", &Settings::fullscreen}, {"sound", "muted", &Settings::muted},
    {"sound", "volume"},                            {"game", "language"},
    {"game", "aids", &Settings::aids},              {"access", "speech", &Settings::speech},
    {"access", "pickup", &Settings::pickUp},        {"access", "bigtext", &Settings::bigText},
};

const OwnedKey* ownedKey(const std::string& section, const std::string& key) {
    for (const OwnedKey& k : kOwnedKeys)
        if (k.section == section && k.key == key) return &k;
    return nullptr;
}

// The value as the file has it; nothing when the setting has none (no language chosen).
std::optional<std::string> valueOf(const OwnedKey& k, const Settings& s) {
    if (k.onOff) return s.*k.onOff ? "1" : "0";
    if (k.key == "volume") return std::to_string(s.volume);
    if (s.language) return std::string(i18n::code(*s.language));
    return std::nullopt;
}

// Reads `value` into `s`; what is wrong with it when it is no value of the key.
std::optional<std::string> readValue(const OwnedKey& k, const std::string& value, Settings& s) {
    if (k.onOff) {
        auto v = flag(value);
        if (!v) return std::string(k.key) + " must be 0 or 1";
        s.*k.onOff = *v;
    } else if (k.key == "volume") {
        char* end = nullptr;
        long v = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end || v < 0 || v > 100) return "volume must be a whole number from 0 to 100";
        s.volume = static_cast<int>(v);
    } else {
        s.language = i18n::parseLanguage(value);
        if (!s.language) return "language must be cs or en";
    }
    return std::nullopt;
}

void copyValue(const OwnedKey& k, const Settings& from, Settings& to) {
    if (k.onOff) to.*k.onOff = from.*k.onOff;
    else if (k.key == "volume") to.volume = from.volume;
    else to.language = from.language;
}

struct IniLine {
    std::string text;  // without its end
    std::string end;   // "\n", "\r\n", or nothing on a last line without one
    std::string section;
    const OwnedKey* key = nullptr;  // the game's key, on a key=value line
};

// The file line by line, and the settings it holds.
struct IniFile {
    bool text = true;  // false: something else in the file's place (a NUL in it)
    std::string bom;
    std::vector<IniLine> lines;
    Settings settings;
    std::vector<const OwnedKey*> found;  // keys with a good value, as read
    std::vector<std::string> problems;   // one for each line left out
};

IniFile parse(std::string_view text) {
    IniFile p;
    if (text.find('\0') != std::string_view::npos) {
        p.text = false;
        return p;
    }
    if (text.starts_with(kBom)) {
        p.bom = kBom;
        text.remove_prefix(kBom.size());
    }
    std::string section;
    for (std::size_t at = 0, n = 1; at < text.size(); ++n) {
        std::size_t eol = text.find('\n', at);
        IniLine line{std::string(text.substr(at, eol == std::string_view::npos ? std::string_view::npos : eol - at))};
        at = eol == std::string_view::npos ? text.size() : eol + 1;
        if (eol != std::string_view::npos) line.end = "\n";
        if (line.text.ends_with('\r')) {
            line.text.pop_back();
            line.end.insert(0, "\r");
        }
        const std::string content = trim(line.text), where = "line " + std::to_string(n);
        if (content.empty() || content[0] == '#' || content[0] == ';') {
        } else if (content.front() == '[') {
            const bool whole = content.back() == ']';
            section = whole ? trim(content.substr(1, content.size() - 2)) : kNoSection;
            if (!whole) p.problems.push_back(where + " is not a [section]");
        } else if (std::size_t eq = content.find('='); eq == std::string::npos) {
            p.problems.push_back(where + " is not key=value");
        } else if ((line.key = ownedKey(section, trim(content.substr(0, eq))))) {
            // Keys of a later version are left alone.
            if (auto wrong = readValue(*line.key, trim(content.substr(eq + 1)), p.settings))
                p.problems.push_back(where + ": " + *wrong);
            else p.found.push_back(line.key);
        }
        line.section = section;
        p.lines.push_back(std::move(line));
    }
    return p;
}

// The key's line with `value` in place of its own, the spacing kept.
void putValue(IniLine& line, const std::string& value) {
    std::string& t = line.text;
    const std::size_t eq = t.find('=');
    std::size_t from = t.find_first_not_of(" \t", eq + 1), to = t.find_last_not_of(" \t");
    if (from == std::string::npos) from = t.size();
    to = to == std::string::npos || to < from ? from : to + 1;
    t.replace(from, to - from, value);
}

// The file's text with the game's keys set to `s`: each key's own line is
// rewritten, a missing one is added to its section (or a new section at the
// end), one without a value goes, and every other line stays as it was.
std::string rewrite(IniFile p, const Settings& s) {
    const std::string eol = !p.lines.empty() && p.lines.front().end == "\r\n" ? "\r\n" : "\n";
    if (p.lines.empty()) p.lines.push_back({"# Trovanka 2 remembers these between games.", eol});
    for (const OwnedKey& k : kOwnedKeys) {
        const std::optional<std::string> value = valueOf(k, s);
        if (!value) {
            // No language chosen: the system decides, and the file says nothing.
            std::erase_if(p.lines, [&](const IniLine& line) { return line.key == &k; });
            continue;
        }
        bool written = false;
        std::optional<std::size_t> lastOfSection;
        for (std::size_t i = 0; i < p.lines.size(); ++i) {
            IniLine& line = p.lines[i];
            if (line.key == &k) {
                putValue(line, *value);
                written = true;
            }
            if (line.section == k.section && !trim(line.text).empty()) lastOfSection = i;
        }
        if (written) continue;
        if (!p.lines.empty() && p.lines.back().end.empty()) p.lines.back().end = eol;
        IniLine added{std::string(k.key) + "=" + *value, eol, std::string(k.section), &k};
        if (lastOfSection) {
            p.lines.insert(p.lines.begin() + static_cast<std::ptrdiff_t>(*lastOfSection) + 1, std::move(added));
        } else {
            p.lines.push_back({"[" + std::string(k.section) + "]", eol, std::string(k.section)});
            p.lines.push_back(std::move(added));
        }
    }
    std::string text = p.bom;
    for (const IniLine& line : p.lines) text += line.text + line.end;
    return text;
}

// The file as it is on the disk now; an empty one when it is missing,
// unreadable or not text, which is then written anew.
IniFile onDisk(const fs::path& file) {
    ReadResult read = readRegularFile(file, kLargestFile);
    IniFile p = read.error ? IniFile{} : parse(read.text);
    return p.text ? p : IniFile{};
}

std::optional<std::string> writeIni(const fs::path& file, const IniFile& existing, const Settings& s) {
    if (file.empty()) return "no home folder to keep the settings in";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create " + utf8(file.parent_path()) + ": " + ec.message();
    if (auto failed = writeWholeFile(file, rewrite(existing, s))) return failed->message;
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
    IniFile p = parse(read.text);
    if (!p.text) {
        result.warning = utf8(file) + ": it is not a text file; using the default settings";
        return result;
    }
    // A wrong line costs only its own setting.
    result.settings = p.settings;
    if (p.problems.empty()) return result;
    std::string problems;
    for (const std::string& problem : p.problems) problems += problem + "; ";
    result.warning = utf8(file) + ": " + problems + (p.problems.size() == 1 ? "that line is" : "those lines are") +
                     " left out";
    return result;
}

std::optional<std::string> saveSettings(const fs::path& file, const Settings& s) {
    return writeIni(file, onDisk(file), s);
}

std::optional<std::string> saveChangedSettings(const fs::path& file, const Settings& before, const Settings& now) {
    // Another game may have changed the other settings since this one
    // started: a setting this game did not change keeps the file's value,
    // where the file has a good one.
    IniFile current = onDisk(file);
    Settings merged = now;
    for (const OwnedKey& k : kOwnedKeys) {
        const bool changed = valueOf(k, before) != valueOf(k, now);
        const bool inFile = std::find(current.found.begin(), current.found.end(), &k) != current.found.end();
        if (!changed && inFile) copyValue(k, current.settings, merged);
    }
    return writeIni(file, current, merged);
}

}  // namespace platform
