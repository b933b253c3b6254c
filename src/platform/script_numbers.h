#pragma once
// Numbers a script reads off the screen, the way a player reads the number on
// a paper and dials it later: `read NAME CONTROL` keeps the last whole number
// that CONTROL shows, and `$NAME` later in a line stands for it. A game with
// any seed can then be played by the same script.
#include <map>
#include <string>

#include "forms/control.h"

namespace platform {

class ScriptNumbers {
public:
    // Keeps the last whole number (with its minus sign) shown by a label,
    // button or text box; throws when it is hidden or shows no number.
    void read(const std::string& name, const forms::Control& shown);
    // The line with every `$NAME` read so far replaced by its number; any
    // other `$` stays as it is, so typed text may contain one.
    std::string substitute(const std::string& line) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The text a control shows: a label's or button's caption, a text box's text.
std::string shownText(const forms::Control& c);

}  // namespace platform
