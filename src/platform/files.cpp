#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::error_code lastError() { return {errno, std::generic_category()}; }

WriteError failure(const fs::path& file, std::error_code code) {
    return {code, "cannot write " + file.string() + ": " + code.message()};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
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
}  // namespace

fs::path temporaryFile(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp" + std::to_string(::getpid());
    return temp;
}

std::optional<WriteError> writeWholeFile(const fs::path& file, std::string_view bytes) {
    // Only a plain file is replaced: a FIFO or a device in its place is not ours.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return failure(file, std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                                       : std::errc::operation_not_supported));
    const fs::path temp = temporaryFile(file);
    std::error_code error;
    {
        Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
        if (out.fd < 0) return failure(file, lastError());
        if (!writeAll(out.fd, bytes) || ::fsync(out.fd) != 0) error = lastError();
        int fd = std::exchange(out.fd, -1);
        if (::close(fd) != 0 && !error) error = lastError();
    }
    if (!error && std::rename(temp.c_str(), file.c_str()) != 0) error = lastError();
    if (!error) return std::nullopt;
    std::remove(temp.c_str());
    return failure(file, error);
}

std::optional<WriteError> writeWholeFileOrDevice(const fs::path& file, std::string_view bytes) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        return writeWholeFile(file, bytes);
    Fd out{::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY)};
    if (out.fd < 0 || !writeAll(out.fd, bytes)) return failure(file, lastError());
    return std::nullopt;
}

void removeStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // kill with signal 0 only asks whether the process is there.
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

ReadResult readRegularFile(const fs::path& file, std::size_t limit) {
    ReadResult r;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer forever.
    Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        r.error = lastError();
        r.problem = r.error.message();
        return r;
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) {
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
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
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

}  // namespace platform
