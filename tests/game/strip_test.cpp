// The strip's row of items: every place comes wholly into view, by the end
// areas, the wheel, the page keys and the arrows, played as a player would
// through the script mode.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "chain.h"
#include "core/game_snapshot.h"
#include "session.h"

namespace {

// A pixel over the middle of `c`, `dx` pixels to the right, as a script's "X Y".
std::string spot(const forms::Control& c, int dx = 0) {
    forms::Rect r = c.rectOnForm();
    return std::to_string((r.left + r.width / 2) / 15 + dx) + " " + std::to_string((r.top + r.height / 2) / 15);
}

// How much of `item`'s width lies under the two end areas (or beyond them) at
// the row's position now: 0 when it is seen whole. Only the row's direction
// counts; the tall items are cut off at the viewport's top and bottom as ever.
int hiddenWidth(const core::Strip& strip, const forms::Control& item) {
    const int left = strip.inv.rect().left + item.rect().left, right = left + item.rect().width;
    return std::max(0, strip.right.rect().width - left) + std::max(0, right - strip.lefts.rect().left);
}

// Every item given, the strip brought up.
std::string everyItemAndTheStrip(Session& s) {
    std::string script;
    for (forms::PictureBox* item : s.game.items.all()) script += "show " + item->name() + "\n";
    return script + "move 700 2\n";
}

}  // namespace

TEST(Strip, EveryPlaceComesWhollyIntoView) {
    struct Way {
        const char* name;
        std::function<std::string(Session&, int)> step;  // the i-th step towards the end
    };
    const Way ways[] = {
        {"the right end area", [](Session& s, int i) { return "move " + spot(s.game.strip.lefts, i % 2); }},
        {"the wheel", [](Session&, int) { return std::string("wheel 1"); }},
    };
    for (const Way& way : ways) {
        Session s;
        auto& strip = s.game.strip;
        s.run(everyItemAndTheStrip(s));
        ASSERT_EQ(s.status, 0) << s.err.str();
        ASSERT_TRUE(strip.inventory.shown());
        std::map<const forms::Control*, int> least;  // the least part of each ever hidden
        auto note = [&] {
            for (forms::PictureBox* item : s.game.items.all()) {
                auto [at, fresh] = least.emplace(item, hiddenWidth(strip, *item));
                if (!fresh) at->second = std::min(at->second, hiddenWidth(strip, *item));
            }
        };
        note();
        for (int i = 0; i < 1000; ++i) {
            const int before = strip.inv.rect().left;
            s.run(way.step(s, i));
            ASSERT_EQ(s.status, 0) << s.err.str();
            note();
            if (strip.inv.rect().left == before) break;
        }
        EXPECT_EQ(strip.inv.rect().left, core::Strip::kRowEnd) << way.name;
        EXPECT_EQ(hiddenWidth(strip, s.game.items.číslopapírek), 0) << way.name << ": the last place at the end";
        for (forms::PictureBox* item : s.game.items.all()) {
            // The keys' place begins 15 twips under the left end area even at
            // the row's start, the furthest it goes that way: their picture's
            // white margin.
            const int expected = item == &s.game.items.keys ? 15 : 0;
            EXPECT_EQ(least[item], expected) << way.name << ": " << item->name();
        }
    }
}

