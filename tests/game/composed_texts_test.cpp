// A text composed with a number keeps what it was made of, so the language
// at the moment it is shown decides: after a save is loaded into a fresh
// game, and when the player switches the language in the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "i18n/i18n.h"
#include "saved_world.h"

namespace {
// The catalogue's English of `pattern` with `values` in its places.
std::string filledEnglish(const std::string& pattern, const std::vector<std::string>& values) {
    for (const catalogue::Message& m : catalogue::read())
        if (m.id == pattern) {
            std::string text = m.text;
            std::size_t from = 0;
            for (const std::string& v : values) {
                from = text.find("%s", from);
                text.replace(from, 2, v);
                from += v.size();
            }
            return text;
        }
    ADD_FAILURE() << "no message " << pattern;
    return {};
}

std::string narrationOf(SavedWorld& w) {
    auto printed = runIn(w, "dump\n").printed();
    return printed.empty() ? std::string() : printed.back()["narration"].get<std::string>();
}
}  // namespace

TEST(ComposedTexts, FollowTheLanguageAfterALoadAndASwitch) {
    const std::string pattern = "Na papírku je napsáno telefonní číslo:%s";
    const std::string czech = "Na papírku je napsáno telefonní číslo:4711";
    const std::string english = filledEnglish(pattern, {"4711"});
    ASSERT_NE(english, czech);

    TempFolder folder;
    catalogue::English inEnglish;
    {
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        Ran r = runIn(w, "click přeskoč\nok\n"
                             "set hangmannumber 4711\nshow číslopapírek\nclick číslopapírek\nsave t1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(narrationOf(w), english);
    }
    // A fresh game: nothing composed the paper's text in it before the load.
    SavedWorld fresh(folder.path, 99);
    Ran r = runIn(fresh, "load t1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fresh.game.text.caption(), czech) << "the text itself stays the Czech one";
    EXPECT_EQ(narrationOf(fresh), english);

    const char* switchLanguage = "menu\nclick nastavení\nclick jazyk\nclick hotovo\nclick pokračovat\n";
    r = runIn(fresh, switchLanguage);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(narrationOf(fresh), czech);
    r = runIn(fresh, switchLanguage);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(narrationOf(fresh), english);
}

TEST(ComposedTexts, ValuesAreTranslatedAndPlacesFilledInOrder) {
    catalogue::English inEnglish;
    // A reason given as a message of its own is shown in the language too.
    const std::string shot = i18n::compose("Snímek se nepodařilo uložit do %s: %s", "~/Obrázky", "disk je plný");
    EXPECT_EQ(i18n::czech(shot), "Snímek se nepodařilo uložit do ~/Obrázky: disk je plný");
    EXPECT_EQ(i18n::translate(shot), filledEnglish("Snímek se nepodařilo uložit do %s: %s",
                                               {"~/Obrázky", filledEnglish("disk je plný", {})}));
    // A pattern the catalogue lacks is shown in Czech, with its values.
    EXPECT_EQ(i18n::translate(i18n::compose("Neznámý vzor %s a %s", "1", "2")), "Neznámý vzor 1 a 2");
    // A NUL in a value cannot split the text into more parts.
    EXPECT_EQ(i18n::czech(i18n::compose("Číslo:%s", std::string("12\0 34", 6))), "Číslo:12");
    i18n::setLanguage(i18n::Language::Czech);
    EXPECT_EQ(i18n::translate(shot), i18n::czech(shot));
}
