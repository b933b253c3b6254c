/*
 * Turns a script line into a Command: the first word picks a row of kCommands, `split` cuts the
 * rest by that row's argument kinds, and number arguments are converted and range-checked. Every
 * error is a ScriptError that quotes at most a short head of what was written. Runners call
 * requireEveryCommand so their action tables match the language, and they use `control` to resolve
 * names.
 */
#include "platform/script_language.h"

#include <limits>

namespace platform::script {

namespace {
using enum Arg;

// Fields in order: verb, argument kinds, usage message, look-only flag; dump, get and screenshot
// are the look-only rows.
const Syntax kCommands[] = {
    {"click", {Word}},
    {"drop", {Word, Word}},
    {"wheel", {Notches}},
    {"move", {Pixel, Pixel}},
    {"press", {Pixel, Pixel}},
    {"release", {Pixel, Pixel}},
    {"type", {Word, Text}, "type takes a text box and a text"},
    {"ok", {}, "ok takes no argument"},
    {"wait", {Millis}},
    {"dump", {}, {}, true},
    {"read", {Word, Word}},
    {"get", {Word}, {}, true},
    {"set", {Word, Integer}},
    {"show", {Word}},
    {"hide", {Word}},
    {"screenshot", {Word, Outlines}, "screenshot takes a file and optionally the word outlines", true},
    {"save", {Word}},
    {"load", {Word}},
    {"menu", {}, "menu takes no argument"},
};

constexpr long long kMaxPixel = 1'000'000;
// One day: 86 400 000 ms.
constexpr long long kMaxWaitMs = 24LL * 60 * 60 * 1000;

long long number(const std::string& s) {
    std::size_t used = 0;
    long long v = 0;
    try {
        // stoll throws when there are no digits or the value overflows 64 bits; both become the
        // same error.
        v = std::stoll(s, &used);
    } catch (const std::exception&) {
        throw ScriptError("not a number: " + head(s));
    }
    // The whole argument must be a number: "12px" stops after 2 of 4 characters and is refused.
    if (used != s.size()) throw ScriptError("not a number: " + head(s));
    return v;
}

// A number that must lie in [lo, hi]; the error says which range.
long long number(const std::string& s, long long lo, long long hi, const char* what) {
    long long v = number(s);
    if (v < lo || v > hi)
        throw ScriptError(std::string(what) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
    return v;
}

// Falls back to a count of every argument, optional ones included.
[[noreturn]] void wrongArguments(const Syntax& syntax) {
    if (!syntax.usage.empty()) throw ScriptError(std::string(syntax.usage));
    throw ScriptError(std::string(syntax.verb) + " takes " + std::to_string(syntax.args.size()) + " argument(s)");
}

// The arguments after the command word, one space apart: one word each, the
// text the rest of the line.
std::vector<std::string> split(const Syntax& syntax, std::string_view rest, bool hasRest) {
    // E.g. "drop a b c" leaves "c" over and fails; a missing trailing Outlines argument becomes an
    // empty string; a Text argument takes everything left, even nothing.
    std::vector<std::string> args;
    for (std::size_t i = 0; i < syntax.args.size(); ++i) {
        Arg kind = syntax.args[i];
        if (kind == Text) {
            args.emplace_back(rest);
            rest = {};
            hasRest = false;
            continue;
        }
        if (!hasRest) {
            if (kind == Outlines) {
                args.emplace_back();
                continue;
            }
            wrongArguments(syntax);
        }
        std::size_t sp = rest.find(' ');
        args.emplace_back(rest.substr(0, sp));
        hasRest = sp != std::string_view::npos;
        rest = hasRest ? rest.substr(sp + 1) : std::string_view{};
        // Two spaces in a row, or a trailing space, produce an empty word, which is refused.
        if (args.back().empty()) wrongArguments(syntax);
    }
    // Words left after the last argument mean too many were given.
    if (hasRest) wrongArguments(syntax);
    return args;
}
}  // namespace

std::span<const Syntax> commands() { return kCommands; }

forms::Point Command::point(std::size_t i) const {
    // The narrowing to int cannot overflow, since Pixel arguments were checked against ±1 000 000.
    return {forms::toTwips(static_cast<int>(number(i))), forms::toTwips(static_cast<int>(number(i + 1)))};
}

Command parse(const std::string& line) {
    std::size_t sp = line.find(' ');
    // The verb ends at the first space, or at the end of the line.
    std::string_view verb = std::string_view(line).substr(0, sp);
    Command c;
    for (const Syntax& s : kCommands)
        if (s.verb == verb) c.syntax = &s;
    if (!c.syntax) throw ScriptError("unknown command " + head(verb));
    bool hasRest = sp != std::string::npos;
    c.args = split(*c.syntax, hasRest ? std::string_view(line).substr(sp + 1) : std::string_view{}, hasRest);
    c.numbers.resize(c.args.size());
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        switch (c.syntax->args[i]) {
            case Pixel: c.numbers[i] = number(c.args[i], -kMaxPixel, kMaxPixel, "a pixel"); break;
            // The range error names the verb, e.g. "wait must lie between 0 and 86400000".
            case Millis: c.numbers[i] = number(c.args[i], 0, kMaxWaitMs, std::string(verb).c_str()); break;
            case Integer: c.numbers[i] = number(c.args[i]); break;
            case Notches: c.numbers[i] = number(c.args[i], -1000, 1000, "a number of wheel notches"); break;
            case Outlines:
                // Only nothing or the exact word `outlines` is accepted.
                if (!c.args[i].empty() && c.args[i] != "outlines") wrongArguments(*c.syntax);
                break;
            default: break;
        }
    }
    return c;
}

std::string head(std::string_view written) {
    // Measured in bytes; up to 60 are quoted, and a longer text also gets its total byte count.
    constexpr std::size_t kShown = 60;
    if (written.size() <= kShown) return std::string(written);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(written[cut]) & 0xC0) == 0x80) --cut;  // whole letters
    return std::string(written.substr(0, cut)) + "… (" + std::to_string(written.size()) + " bytes)";
}

// Checks both directions; map keys are unique, so a size mismatch after the first loop means an
// extra action.
void requireEveryCommand(const Actions& actions, std::string_view runner) {
    for (const Syntax& s : kCommands)
        if (!actions.contains(s.verb))
            throw std::logic_error(std::string(runner) + " has no action for " + std::string(s.verb));
    if (actions.size() != std::size(kCommands))
        throw std::logic_error(std::string(runner) + " has an action for a command the language lacks");
}

forms::Control& control(const forms::Desktop& desktop, const std::string& name) {
    // Lookup goes through the desktop; a name it does not find becomes a ScriptError.
    forms::Control* c = desktop.find(name);
    if (!c) throw ScriptError("no control named " + head(name));
    return *c;
}

}  // namespace platform::script
