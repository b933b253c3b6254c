// The English catalogue: every message translated, nothing fuzzy, the words
// the player types kept, every text fitting where its Czech fits (measured
// with the game's own fonts), and the Czech texts themselves unchanged. In
// both languages, the texts laid out on their own: the story's captions
// inside their bands, the names that Tab shows inside the window and apart,
// the credits clear of their frame.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "catalogue.h"
#include "core/game.h"
#include "intro/start_up.h"
#include "platform/hint_tags.h"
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
                // The text keeps to the label's inside, its margin off.
                auto& l = static_cast<const forms::Label&>(*c);
                const int p = l.padding();
                slots.insert({l.caption(), {"label " + c->name(), l.font(), forms::toPixels(r.width) - 2 * p,
                                            forms::toPixels(r.height) - 2 * p, l.wordWrap()}});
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


// Runs `check` once in Czech and once in English, naming the language.
template <class Check>
void inBothLanguages(Check check) {
    check("Czech");
    catalogue::English inEnglish;
    check("English");
}

TEST(Translation, StoryCaptionsFitInsideTheirBands) {
    // The captions of the story's slides and of the official ending, each on
    // a band of its own colour: every line inside the band, clear of its
    // edges by the label's margin, in both languages.
    constexpr int kMargin = 4;
    Fonts fonts;
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    intro::StartUp startUp{game};
    const std::vector<const forms::Label*> captions{&startUp.text,   &startUp.Label2, &startUp.Label3,
                                                    &startUp.Label4, &startUp.Label5, &game.endings.Label3,
                                                    &game.endings.Label4};
    inBothLanguages([&](const char* language) {
        for (const forms::Label* l : captions) {
            const std::string where = std::string(language) + " caption " + l->parent()->name() + "." + l->name();
            ASSERT_TRUE(l->back()) << where << " has a band";
            const int p = l->padding();
            EXPECT_GE(p, kMargin) << where << ": the text starts at the band's edge";
            Slot inside{where, l->font(), forms::toPixels(l->rect().width) - 2 * p,
                        forms::toPixels(l->rect().height) - 2 * p, l->wordWrap()};
            Measured text = measure(fonts, inside, i18n::translate(l->caption()));
            EXPECT_LE(text.width, inside.width) << where << " is too wide";
            EXPECT_LE(text.height, inside.height) << where << " is cut off at the bottom";
        }
    });
}

// The tags of every thing the player can reach, with Tab held.
void expectTagsApart(const forms::Form& form, const std::string& where, int& checked) {
    platform::Fonts fonts{TROVANKA_DATA_DIR};
    const SDL_Rect window{0, 0, forms::toPixels(form.rect().width), forms::toPixels(form.rect().height)};
    const auto tags = platform::hintTags(platform::reachableThings(form), fonts, 1, window);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const SDL_Rect& a = tags[i].box;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= window.w && a.y + a.h <= window.h)
            << where << ": \"" << tags[i].text << "\" leaves the window at " << a.x << "," << a.y << " " << a.w << "x"
            << a.h;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SDL_HasIntersection(&a, &tags[j].box))
                << where << ": \"" << tags[i].text << "\" covers \"" << tags[j].text << "\"";
        ++checked;
    }
}

TEST(Translation, TabTagsStayInTheWindowApart) {
    // Every scene as it is entered, and the bar room with the strip down
    // holding every item, its row scrolled to show each in turn.
    int checked = 0;
    inBothLanguages([&](const char* language) {
        Session s;
        for (const core::Scene& scene : s.game.scenes()) {
            for (const core::Scene& other : s.game.scenes()) other.box.hide();
            scene.box.show();
            expectTagsApart(s.game.hra2, std::string(language) + " " + scene.box.name(), checked);
        }
        for (const core::Scene& other : s.game.scenes()) other.box.hide();
        s.game.pub.hospodainclear.show();
        for (forms::PictureBox* item : s.game.items.all()) item->show();
        s.run("move 400 2\nwait 100\n");
        ASSERT_TRUE(s.game.strip.inventory.shown());
        for (forms::PictureBox* item : s.game.items.all()) {
            s.game.strip.bringIntoView(*item);
            expectTagsApart(s.game.hra2, std::string(language) + " pub, the strip at " + item->name(), checked);
        }
    });
    EXPECT_GT(checked, 100);
}

// A text painted in a picture: where it stands and in what type.
struct Painted {
    std::string text, anchor, family;
    double x = 0, size = 0;
    bool bold = false, italic = false;
};

// The value of `name` in a tag's attributes, or "".
std::string attribute(const std::string& tag, const std::string& name) {
    std::smatch m;
    return std::regex_search(tag, m, std::regex("(^|\\s)" + name + "=\"([^\"]*)\"")) ? m[2].str() : "";
}

