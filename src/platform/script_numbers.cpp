/*
 * Keeps the text of a number read off a shown control under a name, and writes it back into later
 * script lines. read gets the control's text through shownText, takes the last run of digits with
 * a minus sign just before it, and replaces any earlier value kept under that name.
 */
#include "platform/script_numbers.h"

#include <stdexcept>

#include "forms/textbox.h"
#include "i18n/i18n.h"
#include "platform/script_language.h"

namespace platform {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
}  // namespace

std::string shownText(const forms::Control& c) {
    switch (c.kind()) {
        case forms::Control::Kind::Label: return i18n::translate(static_cast<const forms::Label&>(c).source());
        case forms::Control::Kind::Button: return i18n::translate(static_cast<const forms::Button&>(c).source());
        case forms::Control::Kind::TextBox: return static_cast<const forms::TextBox&>(c).text();
        default: throw ScriptError(c.name() + " shows no text");
    }
}

void ScriptNumbers::read(const std::string& name, const forms::Control& shown) {
    if (name.empty()) throw ScriptError("read needs a name to keep the number under");
    for (char ch : name)
        if (!isNameChar(ch)) throw ScriptError("a name to read into is letters, digits and _: " + script::head(name));
    if (!shown.shown()) throw ScriptError(shown.name() + " is hidden");
    const std::string text = shownText(shown);
    // The last run of digits: the number a paper or a plate ends with.
    std::size_t end = text.size();
    while (end > 0 && !isDigit(text[end - 1])) --end;
    if (end == 0) throw ScriptError(shown.name() + " shows no number");
    // For "Paper 12-345", end stays after the 5, begin walks back to the 3, and the '-' before it
    // is taken too, so "-345" is kept.
    std::size_t begin = end;
    while (begin > 0 && isDigit(text[begin - 1])) --begin;
    if (begin > 0 && text[begin - 1] == '-') --begin;
    values_[name] = text.substr(begin, end - begin);
}

std::string ScriptNumbers::substitute(const std::string& line) const {
    // With nothing read yet, or no '$' in the line, the line comes back unchanged.
    if (values_.empty() || line.find('$') == std::string::npos) return line;
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '$') {
            std::size_t j = i + 1;
            while (j < line.size() && isNameChar(line[j])) ++j;
            // The longest run of name characters is the name: "$ab1x" looks up "ab1x", never "ab".
            // When no number was read under it, the '$' is copied and scanning goes on from the
            // next character.
            auto it = values_.find(std::string_view(line).substr(i + 1, j - i - 1));
            if (it != values_.end()) {
                out += it->second;
                i = j;
                continue;
            }
        }
        out += line[i++];
    }
    return out;
}

}  // namespace platform
