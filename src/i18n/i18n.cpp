#include "i18n/i18n.h"

#include <libintl.h>

#include <clocale>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace i18n {

namespace {
constexpr const char* kDomain = "trovanka2";

struct Catalogue {
    std::mutex mutex;
    Language language = Language::Czech;
    bool bound = false;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// The English of `czech`, or nullopt when the catalogue has none.
std::optional<std::string> lookUp(const std::string& czech) {
    const char* english = dgettext(kDomain, czech.c_str());
    if (english == czech.c_str()) return std::nullopt;
    return std::string(english);
}
}  // namespace

void setCatalogueFolder(const std::filesystem::path& folder) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
#ifdef _WIN32
    // Windows has no LC_MESSAGES: libintl takes the messages' locale from
    // LC_ALL, LC_MESSAGES or LANG, else from the user's Windows language, and
    // reads no catalogue for "C". The game has chosen its language already,
    // so these name the one catalogue it has, whatever the environment said.
    _putenv_s("LC_ALL", "en_US.UTF-8");
    _putenv_s("LANGUAGE", "en");
    // The folder's name may have any letters in it: the wide spelling.
    wbindtextdomain(kDomain, folder.c_str());
#else
    // gettext reads no catalogue in the C locale, and a machine may have no
    // other locale generated; C.UTF-8 is always there on glibc. The game
    // decides its language itself, so LANGUAGE names the one catalogue it has.
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    std::string_view name = current ? current : "C";
    if (name == "C" || name == "POSIX")
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "");
    setenv("LANGUAGE", "en", 1);
    bindtextdomain(kDomain, folder.c_str());
#endif
    bind_textdomain_codeset(kDomain, "UTF-8");
    c.bound = true;
}

std::filesystem::path catalogueFile(const std::filesystem::path& folder, Language language) {
    if (language == Language::Czech) return {};
    return folder / code(language) / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
}

void setLanguage(Language language) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
    c.language = language;
}

Language language() {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
    return c.language;
}

namespace {
// A composed text carries its pattern with each %s written as this one
// character, so that the finished text holds no "%s" a reader could take
// for an unfilled place.
constexpr const char* kPlace = "\x1A";

std::string withPlaces(std::string pattern, const char* from, const char* to) {
    for (std::size_t at = 0; (at = pattern.find(from, at)) != std::string::npos; at += std::strlen(to))
        pattern.replace(at, std::strlen(from), to);
    return pattern;
}

// A composed text's parts: the Czech text, the pattern and the values.
std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at; (at = text.find('\0')) != std::string_view::npos; text.remove_prefix(at + 1))
        out.push_back(text.substr(0, at));
    out.push_back(text);
    return out;
}

// `pattern` with its %s places filled in order; nullopt when the number of
// places is not the number of values (a catalogue that lost one).
std::optional<std::string> fill(std::string pattern, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        std::size_t at = pattern.find("%s", from);
        if (at == std::string::npos) return std::nullopt;
        pattern.replace(at, 2, value);
        from = at + value.size();
    }
    if (pattern.find("%s", from) != std::string::npos) return std::nullopt;
    return pattern;
}
}  // namespace

Message messageOf(std::string_view text) {
    std::vector<std::string_view> p = parts(text);
    if (p.size() < 2) return {std::string(text), {}};
    Message m{withPlaces(std::string(p[1]), kPlace, "%s"), {}};
    for (std::size_t i = 2; i < p.size(); ++i) m.values.emplace_back(p[i]);
    return m;
}

std::string_view czech(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string translate(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        // Composed: its message in the language in use, with its values.
        Message m = messageOf(text);
        for (std::string& v : m.values) v = translate(v);
        if (language() != Language::Czech)
            if (auto shown = fill(translate(m.id), m.values)) return *shown;
        return std::string(czech(text));
    }
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
    // gettext("") is the catalogue's header, never a text.
    if (c.language == Language::Czech || !c.bound || text.empty()) return std::string(text);
    if (auto english = lookUp(std::string(text))) return *english;
    return std::string(text);
}

std::string money(std::int64_t kc) {
    const char* thousands = language() == Language::English ? "," : "\u00a0";
    const std::string digits = std::to_string(kc < 0 ? -kc : kc);
    std::string text = kc < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
        text += digits[i];
    }
    return text + "\u00a0Kč";
}

std::string composeAll(const char* pattern, const std::vector<std::string>& values) {
    // A value is one part: whatever follows a NUL in it is dropped.
    std::vector<std::string> kept;
    for (const std::string& v : values) kept.emplace_back(czech(v));
    std::string text = fill(pattern, kept).value_or(pattern);
    text += '\0';
    text += withPlaces(pattern, "%s", kPlace);
    for (const std::string& v : kept) (text += '\0') += v;
    return text;
}

}  // namespace i18n
