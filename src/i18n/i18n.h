#pragma once
// Every text the player reads is written in Czech in the sources and
// translated where it is shown: the renderer, the script's dump and the
// message box ask `translate` for the text in the language in use. Czech
// needs no catalogue; English comes from the GNU gettext catalogue
// po/en.po, compiled to DATA/locale/en/LC_MESSAGES/trovanka2.mo.
//
// Marking texts for xgettext (scripts/update-po):
//   - every player-visible literal is wrapped in N_("...") where it is
//     written; N_ changes nothing at run time and is the extractor's only
//     marker (update-po --check fails on an unmarked Czech literal);
//   - a text with a number in it is one message with placeholders:
//     i18n::compose(N_("... číslo:%s"), std::to_string(n)) makes the Czech
//     text and keeps what it was made of, so that the language at the moment
//     it is shown decides, even after a save is loaded into a fresh game.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
// it is (numbers, what the player typed, names). A composed text is its
// message in that language with the values put in, each of them translated
// too (a reason given as a message of its own).
std::string translate(std::string_view czech);

// Fills the %s places of `pattern` with `values` in order. The result is the
// Czech text, a NUL, and what it was composed of: the pattern (each %s
// written as the character 0x1A) and each value after a NUL of its own. A label shows the part before the first NUL in
// Czech (see forms::Label::source) and `translate` reads the rest.
std::string composeAll(const char* pattern, const std::vector<std::string>& values);
template <typename... Values>
std::string compose(const char* pattern, const Values&... values) {
    return composeAll(pattern, {std::string(values)...});
}

// Money as the language in use writes it: "1 250 Kč" in Czech, "1,250 Kč" in
// English, kept on one line by no-break spaces. For a text made when shown.
std::string money(std::int64_t kc);

// What a text was composed from: the message id (the pattern with its %s
// places, or the whole text) and the values; composeAll(id, values) makes
// the text again.
struct Message {
    std::string id;
    std::vector<std::string> values;
};
Message messageOf(std::string_view text);

// The Czech text of a text, composed or not: the part before the first NUL.
std::string_view czech(std::string_view text);

}  // namespace i18n
