#pragma once
// The two languages of the game and how a player chooses between them.
// Czech is the game's own; English is its translation.
#include <functional>
#include <optional>
#include <string_view>

namespace i18n {

enum class Language { Czech, English };

// "cs" or "en", as typed after --language and kept in settings.ini.
std::optional<Language> parseLanguage(std::string_view code);
std::string_view code(Language language);

// What the environment asks for, as every program of the system reads it:
// the first language of LANGUAGE's list that the game speaks, else the locale
// of LC_ALL, LC_MESSAGES or LANG (the first one set). English for en*, Czech
// for everything else. `get` reads a variable (std::getenv in the game).
Language languageFromEnvironment(const std::function<const char*(const char*)>& get);

}  // namespace i18n
