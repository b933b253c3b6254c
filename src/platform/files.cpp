#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "i18n/i18n.h"
#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
std::error_code lastError() { return {errno, std::generic_category()}; }

WriteError failure(const fs::path& file, std::error_code code) {
    return {code, "cannot write " + utf8(file) + ": " + code.message()};
}

// The few system calls below, in each system's spelling. Windows opens a
// path with any letters only through its wide name, has no FIFOs to block
// on and no signal to ask whether a process runs.
#ifdef _WIN32
using FileStat = struct _stat64;
constexpr int O_NONBLOCK = 0, O_CLOEXEC = _O_NOINHERIT, O_NOCTTY = 0;
// Windows follows no link at a name that is made anew; _O_EXCL refuses one that is there.
constexpr int kNewFile = _O_WRONLY | _O_CREAT | _O_EXCL | _O_NOINHERIT;
int openPath(const fs::path& p, int flags, int mode = 0) { return ::_wopen(p.c_str(), flags | _O_BINARY, mode); }
int statPath(const fs::path& p, FileStat& st) { return ::_wstat64(p.c_str(), &st); }
int statFd(int fd, FileStat& st) { return ::_fstat64(fd, &st); }
int syncFd(int fd) { return ::_commit(fd); }
// rename() will not replace a file on Windows; this does, as on POSIX.
bool replaceFile(const fs::path& from, const fs::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    errno = GetLastError() == ERROR_DISK_FULL ? ENOSPC : EACCES;
    return false;
}
void removePath(const fs::path& p) { ::_wremove(p.c_str()); }
void syncPath(const fs::path&) {}
// A device (NUL, CON) has no file to stat: it is asked once opened, which
// changes nothing in a plain file as nothing is created or truncated.
bool isDevice(const fs::path& p) {
    int fd = ::_wopen(p.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return false;
    FileStat st {};
    bool device = ::_fstat64(fd, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
    ::_close(fd);
    return device;
}
bool processGone(long pid) {
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h) return GetLastError() == ERROR_INVALID_PARAMETER;
    bool gone = WaitForSingleObject(h, 0) == WAIT_OBJECT_0;
    CloseHandle(h);
    return gone;
}
#else
using FileStat = struct stat;
int openPath(const fs::path& p, int flags, int mode = 0) { return ::open(p.c_str(), flags, mode); }
int statPath(const fs::path& p, FileStat& st) { return ::stat(p.c_str(), &st); }
int statFd(int fd, FileStat& st) { return ::fstat(fd, &st); }
int syncFd(int fd) { return ::fsync(fd); }
bool replaceFile(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
void removePath(const fs::path& p) { std::remove(p.c_str()); }
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
void syncPath(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
bool isDevice(const fs::path& p) {
    FileStat st {};
    return statPath(p, st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}
// kill with signal 0 only asks whether the process is there.
bool processGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }
#endif

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        auto n = ::write(fd, bytes.data(), static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes on every path, keeping the first error.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Eight hex digits no other write of this process or another is likely to
// draw; O_EXCL settles the rest.
std::string randomSuffix() {
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    thread_local std::mt19937_64 draw{std::random_device{}() ^ now ^ std::hash<std::thread::id>{}(std::this_thread::get_id())};
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(draw() & 0xFFFFFFFFu));
    return hex;
}

// Bytes of a path a notice shows, which stays inside the 800 pixels.
constexpr std::size_t kLongestShownPath = 64;
}  // namespace

fs::path throughLinks(const fs::path& file) {
    // As many links as the system follows before it gives up on a loop.
    constexpr int kMostLinks = 40;
    fs::path at = file;
    std::error_code ec;
    for (int i = 0; i < kMostLinks && fs::is_symlink(at, ec); ++i) {
        fs::path to = fs::read_symlink(at, ec);
        if (ec) break;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at;
}

fs::path temporaryFile(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp" + std::to_string(::getpid());
    return temp;
}

std::optional<std::error_code> writeNewFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    {
        Fd out{openPath(path, kNewFile, 0666)};
        if (out.fd < 0) return lastError();  // not ours: left as it is
        if (!writeAll(out.fd, bytes) || syncFd(out.fd) != 0) error = lastError();
        int fd = std::exchange(out.fd, -1);
        if (::close(fd) != 0 && !error) error = lastError();
    }
    if (!error) return std::nullopt;
    removePath(path);
    return error;
}

Temporary writeTemporary(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // A name already taken (by chance, or by a link planted there) is passed by for another.
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path temp = temporaryFile(file);
        temp += "-" + randomSuffix();
        auto failed = writeNewFile(temp, bytes);
        if (!failed) return {temp, std::nullopt};
        error = *failed;
        if (error != std::errc::file_exists) break;
    }
    return {{}, failure(file, error)};
}

std::optional<std::error_code> renameOver(const fs::path& from, const fs::path& to) {
    if (replaceFile(from, to)) return std::nullopt;
    return lastError();
}

void removeFile(const fs::path& file) { removePath(file); }

void syncFolder(const fs::path& folder) { syncPath(folder); }

std::optional<WriteError> writeWholeFile(const fs::path& file, std::string_view bytes) {
    // Only a plain file is replaced: a FIFO or a device in its place is not ours.
    FileStat st {};
    if (statPath(file, st) == 0 && !S_ISREG(st.st_mode))
        return failure(file, std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                                       : std::errc::operation_not_supported));
    // The rename would put a plain file in a link's place.
    const fs::path target = throughLinks(file);
    const fs::path temp = temporaryFile(target);
    std::error_code error;
    {
        Fd out{openPath(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
        if (out.fd < 0) return failure(file, lastError());
        if (!writeAll(out.fd, bytes) || syncFd(out.fd) != 0) error = lastError();
        int fd = std::exchange(out.fd, -1);
        if (::close(fd) != 0 && !error) error = lastError();
    }
    if (!error && !replaceFile(temp, target)) error = lastError();
    if (!error) return std::nullopt;
    removePath(temp);
    return failure(file, error);
}

std::optional<WriteError> writeWholeFileOrDevice(const fs::path& file, std::string_view bytes) {
    if (!isDevice(file)) return writeWholeFile(file, bytes);
    Fd out{openPath(file, O_WRONLY | O_CLOEXEC | O_NOCTTY)};
    if (out.fd < 0 || !writeAll(out.fd, bytes)) return failure(file, lastError());
    return std::nullopt;
}

void removeStaleTemporaries(const fs::path& link) {
    const fs::path file = throughLinks(link);
    const std::string prefix = utf8(file.filename()) + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = utf8(entry.path().filename());
        if (!name.starts_with(prefix)) continue;
        // FILE.tmpPID, or FILE.tmpPID-RANDOM (writeTemporary's).
        const std::string rest = name.substr(prefix.size());
        const std::string digits = rest.substr(0, rest.find('-'));
        const std::string random = digits.size() < rest.size() ? rest.substr(digits.size() + 1) : "";
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (digits.size() < rest.size() &&
            (random.empty() || random.size() > 16 || random.find_first_not_of("0123456789abcdef") != std::string::npos))
            continue;
        const long pid = std::stol(digits);
        if (pid > 0 && pid != ::getpid() && processGone(pid)) fs::remove(entry.path(), ec);
    }
}

ReadResult readRegularFile(const fs::path& file, std::size_t limit) {
    ReadResult r;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer forever.
    Fd in{openPath(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        r.error = lastError();
        r.problem = r.error.message();
        return r;
    }
    FileStat st {};
    if (statFd(in.fd, st) != 0) {
        r.error = lastError();
        r.problem = r.error.message();
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                           : std::errc::operation_not_supported);
        r.problem = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        return r;
    }
    char buffer[4096];
    for (;;) {
        auto n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = lastError();
            r.problem = r.error.message();
            return r;
        }
        if (n == 0) break;
        r.text.append(buffer, static_cast<std::size_t>(n));
        if (r.text.size() > limit) {
            r.error = std::make_error_code(std::errc::file_too_large);
            r.problem = "it is larger than " + std::to_string(limit) + " bytes";
            r.text.clear();
            return r;
        }
    }
    return r;
}

