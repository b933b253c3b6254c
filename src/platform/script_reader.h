#pragma once
// A script's text, line by line, as both runners read it: a byte-order mark
// at the start is skipped, a line may end in CR LF, blank lines and `#`
// comments are passed over, a line longer than kMaxLine is refused as soon as
// it passes the limit, and every `$NAME` read so far is put in before the
// line becomes a command.
#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <utility>

#include "platform/script_language.h"
#include "platform/script_numbers.h"

namespace platform::script {

// Cuts bytes into command lines.
class Lines {
public:
    // Adds bytes; throws ScriptError once a line passes kMaxLine.
    void add(std::string_view bytes);
    void end();  // no more bytes: an unfinished last line is a line too
    bool ended() const { return ended_; }
    bool ready() const { return !ready_.empty(); }

    struct Line {
        int number;
        std::string text;
    };
    std::optional<Line> take();

    int cut() const { return cut_; }  // how many lines were cut so far

private:
    void complete(std::string text);
    std::string partial_;
    std::deque<Line> ready_;
    int cut_ = 0;
    bool ended_ = false;
};

// Where a script's bytes come from.
class Source {
public:
    virtual ~Source() = default;
    // Adds what there is to `lines`, or ends them. `wait`: until a line is
    // complete or the input ends; otherwise only what is there already.
    virtual void read(Lines& lines, bool wait) = 0;
};

// A stream, read a line at a time so a script typed or piped in line by line
// is carried out as it comes. A stream that cannot be read is an error.
class StreamSource : public Source {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    void read(Lines& lines, bool wait) override;

private:
    std::istream& in_;
};

// A text already in memory.
class TextSource : public Source {
public:
    explicit TextSource(std::string text) : text_(std::move(text)) {}
    void read(Lines& lines, bool) override {
        lines.add(std::exchange(text_, {}));
        lines.end();
    }

private:
    std::string text_;
};

// A file opened without ever blocking: a pipe whose writer is slow or silent
// never stops the caller, who waits in its own event loop instead.
class FileSource : public Source {
public:
    explicit FileSource(const std::string& path);  // throws std::runtime_error naming the file
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    void read(Lines& lines, bool wait) override;

private:
    std::string path_;
    int fd_ = -1;
    bool pipe_ = false;
    bool gotBytes_ = false;
};

// Commands, one after another, from a source; `numbers` are those read so
// far, kept by the runner from one script to the next.
class Reader {
public:
    Reader(Source& source, ScriptNumbers& numbers) : source_(source), numbers_(numbers) {}
    // The next command; nullopt at the end of the script or, when `wait` is
    // false, while the next line has not come yet (then ended() says which).
    std::optional<Command> next(bool wait = true);
    // Reads what has come without waiting: true once a line is there to
    // take or the script has ended.
    bool poll();
    bool ended() const { return lines_.ended() && !lines_.ready(); }
    int lineNumber() const { return lineNo_; }  // of the command last read, or the line refused

private:
    void read(bool wait);
    Source& source_;
    ScriptNumbers& numbers_;
    Lines lines_;
    int lineNo_ = 0;
};

}  // namespace platform::script
