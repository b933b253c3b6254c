// The English catalogue: every message translated, nothing fuzzy, the words
// the player types kept, every text fitting where its Czech fits (measured
// with the game's own fonts), and the Czech texts themselves unchanged.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "catalogue.h"
#include "core/game.h"
#include "intro/start_up.h"
#include "platform/paths.h"
#include "platform/renderer.h"
#include "session.h"

namespace {

using catalogue::Message;

TEST(Translation, EveryMessageTranslatedAndNoneFuzzy) {
    auto messages = catalogue::read();
    ASSERT_GT(messages.size(), 250u);
    for (const Message& m : messages) {
        EXPECT_FALSE(m.text.empty()) << "untranslated: " << m.id;
        EXPECT_FALSE(m.fuzzy) << "fuzzy: " << m.id;
        // The placeholder is filled in both languages.
        auto count = [](const std::string& s) {
            std::size_t n = 0;
            for (std::size_t at = s.find("%s"); at != std::string::npos; at = s.find("%s", at + 2)) ++n;
            return n;
        };
        EXPECT_EQ(count(m.text), count(m.id)) << m.id;
    }
}

TEST(Translation, WhatThePlayerTypesStaysTheSame) {
    // Codes, passwords, greetings and addresses are typed or read as they
    // stand in Czech: whatever of them a Czech text shows, its English shows too.
    const std::regex word("mrakodrapovka|pernikovahvezda|hrnecbezucha|tyrk|444modrakocicasnih444|"
                          "[a-z0-9.@-]+\\.example|^(Ahoj|Nazdar|Čau|Čus|Zdar|Servus|Haló|Nazdárek),");
    int found = 0;
    for (const Message& m : catalogue::read())
        for (auto it = std::sregex_iterator(m.id.begin(), m.id.end(), word); it != std::sregex_iterator(); ++it) {
            ++found;
            EXPECT_NE(m.text.find(it->str()), std::string::npos) << it->str() << " is lost in: " << m.text;
        }
    EXPECT_GE(found, 12);
}

TEST(Translation, CzechTextsAreTodays) {
    // The Czech texts are the game's own: a change to one is a change to the
    // game, made on purpose here as well.
    std::ifstream in(catalogue::kSource / "tests" / "game" / "czech_texts.txt");
    ASSERT_TRUE(in) << "tests/game/czech_texts.txt";
    std::multiset<std::string> today;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) today.insert(catalogue::unescape(line));
    std::multiset<std::string> ids;
    for (const Message& m : catalogue::read()) ids.insert(m.id);
    std::vector<std::string> added, gone;
    std::set_difference(ids.begin(), ids.end(), today.begin(), today.end(), std::back_inserter(added));
    std::set_difference(today.begin(), today.end(), ids.begin(), ids.end(), std::back_inserter(gone));
    for (const auto& s : added) ADD_FAILURE() << "a Czech text not in czech_texts.txt: " << s;
    for (const auto& s : gone) ADD_FAILURE() << "a Czech text of czech_texts.txt is gone: " << s;
}