const char* czechWriteReason(std::error_code code) {
    static const std::pair<std::errc, const char*> reasons[] = {
        {std::errc::no_space_on_device, N_("disk je plný")},
        {std::errc::permission_denied, N_("do složky nelze zapisovat")},
        {std::errc::operation_not_permitted, N_("do složky nelze zapisovat")},
        {std::errc::read_only_file_system, N_("do složky nelze zapisovat")},
        {std::errc::no_such_file_or_directory, N_("složka neexistuje")},
        {std::errc::not_a_directory, N_("složka neexistuje")},
        {std::errc::is_a_directory, N_("místo souboru je složka")},
    };
    for (const auto& [errc, text] : reasons)
        if (code == errc) return text;
    return N_("chyba zápisu");
}

std::string shownPath(const fs::path& path) {
    std::string shown = utf8(path);
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        fs::path relative = path.lexically_normal().lexically_relative(fs::path(home).lexically_normal());
        if (!relative.empty() && *relative.begin() != "..")
            shown = relative == "." ? "~" : utf8(fs::path("~") / relative);
    }
    // Cut at a letter's start, never inside one.
    std::size_t from = shown.size() > kLongestShownPath ? shown.size() - kLongestShownPath : 0;
    while (from > 0 && from < shown.size() && (static_cast<unsigned char>(shown[from]) & 0xC0) == 0x80) ++from;
    return from > 0 ? "…" + shown.substr(from) : shown;
}

}  // namespace platform
