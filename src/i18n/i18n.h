#pragma once
// Every text the player reads is written in Czech in the sources and
// translated where it is shown: the renderer, the script's dump and the
// message box ask `translate` for the text in the language in use. Czech
// needs no catalogue; English comes from the GNU gettext catalogue
// po/en.po, compiled to DATA/locale/en/LC_MESSAGES/trovanka2.mo.
//
// Marking texts for xgettext (scripts/update-po):
//   - g.narrate("..."), label.setCaption("..."), desktop.messageBox("...") and
//     core::thing(picture, pointer, "tool-tip") are found by their call;
//   - every other player-visible literal is wrapped in N_("..."), which
//     changes nothing at run time;
//   - a text with a number in it is one message with a placeholder:
//     i18n::compose(N_("... číslo:%s"), std::to_string(n)) makes the Czech
//     text, and the English shown for it puts the same number in place.
#include <filesystem>
#include <string>
#include <string_view>

#include "i18n/language.h"

#define N_(text) text

namespace i18n {

// The catalogues' folder (DATA/locale). Without it, or without a catalogue
// in it, English shows the Czech texts.
void setCatalogueFolder(const std::filesystem::path& folder);
// The catalogue of `language` in the catalogues' folder; empty for Czech.
std::filesystem::path catalogueFile(const std::filesystem::path& folder, Language language);
void setLanguage(Language language);
Language language();

// The text in the language in use; a text with no translation is shown as
// it is (numbers, what the player typed, names).
std::string translate(std::string_view czech);

// Fills the one %s of `pattern` with `value` and remembers the pattern, so
// that `translate` finds the message behind the finished text.
std::string compose(const char* pattern, std::string_view value);

}  // namespace i18n