TEST(Strip, AWheelNotchShowsTheNextPlaceWhole) {
    Session s;
    auto& strip = s.game.strip;
    s.run(everyItemAndTheStrip(s));
    // The places of the row, left to right; the two cards share one.
    std::vector<const forms::Control*> places;
    for (const forms::Control* item : strip.inv.children())
        if (std::ranges::none_of(places, [&](auto p) { return p->rect() == item->rect(); })) places.push_back(item);
    std::ranges::sort(places, {}, [](const forms::Control* c) { return c->rect().left; });
    // The index of the first place the way the wheel turns that is not seen whole; -1 for none.
    auto nextHidden = [&](int notch) {
        for (int i = 0; i < static_cast<int>(places.size()); ++i) {
            const int at = notch > 0 ? i : static_cast<int>(places.size()) - 1 - i;
            const forms::Rect r = places[at]->rect();
            const int left = strip.inv.rect().left + r.left;
            if (notch > 0 ? left + r.width > strip.lefts.rect().left : left < strip.right.rect().width) return at;
        }
        return -1;
    };
    for (int notch : {1, -1}) {
        const int end = notch > 0 ? core::Strip::kRowEnd : core::Strip::kRowStart;
        for (int turned = 1; strip.inv.rect().left != end; ++turned) {
            ASSERT_LE(turned, static_cast<int>(places.size())) << "a notch a place";
            const int next = nextHidden(notch);
            ASSERT_NE(next, -1) << strip.inv.rect().left;
            s.run("wheel " + std::to_string(notch));
            ASSERT_EQ(s.status, 0) << s.err.str();
            if (strip.inv.rect().left == end) break;
            // That place is whole now, and the next one on is still out of view.
            EXPECT_EQ(hiddenWidth(strip, *places[next]), 0) << places[next]->name();
            EXPECT_EQ(nextHidden(notch), next + notch) << places[next]->name();
        }
    }
}

TEST(Strip, APageKeyScrollsByWhatTheStripShows) {
    // A page is the stretch of the row seen whole, longer than the whole
    // range: from anywhere it reaches the row's end, and the focus stays in
    // the strip, on an item.
    struct Case {
        const char* before;
        const char* key;
        int row;
    };
    const Case cases[] = {{"", "PageDown", core::Strip::kRowEnd},
                          {"wheel 2", "PageDown", core::Strip::kRowEnd},
                          {"wheel 1000", "PageUp", core::Strip::kRowStart},
                          {"wheel 1000\nwheel -2", "PageUp", core::Strip::kRowStart}};
    for (const Case& c : cases) {
        Session s;
        auto& strip = s.game.strip;
        s.run(everyItemAndTheStrip(s) + c.before + "\nkey Up\n");
        ASSERT_EQ(s.status, 0) << s.err.str();
        ASSERT_NE(s.desktop.focused(), nullptr) << c.before;
        s.run(std::string("key ") + c.key);
        EXPECT_EQ(strip.inv.rect().left, c.row) << c.before << " " << c.key;
        ASSERT_NE(s.desktop.focused(), nullptr) << c.before << " " << c.key;
        EXPECT_EQ(s.desktop.focused()->parent(), &strip.inv) << s.desktop.focused()->name();
    }
}

TEST(Strip, LeftAndRightGoAlongTheItemsHeld) {
    Session s;
    auto& strip = s.game.strip;
    // Far apart in the row, and the special card over the credit card.
    s.run("show keys\nshow creditcard\nshow kartaspecial\nshow rum\nshow číslopapírek\nmove 700 2");
    ASSERT_EQ(s.status, 0) << s.err.str();
    ASSERT_TRUE(s.desktop.focusOn(strip.nabídka));
    struct Step {
        const char* key;
        const char* focused;
    };
    // Left from the menu button goes into the row, not down into the scene;
    // the covered credit card is passed by; Left from the first item stays;
    // Right from the last goes on to the buttons.
    const Step steps[] = {{"Left", "číslopapírek"}, {"Left", "rum"},  {"Left", "kartaspecial"}, {"Left", "keys"},
                          {"Left", "keys"},         {"Right", "kartaspecial"}, {"Right", "rum"}, {"Right", "číslopapírek"},
                          {"Right", "nabídka"},     {"Right", "help"},         {"Right", "konec"},
                          {"Right", "konec"}};
    for (const Step& st : steps) {
        s.run(std::string("key ") + st.key);
        ASSERT_EQ(s.status, 0) << s.err.str();
        const forms::Control* at = s.desktop.focused();
        ASSERT_NE(at, nullptr) << st.key << " to " << st.focused;
        EXPECT_EQ(at->name(), st.focused) << st.key;
        EXPECT_TRUE(strip.inventory.shown());
        // Scrolled wholly into view, or as far as the row goes.
        if (at->parent() == &strip.inv)
            EXPECT_TRUE(hiddenWidth(strip, *at) == 0 || strip.inv.rect().left == core::Strip::kRowStart) << at->name();
    }
}