// The texts of the group `group` of a picture's drawing, as the English
// picture is baked when `english`: its words and attributes from the table.
std::vector<Painted> paintedTexts(const std::string& picture, const std::string& group, bool english) {
    const auto pictures = catalogue::kSource / "assets" / "pictures";
    std::ifstream svgFile(pictures / (picture + ".svg"));
    std::string svg((std::istreambuf_iterator<char>(svgFile)), {});
    std::map<std::string, std::pair<std::string, std::string>> swaps;  // id: text, attributes
    std::ifstream table(pictures / "lang" / "en.tsv");
    for (std::string line; english && std::getline(table, line);) {
        std::vector<std::string> f;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
        if (f.size() >= 3 && f[0] == picture) swaps[f[1]] = {f[2], f.size() > 3 ? f[3] : ""};
    }
    std::vector<Painted> texts;
    std::vector<std::string> groups;  // the attributes of the groups around, innermost last
    const std::regex tag("<(/?)(g|text)\\b([^>]*)>([^<]*)");
    const auto from = svg.find("<g id=\"" + group + "\"");
    if (from == std::string::npos) return texts;
    for (auto it = std::sregex_iterator(svg.begin() + static_cast<long>(from), svg.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        if (m[2] == "g" && m[1] == "/") groups.pop_back();
        else if (m[2] == "g") groups.push_back(m[3]);
        if (groups.empty()) break;
        if (m[2] == "g" || m[1] == "/") continue;
        std::string own = m[3], text = m[4];
        if (auto swap = swaps.find(attribute(own, "id")); swap != swaps.end()) {
            text = swap->second.first;
            own = " " + swap->second.second + own;  // the table's attributes come first, and win
        }
        auto inherited = [&](const std::string& name) {
            std::string v = attribute(own, name);
            for (auto g = groups.rbegin(); v.empty() && g != groups.rend(); ++g) v = attribute(*g, name);
            return v;
        };
        texts.push_back({text, inherited("text-anchor"), inherited("font-family"),
                         std::stod(inherited("x")), std::stod(inherited("font-size")),
                         inherited("font-weight") == "bold", inherited("font-style") == "italic"});
    }
    return texts;
}

TEST(Translation, CreditsStandClearOfTheFrame) {
    // The credits card: who did what, two columns about a row of dots, in the
    // middle of the frame as the title above them, and two letters' height
    // clear of its inner line, in both languages.
    std::ifstream svgFile(catalogue::kSource / "assets" / "pictures" / "theend.svg");
    std::string svg((std::istreambuf_iterator<char>(svgFile)), {});
    std::smatch inner;
    const std::regex innerLine("<rect x=\"(\\d+)\" y=\"\\d+\" width=\"(\\d+)\"[^>]*stroke-width=\"1\"");
    ASSERT_TRUE(std::regex_search(svg, inner, innerLine)) << "the frame's inner line";
    const double frameLeft = std::stod(inner[1]), frameRight = frameLeft + std::stod(inner[2]);
    const double middle = (frameLeft + frameRight) / 2;
    Fonts fonts;  // opens the font library
    for (bool english : {false, true}) {
        const char* language = english ? "English" : "Czech";
        auto texts = paintedTexts("theend", "credits", english);
        ASSERT_EQ(texts.size(), 12u) << language << ": six roles and six names";
        double left = frameRight, right = frameLeft, size = 0;
        for (const Painted& t : texts) {
            ASSERT_EQ(t.family, "Liberation Sans") << "measured in the game's own type";
            const std::filesystem::path file = platform::fontPath(TROVANKA_DATA_DIR, t.bold, t.italic);
            TTF_Font* font = TTF_OpenFont(file.string().c_str(), static_cast<int>(std::lround(t.size)));
            ASSERT_NE(font, nullptr) << file;
            int w = 0, h = 0;
            TTF_SizeUTF8(font, t.text.c_str(), &w, &h);
            TTF_CloseFont(font);
            double from = t.anchor == "end" ? t.x - w : t.anchor == "middle" ? t.x - w / 2.0 : t.x;
            left = std::min(left, from);
            right = std::max(right, from + w);
            size = std::max(size, t.size);
        }
        EXPECT_GE(left - frameLeft, 2 * size) << language << ": the credits run into the frame's left";
        EXPECT_GE(frameRight - right, 2 * size) << language << ": the credits run into the frame's right";
        EXPECT_NEAR((left + right) / 2, middle, size) << language << ": the credits stand off the middle";
    }
}

}  // namespace
