#include "i18n/i18n.h"

#include <libintl.h>

#include <clocale>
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
    std::vector<std::string> patterns;  // composed messages met so far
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

std::string translate(std::string_view czech) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
    std::string text(czech);
    // gettext("") is the catalogue's header, never a text.
    if (c.language == Language::Czech || !c.bound || text.empty()) return text;
    if (auto english = lookUp(text)) return *english;
    for (const std::string& pattern : c.patterns) {
        std::size_t at = pattern.find("%s");
        std::string_view prefix = std::string_view(pattern).substr(0, at), suffix = std::string_view(pattern).substr(at + 2);
        if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
            continue;
        auto english = lookUp(pattern);
        std::size_t slot = english ? english->find("%s") : std::string::npos;
        if (slot == std::string::npos) continue;
        english->replace(slot, 2, text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
        return *english;
    }
    return text;
}

std::string compose(const char* pattern, std::string_view value) {
    std::string p(pattern), text = p;
    std::size_t at = p.find("%s");
    if (at == std::string::npos) return text;
    text.replace(at, 2, value);
    Catalogue& c = catalogue();
    std::lock_guard lock(c.mutex);
    bool known = false;
    for (const std::string& q : c.patterns) known = known || q == p;
    if (!known) c.patterns.push_back(std::move(p));
    return text;
}

}  // namespace i18n