TEST(Strip, ItsFramedControlsLieWhollyInTheWindow) {
    Session s;
    auto& strip = s.game.strip;
    // Each keeps a pixel clear of the window's edges, so its whole frame shows.
    const int width = s.game.hra2.rect().width;
    const forms::Control* framed[] = {&strip.help, &strip.konec, &strip.nabídka, &strip.prachy, &strip.Picture2};
    for (const forms::Control* c : framed) {
        const forms::Rect r = c->rectOnForm();
        EXPECT_GE(r.left, forms::kTwipsPerPixel) << c->name();
        EXPECT_LE(r.left + r.width, width - forms::kTwipsPerPixel) << c->name();
    }
}

TEST(Strip, WithTheNewcomerAidsANewItemIsBroughtIntoViewForAMoment) {
    struct Case {
        bool aids;
        const char* during;  // the moment after the purchase
        bool shownAfter;     // the strip, once the moment is over
    };
    const Case cases[] = {
        {false, "", false},
        {true, "", false},                // it goes again by itself
        {true, "move 400 30\n", true},    // the pointer went onto it: it stays
    };
    for (const Case& c : cases) {
        Session s;
        auto& strip = s.game.strip;
        s.run(std::string(kIntoThePub) + "\nmove 700 300\nmove 700 301");
        ASSERT_EQ(s.status, 0) << s.err.str();
        ASSERT_FALSE(strip.inventory.shown());
        const int row = strip.inv.rect().left;
        ASSERT_GT(hiddenWidth(strip, s.game.items.rum), 0) << "the rum's place lies out of view";
        s.host.setNewcomerAids(c.aids);
        // Bought with the keyboard; the focus (where the pointer rests) is
        // not taken into the strip.
        ASSERT_TRUE(s.desktop.focusOn(s.game.pub.kuprum));
        const forms::Point pointer = s.desktop.mousePosition();
        s.run("key Return");
        ASSERT_TRUE(s.game.items.rum.visible());
        EXPECT_EQ(s.desktop.mousePosition(), pointer) << c.aids;
        EXPECT_FALSE(strip.contains(s.desktop.focused())) << c.aids;
        if (!c.aids) {
            EXPECT_EQ(strip.inv.rect().left, row) << "the row does not move";
            EXPECT_FALSE(strip.inventory.shown());
            s.run("wait 2000");
            EXPECT_FALSE(strip.inventory.shown());
            continue;
        }
        EXPECT_EQ(hiddenWidth(strip, s.game.items.rum), 0) << c.during;
        EXPECT_TRUE(strip.inventory.shown()) << c.during;
        s.run(std::string(c.during) + "wait 1400");
        EXPECT_TRUE(strip.inventory.shown()) << c.during << "still within the moment";
        s.run("wait 200");
        EXPECT_EQ(strip.inventory.shown(), c.shownAfter) << c.during;
        EXPECT_EQ(hiddenWidth(strip, s.game.items.rum), 0) << "the row stays where it showed the rum";
    }
}

TEST(Strip, TheNewcomerAidsLeaveTheStripAwayOverAnEndingAndAfterALoad) {
    Session s;
    auto& strip = s.game.strip;
    s.host.setNewcomerAids(true);
    // Given over the death screen, where the strip never comes.
    s.run("hide bytclear\nshow mrtev\nshow rum\nwait 100");
    ASSERT_EQ(s.status, 0) << s.err.str();
    EXPECT_FALSE(strip.inventory.shown());
    EXPECT_EQ(strip.inv.rect().left, core::Strip::kRowStart);
    // A game loaded with the rum in it: nothing new.
    Session held;
    held.run("show rum");
    Session loaded;
    loaded.host.setNewcomerAids(true);
    core::restoreGame(loaded.game, core::captureGame(held.game));
    loaded.run("wait 100");
    ASSERT_EQ(loaded.status, 0) << loaded.err.str();
    EXPECT_TRUE(loaded.game.items.rum.visible());
    EXPECT_FALSE(loaded.game.strip.inventory.shown());
    EXPECT_EQ(loaded.game.strip.inv.rect().left, core::Strip::kRowStart);
}
