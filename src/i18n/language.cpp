/*
 * Turns the two language codes into languages and back, and picks a language from locale
 * variables: LANGUAGE's colon list first, then the locale of LC_ALL, LC_MESSAGES or LANG, with
 * Czech whenever nothing names English.
 */
#include "i18n/language.h"

#include <string>

namespace i18n {

std::optional<Language> parseLanguage(std::string_view code) {
    if (code == "cs") return Language::Czech;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// Every language but English gets "cs".
std::string_view code(Language language) { return language == Language::English ? "en" : "cs"; }

namespace {
// "en_GB.UTF-8", "en", "en@quot" are English; "eng" or "enx" are not.
bool isEnglish(std::string_view locale) {
    return locale.starts_with("en") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}
bool isCzech(std::string_view locale) {
    return locale.starts_with("cs") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}
}  // namespace

Language languageFromEnvironment(const std::function<const char*(const char*)>& get) {
    auto value = [&get](const char* name) -> std::string_view {
        const char* v = get(name);
        return v ? v : "";
    };
    std::string_view locale;
    // An empty value counts as unset, so the search goes on to the next variable.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value(name); !locale.empty()) break;
    // The C locale means no language at all, so LANGUAGE is not read then,
    // as gettext does.
    if (!locale.empty() && locale != "C" && locale != "POSIX") {
        std::string_view list = value("LANGUAGE");
        // The first item naming either language decides and the others are skipped: "de:en:cs"
        // gives English, and "de" alone falls through to the locale.
        while (!list.empty()) {
            std::size_t colon = list.find(':');
            std::string_view item = list.substr(0, colon);
            if (isEnglish(item)) return Language::English;
            if (isCzech(item)) return Language::Czech;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // With no locale at all, or "C", the result is Czech.
    return isEnglish(locale) ? Language::English : Language::Czech;
}

}  // namespace i18n
