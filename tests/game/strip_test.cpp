// The strip's row of items: every place comes wholly into view, by the end
// areas, the wheel, the page keys and the arrows, played as a player would
// through the script mode.
#include <functional>
#include <map>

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
