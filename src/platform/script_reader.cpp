#include "platform/script_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#endif

#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace platform::script {

void Lines::add(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t nl = bytes.find('\n');
        std::string_view piece = bytes.substr(0, nl);
        // Refused before it is kept: a line of endless bytes costs no memory.
        if (partial_.size() + piece.size() > kMaxLine) {
            partial_.clear();
            throw ScriptError("the line is longer than " + std::to_string(kMaxLine) + " bytes");
        }
        partial_ += piece;
        if (nl == std::string_view::npos) return;
        complete(std::exchange(partial_, {}));
        bytes.remove_prefix(nl + 1);
    }
}

void Lines::end() {
    if (ended_) return;
    if (!partial_.empty()) complete(std::exchange(partial_, {}));
    ended_ = true;
}

void Lines::complete(std::string text) {
    ++cut_;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (cut_ == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') return;
    ready_.push_back({cut_, std::move(text)});
}

std::optional<Lines::Line> Lines::take() {
    if (ready_.empty()) return std::nullopt;
    Line line = std::move(ready_.front());
    ready_.pop_front();
    return line;
}

void StreamSource::read(Lines& lines, bool) {
    // Up to the end of one line: what comes after may not have been typed yet.
    std::streambuf* in = in_.rdbuf();
    char buffer[4096];
    std::size_t n = 0;
    for (;;) {
        int c = in ? in->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            lines.add({buffer, n});
            lines.end();
            return;
        }
        buffer[n++] = static_cast<char>(c);
        if (c == '\n' || n == sizeof buffer) {
            lines.add({buffer, n});
            n = 0;
            if (c == '\n') return;
        }
    }
}

FileSource::FileSource(const std::string& path) : path_(path) {
#ifdef _WIN32
    // The name is UTF-8; Windows opens it by its wide spelling. A file there
    // never blocks, and a pipe's reader simply waits for the next bytes.
    std::error_code ec;
    if (std::filesystem::is_directory(pathFromUtf8(path), ec)) throw std::runtime_error(path + " is a folder, not a script");
    fd_ = ::_wopen(pathFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd_ < 0) throw std::runtime_error("cannot read script " + path + ": " + std::strerror(errno));
#else
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot read script " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        throw std::runtime_error(path + " is a folder, not a script");
    }
    pipe_ = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISCHR(st.st_mode);
#endif
}

FileSource::~FileSource() { ::close(fd_); }

void FileSource::read(Lines& lines, bool wait) {
    char buffer[16384];
    while (!lines.ready() && !lines.ended()) {
        auto n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            gotBytes_ = true;
            lines.add({buffer, static_cast<std::size_t>(n)});
        } else if (n == 0 && !(pipe_ && !gotBytes_)) {
            lines.end();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno != EAGAIN) {
            throw ScriptError("cannot read the script " + path_ + ": " + std::strerror(errno));
        } else {
            // Nothing yet (a named pipe may not have its writer yet either).
            if (!wait) return;
#ifndef _WIN32
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, n == 0 ? 50 : -1);
#endif
        }
    }
}

void Reader::read(bool wait) {
    try {
        source_.read(lines_, wait);
    } catch (const ScriptError&) {
        lineNo_ = lines_.cut() + 1;  // the line being read
        throw;
    }
}

bool Reader::poll() {
    if (!lines_.ready() && !lines_.ended()) read(false);
    return lines_.ready() || lines_.ended();
}

std::optional<Command> Reader::next(bool wait) {
    for (;;) {
        if (auto line = lines_.take()) {
            lineNo_ = line->number;
            return parse(numbers_.substitute(line->text));
        }
        if (lines_.ended()) return std::nullopt;
        read(wait);
        if (!wait && !lines_.ready() && !lines_.ended()) return std::nullopt;
    }
}

}  // namespace platform::script
