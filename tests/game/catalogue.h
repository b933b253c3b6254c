#pragma once
// The English catalogue as the tests read it: po/en.po parsed into its
// messages, and a guard that plays a test in English.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "i18n/i18n.h"

namespace catalogue {

inline const std::filesystem::path kSource = TROVANKA_SOURCE_DIR;

struct Message {
    std::string id, text;  // Czech, English
    bool fuzzy = false;
    bool format = false;  // has a %s filled at run time
};

// Unescapes the C string escapes gettext writes (\n, \", \\, \t).
inline std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// Every message but the header; obsolete (#~) ones are left out.
inline std::vector<Message> read(const std::filesystem::path& po = kSource / "po" / "en.po") {
    std::vector<Message> messages;
    std::ifstream in(po);
    Message m;
    std::string* into = nullptr;
    auto flush = [&] {
        if (!m.id.empty()) messages.push_back(m);
        m = {};
        into = nullptr;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#,")) {
            if (into == &m.text) flush();
            m.fuzzy = m.fuzzy || line.find("fuzzy") != std::string::npos;
            m.format = m.format || line.find("c-format") != std::string::npos;
        } else if (line.starts_with("msgid ")) {
            if (into == &m.text) {
                bool f = m.fuzzy, c = m.format;
                flush();
                m.fuzzy = f;
                m.format = c;
            }
            into = &m.id;
            line = line.substr(6);
        } else if (line.starts_with("msgstr ")) {
            into = &m.text;
            line = line.substr(7);
        } else if (line.empty()) {
            flush();
            continue;
        } else if (line[0] != '"') {
            continue;
        }
        if (into && line.size() >= 2 && line.front() == '"' && line.back() == '"')
            *into += unescape(line.substr(1, line.size() - 2));
    }
    flush();
    return messages;
}

// The English of a finished Czech text as the catalogue gives it: its own
// message, or a message with one %s whose Czech frames the text, filled with
// what stands in that place. Empty when the catalogue has neither.
inline std::string englishOf(const std::string& czech) {
    static const std::vector<Message> messages = read();
    for (const Message& m : messages)
        if (m.id == czech) return m.text;
    for (const Message& m : messages) {
        std::size_t at = m.id.find("%s");
        if (!m.format || at == std::string::npos || m.id.find("%s", at + 2) != std::string::npos) continue;
        const std::string prefix = m.id.substr(0, at), suffix = m.id.substr(at + 2);
        if (czech.size() < prefix.size() + suffix.size() || !czech.starts_with(prefix) || !czech.ends_with(suffix))
            continue;
        std::string english = m.text;
        english.replace(english.find("%s"), 2, czech.substr(prefix.size(), czech.size() - prefix.size() - suffix.size()));
        return english;
    }
    return {};
}

// The test runs in English and every later one in Czech again.
struct English {
    English() {
        i18n::setCatalogueFolder(std::filesystem::path(TROVANKA_DATA_DIR) / "locale");
        i18n::setLanguage(i18n::Language::English);
    }
    ~English() { i18n::setLanguage(i18n::Language::Czech); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
};

}  // namespace catalogue
