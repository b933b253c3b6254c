#pragma once
// The script language, read the same way by the script mode and by the
// replay in the window: a line becomes a command here, with its arguments
// checked, before either of them carries it out. A new command is one row of
// the table in script_language.cpp plus its action in each runner.
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/desktop.h"

namespace platform {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace script {

// What an argument of a command is.
enum class Arg {
    Word,      // a name: a control, an item, a variable, a file
    Pixel,     // a whole number within ±1 000 000: far beyond any window, yet twips never overflow
    Millis,    // a whole number of milliseconds, at most a day: longer waits are typing mistakes
    Integer,   // any whole number that fits in 64 bits
    Notches,   // wheel notches within ±1000: more than the strip has steps would only wait at its end
    Text,      // the rest of the line, spaces and all; it may be empty
    Outlines,  // the word `outlines`, or nothing
};

struct Syntax {
    std::string_view verb;
    std::vector<Arg> args;
    // What the error says when the arguments do not fit; by default
    // "VERB takes N argument(s)".
    std::string_view usage = {};
    // Only looks at the game (prints or pictures it): the replay, whose
    // window already shows everything, passes over it.
    bool looksOnly = false;
};

// Every command of the language.
std::span<const Syntax> commands();

struct Command {
    const Syntax* syntax = nullptr;
    std::vector<std::string> args;  // as written; a missing optional one is empty
    std::vector<long long> numbers;  // the value of each number argument, 0 for others

    std::string_view verb() const { return syntax->verb; }
    const std::string& arg(std::size_t i) const { return args.at(i); }
    long long number(std::size_t i) const { return numbers.at(i); }
    // Pixels i and i + 1 as a point in twips.
    forms::Point point(std::size_t i) const;
};

// What a runner does for each command.
using Actions = std::map<std::string_view, std::function<void(const Command&)>>;
// Throws std::logic_error unless every command has its action and every
// action its command: a runner that misses one fails as it is made.
void requireEveryCommand(const Actions& actions, std::string_view runner);

// One line of a script (already without its line ending, and with its
// `$NAME` numbers put in) as a command; throws ScriptError saying what is wrong.
Command parse(const std::string& line);

// At most a short head of a text the script wrote, for quoting in an error:
// a line may be as long as kMaxLine.
std::string head(std::string_view written);

// The control a script names, perhaps qualified by its window (`hra2.konec`).
forms::Control& control(const forms::Desktop& desktop, const std::string& name);

// The longest line a script may have: far beyond any real command, and
// room for a hundred thousand letters typed into a text box.
constexpr std::size_t kMaxLine = 128 * 1024;

}  // namespace script
}  // namespace platform
