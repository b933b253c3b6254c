#include "core/save_file.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/files.h"

namespace core {

using nlohmann::json;
using Kind = SaveError::Kind;
namespace fs = std::filesystem;

namespace {
// Far larger than any save (a thumbnail and a few hundred controls).
constexpr std::size_t kMaxSaveBytes = 8u << 20;
// The most of a refused name a message quotes.
constexpr std::size_t kQuoted = 60;

// A path in a message, in UTF-8 on every system.
std::string pathText(const fs::path& p) {
    std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}

// The bytes of the UTF-8 letter at `at` when it is one a terminal shows as
// it is (not a C1 control), 0 when it is none.
std::size_t printableLetter(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned lead = byte(at);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || (lead == 0xC2 && byte(at + 1) < 0xA0)) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const unsigned second = byte(at + 1);
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return n;
}

// A name the player or a script gave, as a message quotes it: at most 60
// bytes, every byte a terminal could take for a command written as \xNN,
// and the whole length told when it is cut.
std::string quotedName(std::string_view name) {
    std::string out;
    std::size_t at = 0;
    while (at < name.size()) {
        const auto c = static_cast<unsigned char>(name[at]);
        std::size_t letter = c >= 0x20 && c < 0x7F ? 1 : printableLetter(name, at);
        std::string piece(name.substr(at, letter));
        if (letter == 0) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            piece = escaped;
            letter = 1;
        }
        if (out.size() + piece.size() > kQuoted) break;
        out += piece;
        at += letter;
    }
    if (at == name.size()) return "'" + out + "'";
    return "'" + out + "…' (" + std::to_string(name.size()) + " bytes)";
}

// Windows keeps these names for its devices, whatever follows a dot: a
// slot.json of one of them would be the device.
bool deviceName(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* device : {"con", "prn", "aux", "nul"})
        if (lower == device) return true;
    return lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt")) &&
           std::isdigit(static_cast<unsigned char>(lower[3]));
}

template <class T>
T required(const json& j, const char* key) {
    if (!j.contains(key)) throw SaveError(Kind::Damaged, std::string("the save has no ") + key);
    const json& v = j.at(key);
    bool ok;
    if constexpr (std::is_same_v<T, bool>) ok = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = v.is_string();
    else ok = v.is_number_integer();
    if (!ok) throw SaveError(Kind::Damaged, std::string("the save's ") + key + " has the wrong type");
    if constexpr (std::is_same_v<T, std::int32_t>) {
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                           : v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX;
        if (!fits) throw SaveError(Kind::Damaged, std::string("the save's ") + key + " is out of range");
        return static_cast<std::int32_t>(v.get<std::int64_t>());
    } else {
        return v.get<T>();
    }
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The whole text of a save file, read without ever waiting: anything but a
// plain file in its place is refused as unreadable.
std::string readSaveText(const fs::path& path, const std::string& missing) {
    std::error_code ec;
    if (fs::status(path, ec).type() == fs::file_type::directory)
        throw SaveError(Kind::Folder, pathText(path) + " is a folder, not a save",
                        std::make_error_code(std::errc::is_a_directory));
    platform::ReadResult r = platform::readRegularFile(path, kMaxSaveBytes);
    if (!r.error) return std::move(r.text);
    if (r.error == std::errc::no_such_file_or_directory) throw SaveError(Kind::Missing, missing, r.error);
    if (r.error == std::errc::file_too_large)
        throw SaveError(Kind::Damaged, pathText(path) + " is far too large for a save", r.error);
    throw SaveError(Kind::Unreadable, "cannot read " + pathText(path) + ": " + r.problem, r.error);
}

SavedGame parseNamed(std::string_view text, const std::string& name) {
    try {
        return parseSave(text);
    } catch (const SaveError& e) {
        throw SaveError(e.kind, name + ": " + e.what(), e.code);
    }
}

// Only a plain file (or none) is ever replaced: a folder, a FIFO or a
// device in its place is left as it is.
void requireReplaceable(const fs::path& path) {
    std::error_code ec;
    const auto type = fs::status(path, ec).type();
    if (type == fs::file_type::directory)
        throw SaveError(Kind::Folder, pathText(path) + " is a folder, not a save; it was left as it is",
                        std::make_error_code(std::errc::is_a_directory));
    if (type != fs::file_type::not_found && type != fs::file_type::regular)
        throw SaveError(Kind::Unwritable, pathText(path) + " is not a regular file; it was left as it is",
                        std::make_error_code(std::errc::operation_not_supported));
}

// `bytes` whole in `path`: written under a name no one else uses, flushed,
// and renamed over it. `what` names it in a failure ("cannot write X").
void replaceWith(const fs::path& path, const std::string& bytes, const std::string& what) {
    requireReplaceable(path);
    platform::removeStaleTemporaries(path);
    platform::Temporary temp = platform::writeTemporary(path, bytes);
    if (temp.error) throw SaveError(Kind::Unwritable, what + ": " + temp.error->code.message(), temp.error->code);
    if (auto failed = platform::renameOver(temp.path, path)) {
        platform::removeFile(temp.path);
        throw SaveError(Kind::Unwritable, what + ": " + failed->message(), *failed);
    }
}
}  // namespace

