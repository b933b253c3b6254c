#include "core/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace core {

using nlohmann::json;
using Kind = SaveError::Kind;

namespace {
// Far larger than any save (a thumbnail and a few hundred controls).
constexpr std::uintmax_t kMaxSaveBytes = 8u << 20;

std::string reason() { return std::strerror(errno); }

// A path in a message, in UTF-8 on every system.
std::string pathText(const std::filesystem::path& p) {
    std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}

// The few system calls below, in each system's spelling: Windows opens a
// path with any letters only through its wide name, and replaces a file
// by a rename only when asked to.
#ifdef _WIN32
int openNew(const std::filesystem::path& p) {
    return ::_wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
void unlinkPath(const std::filesystem::path& p) { ::_wunlink(p.c_str()); }
int syncFd(int fd) { return ::_commit(fd); }
bool hardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    return CreateHardLinkW(to.c_str(), from.c_str(), nullptr);
}
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    errno = GetLastError() == ERROR_DISK_FULL ? ENOSPC : EACCES;
    return false;
}
// The renames write through; a folder is not opened to be flushed there.
void syncFolder(const std::filesystem::path&) {}
#else
int openNew(const std::filesystem::path& p) { return ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }
void unlinkPath(const std::filesystem::path& p) { ::unlink(p.c_str()); }
int syncFd(int fd) { return ::fsync(fd); }
bool hardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}
void syncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// Writes all bytes to a new file and flushes them to the disk.
void writeSynced(const std::filesystem::path& file, const std::string& bytes) {
    int fd = openNew(file);
    if (fd < 0) throw SaveError(Kind::Unwritable, "cannot write " + pathText(file) + ": " + reason());
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto n = ::write(fd, bytes.data() + done, static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = reason();
            ::close(fd);
            unlinkPath(file);
            throw SaveError(Kind::Unwritable, "cannot write " + pathText(file) + ": " + why);
        }
        done += static_cast<std::size_t>(n);
    }
    if (syncFd(fd) != 0 || ::close(fd) != 0) {
        std::string why = reason();
        unlinkPath(file);
        throw SaveError(Kind::Unwritable, "cannot write " + pathText(file) + ": " + why);
    }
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
    if (name.empty() || name.size() > 64) return false;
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

std::filesystem::path SaveFolder::file(const std::string& slot) const {
    if (!validSlotName(slot))
        throw SaveError(Kind::BadName, "a slot name is a word of letters, digits, - and _: " + slot);
    return dir_ / (slot + ".json");
}

bool SaveFolder::exists(const std::string& slot) const {
    std::error_code ec;
    return validSlotName(slot) && std::filesystem::exists(file(slot), ec);
}

void SaveFolder::write(const std::string& slot, const SavedGame& game) const {
    const auto path = file(slot);
    if (dir_.empty()) throw SaveError(Kind::Unwritable, "there is no saves folder (neither XDG_DATA_HOME nor HOME is set)");
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) throw SaveError(Kind::Unwritable, "cannot create the saves folder " + pathText(dir_) + ": " + ec.message());
    if (std::filesystem::is_directory(path, ec))
        throw SaveError(Kind::Folder, pathText(path) + " is a folder, not a save; it was left as it is");
    const std::string bytes = encodeSave(game);
    const auto temporary = dir_ / ("." + slot + ".json.new");
    writeSynced(temporary, bytes);
    // The old save becomes the backup before the new one takes its place;
    // the slot itself is never missing: a hard link, then two renames.
    if (std::filesystem::is_regular_file(path, ec)) {
        const auto bak = dir_ / (slot + ".json.bak");
        const auto bakNew = dir_ / ("." + slot + ".json.bak.new");
        unlinkPath(bakNew);
        if (!hardLink(path, bakNew)) {
            std::filesystem::copy_file(path, bakNew, std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                unlinkPath(temporary);
                throw SaveError(Kind::Unwritable, "cannot keep the previous save as " + pathText(bak) + ": " + ec.message());
            }
        }
        if (std::filesystem::is_directory(bak, ec) || !renameOver(bakNew, bak)) {
            unlinkPath(bakNew);
            unlinkPath(temporary);
            throw SaveError(Kind::Unwritable, "cannot keep the previous save as " + pathText(bak));
        }
    }
    if (!renameOver(temporary, path)) {
        std::string why = reason();
        unlinkPath(temporary);
        throw SaveError(Kind::Unwritable, "cannot write " + pathText(path) + ": " + why);
    }
    syncFolder(dir_);
}

SavedGame SaveFolder::read(const std::string& slot) const {
    const auto path = file(slot);
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        throw SaveError(Kind::Missing, "there is no save named " + slot);
    if (status.type() == std::filesystem::file_type::directory)
        throw SaveError(Kind::Folder, pathText(path) + " is a folder, not a save");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SaveError(Kind::Unreadable, "cannot read " + pathText(path) + ": " + reason());
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxSaveBytes) throw SaveError(Kind::Damaged, pathText(path) + " is far too large for a save");
    }
    if (in.bad()) throw SaveError(Kind::Unreadable, "cannot read " + pathText(path));
    try {
        return parseSave(text);
    } catch (const SaveError& e) {
        throw SaveError(e.kind, slot + ": " + e.what());
    }
}

}  // namespace core