// Fonts of the game, measured at 1×.
class Fonts {
public:
    Fonts() { TTF_Init(); }
    ~Fonts() {
        for (auto& [key, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
    }
    TTF_Font* get(const forms::Font& f) {
        int px = static_cast<int>(std::lround(f.size * 96.0 / 72.0));
        bool script = std::string_view(f.name) == "Monotype Corsiva";
        auto key = std::make_tuple(px, f.bold, f.italic, script);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        std::filesystem::path data = TROVANKA_DATA_DIR;
        auto path = script ? platform::scriptFontPath(data) : platform::fontPath(data, f.bold, f.italic);
        TTF_Font* font = TTF_OpenFont(path.string().c_str(), px);
        if (font && script && f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        return fonts_[key] = font;
    }

private:
    std::map<std::tuple<int, bool, bool, bool>, TTF_Font*> fonts_;
};

int widest(TTF_Font* f, const std::vector<std::string>& lines) {
    int w = 0;
    for (const auto& l : lines) {
        int lw = 0, lh = 0;
        TTF_SizeUTF8(f, l.c_str(), &lw, &lh);
        w = std::max(w, lw);
    }
    return w;
}

// Where a text is shown: a box of so many pixels in a font, wrapped or on
// one line. A text fits when its lines fill no more than the box, or no more
// than the Czech fills it where the Czech itself overflows.
struct Slot {
    std::string where;
    forms::Font font;
    int width = 0, height = 0;
    bool wrap = true;
};

struct Measured {
    int width = 0, height = 0;
};

Measured measure(Fonts& fonts, const Slot& slot, const std::string& s) {
    TTF_Font* f = fonts.get(slot.font);
    auto lines = platform::wrapLines(f, s, slot.wrap ? slot.width : 0);
    return {widest(f, lines), TTF_FontLineSkip(f) * static_cast<int>(lines.size())};
}

void expectFits(Fonts& fonts, const Slot& slot, const Message& m) {
    Measured cz = measure(fonts, slot, m.id), en = measure(fonts, slot, m.text);
    EXPECT_LE(en.width, std::max(slot.width, cz.width)) << "too wide for " << slot.where << ": " << m.text;
    EXPECT_LE(en.height, std::max(slot.height, cz.height)) << "too tall for " << slot.where << ": " << m.text;
}

TEST(Translation, EveryTextFitsWhereItsCzechFits) {
    Fonts fonts;
    ASSERT_NE(fonts.get({}), nullptr) << "the game's font";
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    intro::StartUp startUp{game};

    // Every caption, button and tool-tip as the windows declare them.
    std::multimap<std::string, Slot> slots;
    const Slot tooltip{"a tool-tip", {.size = 8.25}, 800 - 8, 600, false};
    for (const forms::Form* form : {&startUp.Form1, &game.hra2})
        for (const forms::Control* c : form->declared()) {
            forms::Rect r = c->rect();
            if (!c->tooltip.empty()) slots.insert({c->tooltip, tooltip});
            if (c->kind() == forms::Control::Kind::Label) {
                auto& l = static_cast<const forms::Label&>(*c);
                slots.insert({l.caption(), {"label " + c->name(), l.font(), forms::toPixels(r.width),
                                            forms::toPixels(r.height), l.wordWrap()}});
            }
            if (c->kind() == forms::Control::Kind::Button) {
                auto& b = static_cast<const forms::Button&>(*c);
                slots.insert({b.caption(), {"button " + c->name(), b.font(), forms::toPixels(r.width) - 4,
                                            forms::toPixels(r.height), false}});
            }
        }
    // The title card's later captions take its place.
    const forms::Label& card = startUp.text1;
    for (const char* caption : {intro::StartUp::kThisTime, intro::StartUp::kTitle, intro::StartUp::kMorning})
        slots.insert({caption, {"label text1", card.font(), forms::toPixels(card.rect().width),
                                forms::toPixels(card.rect().height), card.wordWrap()}});
    // The two message boxes: the warning and the help, 380 pixels wide, the
    // box no taller than the window.
    Session s{Session::Unshown{}};
    s.game.hra2.show();
    s.run("click help\n");
    ASSERT_TRUE(s.desktop.messageBoxText());
    const Slot box{"the message box", {.size = 9.75}, 420 - 40, 600 - (24 + 20 + 20 + 23 + 14), true};
    slots.insert({*s.desktop.messageBoxText(), box});
    slots.insert({intro::StartUp::kWarning, box});
    // The window's notices are one short line in the corner.
    for (const char* notice : {"Celá obrazovka (F11 zpět)", "Hra v okně", "Zvuk vypnut (Ctrl+M)", "Zvuk zapnut",
                               "Snímek uložen: %s", "Snímek se nepodařilo uložit",
                               "Hlasová služba neodpovídá, předčítání vypnuto",
                               "Anglický překlad je poškozený, hra zůstává česky"})
        slots.insert({notice, {"a notice", {.size = 9.75, .bold = true}, 400, 40, false}});

    // Everything else is narration, under the scene; the one text too long for
    // the line is shown in the small type, as the game does.
    const forms::Label& line = game.text;
    Slot narration{"the narration", line.font(), forms::toPixels(line.rect().width), forms::toPixels(line.rect().height)};
    Slot small = narration;
    small.font.size = 8;
    int checked = 0;
    for (const Message& m : catalogue::read()) {
        auto [from, to] = slots.equal_range(m.id);
        for (auto it = from; it != to; ++it, ++checked) expectFits(fonts, it->second, m);
        if (from != to) continue;
        bool fitsLine = measure(fonts, narration, m.id).height <= narration.height;
        expectFits(fonts, fitsLine ? narration : small, m);
        ++checked;
    }
    EXPECT_GT(checked, 250);
}

TEST(Translation, AWiderTextIsCaught) {
    // The measure itself: a caption twice as long does not fit a button.
    Fonts fonts;
    Slot button{"button", {.size = 8.25}, 100, 17, false};
    Measured shortText = measure(fonts, button, "skip intro"), longText = measure(fonts, button, "skip the intro and the rest");
    EXPECT_LE(shortText.width, 100);
    EXPECT_GT(longText.width, 100);
}

}  // namespace