std::string base64Encode(std::string_view in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        std::uint32_t n = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) n |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (i + 2 < in.size()) n |= static_cast<unsigned char>(in[i + 2]);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4) {
        std::uint32_t n = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = in[i + k];
            const char* at = c ? std::strchr(kBase64, c) : nullptr;
            if (c == '=' && i + 4 == in.size() && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            if (!at || pad) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(at - kBase64);
        }
        out += static_cast<char>((n >> 16) & 255);
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

std::string localDate(const std::string& utc) {
    // The saves write "YYYY-MM-DDTHH:MM:SSZ" (see Saves); the seconds are not shown.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    char zone = 0;
    if (std::sscanf(utc.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &zone) != 7 || zone != 'Z')
        return utc;
    using namespace std::chrono;
    const year_month_day day{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
    if (!day.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 60) return utc;
    const std::time_t t = system_clock::to_time_t(sys_days{day} + hours{h} + minutes{mi} + seconds{sec});
    std::tm local{};
    if (!localtime_r(&t, &local)) return utc;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

bool validSlotName(const std::string& name) {
    if (name.empty() || name.size() > 64 || deviceName(name)) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

std::string encodeSave(const SavedGame& g) {
    json j{{"format", kSaveFormat},
           {"game", g.info.gameVersion},
           {"date", g.info.date},
           {"place", g.info.place},
           {"money", g.info.money},
           {"finished", g.info.finished},
           {"thumbnail", base64Encode(g.info.thumbnail)},
           {"state", g.state}};
    return j.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

SavedGame parseSave(std::string_view text) {
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) throw SaveError(Kind::Damaged, "the save is not complete JSON (damaged or cut short)");
    if (!j.is_object()) throw SaveError(Kind::Damaged, "the save is not a saved game");
    if (!j.contains("format") || !j.at("format").is_number_integer())
        throw SaveError(Kind::Damaged, "the save has no format version");
    if (j.at("format").is_number_unsigned() ? j.at("format").get<std::uint64_t>() > kSaveFormat
                                            : j.at("format").get<std::int64_t>() > kSaveFormat)
        throw SaveError(Kind::Newer, "the save was written by a newer version of the game (format " +
                                         j.at("format").dump() + "; this version reads up to " +
                                         std::to_string(kSaveFormat) + ")");
    if (j.at("format").get<std::int64_t>() < 1) throw SaveError(Kind::Damaged, "the save has an unknown format version");
    SavedGame g;
    g.format = static_cast<int>(j.at("format").get<std::int64_t>());
    g.info.gameVersion = required<std::string>(j, "game");
    g.info.date = required<std::string>(j, "date");
    g.info.place = required<std::string>(j, "place");
    g.info.money = required<std::int32_t>(j, "money");
    g.info.finished = required<bool>(j, "finished");
    auto thumbnail = base64Decode(required<std::string>(j, "thumbnail"));
    if (!thumbnail) throw SaveError(Kind::Damaged, "the save's thumbnail is damaged");
    g.info.thumbnail = std::move(*thumbnail);
    if (!j.contains("state") || !j.at("state").is_object()) throw SaveError(Kind::Damaged, "the save has no game in it");
    g.state = std::move(j.at("state"));
    return g;
}

fs::path SaveFolder::file(const std::string& slot) const {
    if (deviceName(slot))
        throw SaveError(Kind::BadName, quotedName(slot) + " is the name of a device on Windows, not of a slot");
    if (!validSlotName(slot))
        throw SaveError(Kind::BadName, "a slot name is a word of at most 64 letters, digits, - and _, not " + quotedName(slot));
    return dir_ / (slot + ".json");
}

fs::path SaveFolder::backupFile(const std::string& slot) const {
    fs::path bak = file(slot);
    bak += ".bak";
    return bak;
}

bool SaveFolder::exists(const std::string& slot) const {
    std::error_code ec;
    return validSlotName(slot) && fs::exists(file(slot), ec);
}

void SaveFolder::write(const std::string& slot, const SavedGame& game) const {
    const auto path = file(slot);
    if (dir_.empty())
        throw SaveError(Kind::Unwritable, "there is no saves folder (neither XDG_DATA_HOME nor HOME is set)",
                        std::make_error_code(std::errc::no_such_file_or_directory));
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec)
        throw SaveError(Kind::Unwritable, "cannot create the saves folder " + pathText(dir_) + ": " + ec.message(), ec);
    requireReplaceable(path);
    platform::removeStaleTemporaries(path);
    // The new save is written whole under a name of this write's own before
    // anything else changes: another game saving the same slot at the same
    // moment writes its own.
    platform::Temporary temp = platform::writeTemporary(path, encodeSave(game));
    if (temp.error) throw SaveError(Kind::Unwritable, temp.error->message, temp.error->code);
    try {
        keepBackup(slot);
    } catch (const SaveError&) {
        platform::removeFile(temp.path);
        throw;
    }
    if (auto failed = platform::renameOver(temp.path, path)) {
        platform::removeFile(temp.path);
        throw SaveError(Kind::Unwritable, "cannot write " + pathText(path) + ": " + failed->message(), *failed);
    }
    platform::syncFolder(dir_);
}

void SaveFolder::keepBackup(const std::string& slot) const {
    // The slot's save becomes the backup as a copy, never a link, so that the
    // two stay two files. A slot that is damaged or cannot be read leaves the
    // backup as it is: it may be the last whole save of the slot.
    platform::ReadResult current = platform::readRegularFile(file(slot), kMaxSaveBytes);
    if (current.error) return;
    try {
        parseSave(current.text);
    } catch (const SaveError& e) {
        if (e.kind != Kind::Newer) return;  // a newer version's save is whole
    }
    replaceWith(backupFile(slot), current.text, "cannot keep the previous save as " + pathText(backupFile(slot)));
}

SavedGame SaveFolder::read(const std::string& slot) const {
    return parseNamed(readSaveText(file(slot), "there is no save named " + slot), slot);
}

SavedGame SaveFolder::readBackup(const std::string& slot) const {
    return parseNamed(readSaveText(backupFile(slot), "there is no backup of " + slot), slot + " (backup)");
}

void SaveFolder::restoreBackup(const std::string& slot) const {
    const std::string text = readSaveText(backupFile(slot), "there is no backup of " + slot);
    parseNamed(text, slot + " (backup)");  // only a whole backup replaces the slot
    replaceWith(file(slot), text, "cannot write " + pathText(file(slot)));
    platform::syncFolder(dir_);
}

bool backupMayStandIn(const SaveError& e) { return e.kind == Kind::Damaged; }

}  // namespace core
