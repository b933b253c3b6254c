// The newcomer aids: off, the game is exactly as it always was; on, a drop
// that nothing answers gets a shrug in the narration line and a thing's name
// shows as soon as the pointer is on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/actions.h"
#include "saved_world.h"

namespace {
struct WrongDrop {
    const char* scene;
    const char* item;
    const char* target;
};
// Wrong drops from the places the walkthroughs go through; the last one over
// the scene's own background, which takes no drops at all.
const WrongDrop kWrongDrops[] = {
    {"bytclear", "sirky", "polštář"},
    {"bytclear", "disketa", "tydlifun"},
    {"trafikaclear", "keys", "prodavač"},
    {"trafikaclear", "časopis", "trafikachlap"},
    {"hospodainclear", "rum", "barman"},
    {"nemocniceCLEAR", "sirky", "promluvchlapnemocnice"},
    {"lesclear", "keys", "oběšenec"},
    {"fabrikaclear", "kabel", "šéf"},
    {"parkclear", "obálka", "bankomat"},
    {"bytclear", "sirky", "bytclear"},
};

struct AidsWorld {
    TempFolder folder;
    SavedWorld w{folder.path, 7};
    explicit AidsWorld(bool aids) {
        w.startUp.Form1.show();
        w.host.setNewcomerAids(aids);
        w.game.actions.applyAids();
        Ran r = runIn(w, "click přeskoč\nok\n");
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // The drop, played in `scene` with `item` held; the narration after it.
    std::string drop(const WrongDrop& d) {
        Ran r = runIn(w, std::string("hide bytclear\nshow ") + d.scene + "\nshow " + d.item + "\ndrop " + d.item +
                             " " + d.target + "\n");
        EXPECT_EQ(r.status, 0) << d.item << " on " << d.target << ": " << r.err;
        return w.game.text.caption();
    }
};

bool isShrug(const std::string& line) {
    const auto& shrugs = core::Actions::shrugs();
    return std::find(shrugs.begin(), shrugs.end(), line) != shrugs.end();
}
}  // namespace

TEST(Aids, AWrongDropGetsAShrugOnlyWithTheAidsOn) {
    for (const WrongDrop& d : kWrongDrops) {
        const std::string what = std::string(d.item) + " on " + d.target;
        AidsWorld on(true);
        const core::GameState before = on.w.game.state;
        EXPECT_TRUE(isShrug(on.drop(d))) << what << ": " << on.w.game.text.caption();
        EXPECT_TRUE(on.w.game.state == before) << what << ": the shrug changes nothing else";

        AidsWorld off(false);
        const std::string opening = off.w.game.text.caption();
        EXPECT_EQ(off.drop(d), opening) << what << ": without the aids nothing answers";
    }
}

TEST(Aids, ShrugsTakeTurnsAndNeverStandForAnAnswer) {
    AidsWorld on(true);
    std::set<std::string> heard;
    for (int i = 0; i < 4; ++i) heard.insert(on.drop(kWrongDrops[0]));
    EXPECT_EQ(heard.size(), core::Actions::shrugs().size()) << "each shrug in turn";
    // A drop a step answers keeps its own line.
    Ran r = runIn(on.w, "show knife\ndrop knife polštář\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(isShrug(on.w.game.text.caption())) << on.w.game.text.caption();
    EXPECT_EQ(on.w.game.state.money, 900);
    // An item put back into the strip is no deed.
    const std::string line = on.w.game.text.caption();
    r = runIn(on.w, "show inventory\nshow sirky\ndrop sirky inv\n");
    EXPECT_EQ(on.w.game.text.caption(), line) << r.err;
}

TEST(Aids, NamesShowAtOnceWithTheAidsOn) {
    for (bool aids : {false, true}) {
        AidsWorld world(aids);
        Ran r = runIn(world.w, "move 200 380\n");  // over the pillow, and no rest
        ASSERT_EQ(r.status, 0) << r.err;
        const auto tip = world.w.desktop.tooltip();
        EXPECT_EQ(tip.has_value(), aids) << (aids ? "on" : "off");
        if (tip) EXPECT_EQ(tip->text, world.w.game.flat.polštář.tooltip);
    }
}

// The switch is the menu's, as a player reaches it, and takes effect at once.
TEST(Aids, TheMenuSwitchesThemOnAndOff) {
    AidsWorld world(false);
    Ran r = runIn(world.w, "menu\nclick nastavení\nclick pomoc\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(world.w.host.newcomerAids());
    EXPECT_EQ(world.w.pauseMenu.pomoc.caption(), "Pomoc nováčkům: ano");
    EXPECT_EQ(world.w.desktop.tooltipDelayMs, 0);
    r = runIn(world.w, "click pomoc\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(world.w.host.newcomerAids());
    EXPECT_EQ(world.w.desktop.tooltipDelayMs, forms::Desktop::kTooltipDelayMs);
}
