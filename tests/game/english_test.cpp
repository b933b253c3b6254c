// The game in English: every walkthrough plays the same in both languages
// under several seeds, and every text it shows is the catalogue's English.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue.h"
#include "core/game.h"
#include "core/script_hooks.h"
#include "i18n/language.h"
#include "intro/start_up.h"
#include "platform/script.h"
#include "played.h"
#include "session.h"
#include "walkthroughs.h"

using nlohmann::json;

namespace {
// Plays the script, dumping after every line so that each text shown is seen.
Played playSeeingEveryText(const std::filesystem::path& file, std::uint32_t seed) {
    std::ifstream in(file);
    std::ostringstream script;
    for (std::string line; std::getline(in, line);) {
        script << line << "\n";
        if (!line.empty() && line[0] != '#' && !line.starts_with("wait")) script << "dump\n";
    }
    std::istringstream lines(script.str());
    return playScript(lines, seed);
}
}  // namespace

TEST(English, EveryWalkthroughPlaysTheSameInBothLanguages) {
    std::set<std::string> same;  // texts whose English is the Czech
    for (const auto& m : catalogue::read())
        if (m.text == m.id) same.insert(m.id);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kWalkthroughs)) {
        if (entry.path().extension() != ".script") continue;
        ++files;
        for (std::uint32_t seed : {1u, 2u, 2026u}) {
            std::string what = entry.path().filename().string() + " with seed " + std::to_string(seed);
            Played czech = playSeeingEveryText(entry.path(), seed);
            Played english;
            {
                catalogue::English inEnglish;
                english = playSeeingEveryText(entry.path(), seed);
            }
            EXPECT_EQ(czech.status, 0) << what << ": " << czech.errors;
            EXPECT_EQ(english.status, 0) << what << " in English: " << english.errors;
            ASSERT_EQ(english.printed.size(), czech.printed.size()) << what;
            ASSERT_FALSE(english.printed.empty());
            EXPECT_EQ(english.printed.back(), json({{"ended", true}})) << what;
            catalogue::English inEnglish;
            for (std::size_t i = 0; i + 1 < czech.printed.size(); ++i) {
                json cz = czech.printed[i], en = english.printed[i];
                // The English of what the Czech game said, and nothing else different.
                for (const char* text : {"narration", "messageBox"}) {
                    if (!cz[text].is_string()) continue;
                    std::string said = cz[text];
                    // A text composed with a number is found by its message.
                    std::string english = catalogue::englishOf(said);
                    EXPECT_EQ(en[text], english.empty() ? said : english) << what << ", dump " << i;
                    // The narration line says "text" until the game window first shows.
                    bool shown = text != std::string("narration") || Session::has(cz["forms"], "hra2");
                    if (shown && !said.empty() && !same.count(said))
                        EXPECT_NE(en[text], said) << what << ": not translated: " << said;
                    en.erase(text);
                    cz.erase(text);
                }
                EXPECT_EQ(en, cz) << what << ", dump " << i;
            }
        }
    }
    EXPECT_GE(files, 6);
}

TEST(English, LanguageComesFromTheEnvironmentAsGettextReadsIt) {
    using i18n::Language;
    struct Case {
        std::map<std::string, std::string> env;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::Czech},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Czech},
        {{{"LANG", "english"}}, Language::Czech},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, Language::English},
        // LANGUAGE's list wins over the locale, first language the game speaks first...
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "de:en_GB:cs"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "cs"}}, Language::Czech},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, Language::English},
        // ...but not in the C locale, where gettext ignores it too.
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::Czech},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "en"}}, Language::English},
    };
    for (const Case& c : cases) {
        auto get = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string what;
        for (const auto& [k, v] : c.env) what += k + "=" + v + " ";
        EXPECT_EQ(i18n::languageFromEnvironment(get), c.expected) << what;
    }
    EXPECT_EQ(i18n::parseLanguage("en"), Language::English);
    EXPECT_EQ(i18n::parseLanguage("cs"), Language::Czech);
    EXPECT_EQ(i18n::parseLanguage("EN"), std::nullopt);
    EXPECT_EQ(i18n::parseLanguage(""), std::nullopt);
}

TEST(English, TheShownTextsFollowTheLanguageAtOnce) {
    // A text composed with a number, a caption and a tool-tip, switched back
    // and forth while they are shown.
    Session s;
    s.run("set hangmannumber 1234\nshow číslopapírek\nclick číslopapírek\n");
    ASSERT_EQ(s.status, 0) << s.err.str();
    EXPECT_EQ(s.dump()["narration"], "Na papírku je napsáno telefonní číslo:1234");
    {
        catalogue::English inEnglish;
        json d = s.dump();
        EXPECT_EQ(d["narration"], "The paper has a telephone number on it: 1234");
        auto lines = s.run("get hra2.Label2\nget podpostelí\n");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["caption"], "Cash");
        EXPECT_EQ(lines[1]["tooltip"], "Peek under the bed");
        // A text the catalogue does not know is shown as it is.
        EXPECT_EQ(i18n::translate("4711"), "4711");
        EXPECT_EQ(i18n::translate(""), "");
    }
    EXPECT_EQ(s.dump()["narration"], "Na papírku je napsáno telefonní číslo:1234");
}
