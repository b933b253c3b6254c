// The game without a mouse: a game pad, a finger, and the narration read
// aloud, each from a new game to the first money (the 500 Kč in the pillow).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "by_focus.h"
#include "i18n/i18n.h"
#include "platform/hands.h"
#include "saved_world.h"
#include "session.h"

using nlohmann::json;

namespace {
const std::filesystem::path kWalkthroughs = std::filesystem::path(TROVANKA_SOURCE_DIR) / "tests" / "walkthroughs";

// The first lines of a walkthrough, up to the first money.
std::string toFirstMoney() {
    std::ifstream in(kWalkthroughs / "aliens_code.script");
    EXPECT_TRUE(in) << kWalkthroughs;
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += line + "\n";
        if (line == "drop knife polštář") break;
    }
    return text + "dump\n";
}
}  // namespace

TEST(GamePad, PlaysFromANewGameToTheFirstMoney) {
    for (std::uint32_t seed : {1u, 2026u}) {
        FocusLog log;
        Played p = playBy(toFirstMoney(), seed, kPad, log);
        EXPECT_EQ(log.failure, "");
        std::string sent;
        for (const std::string& line : log.sent) sent += line + "; ";
        ASSERT_EQ(p.status, 0) << p.errors << sent;
        ASSERT_FALSE(p.printed.empty());
        EXPECT_EQ(p.printed.back()["money"], 900) << "400 Kč of a new game and the pillow's 500: " << sent;
        bool stripButton = false;
        for (const std::string& line : log.sent) {
            EXPECT_TRUE(line.starts_with("pad ") || line == "dump") << line;
            stripButton = stripButton || line == "pad x";
        }
        EXPECT_TRUE(stripButton) << "the knife was reached through X, which brings the strip";
    }
}

TEST(GamePad, BCancelsAHeldItemAndYAsksForAHint) {
    Session s;
    json d = s.after("click podpostelí\npad x");
    ASSERT_TRUE(d["strip"]);
    ASSERT_EQ(d["focus"], "knife");
    d = s.after("pad a");
    EXPECT_EQ(d["held"], "knife");
    d = s.after("pad b");
    EXPECT_FALSE(d.contains("held"));
    EXPECT_EQ(d["messageBox"], nullptr) << "B put the knife back and opened nothing";
    d = s.after("pad y");
    ASSERT_NE(d["messageBox"], nullptr);
    EXPECT_EQ(std::string(d["messageBox"]).find("Trovanka 2 se hraje"), std::string::npos)
        << "the hint itself, not the help: " << d["messageBox"];
    d = s.after("pad b");
    EXPECT_EQ(d["messageBox"], nullptr) << "B closes the box";
    EXPECT_EQ(s.failure("pad guide"), "error: line 1: the button guide does nothing in the game\n");
    EXPECT_EQ(s.failure("pad trigger"), "error: line 1: no game pad button named trigger\n");
}

// A finger on the glass, in the flat: the bed's tip first, then its click;
// the strip from its edge; the knife dragged, or picked up and put down.
TEST(Touch, PlaysFromANewGameToTheFirstMoney) {
    for (bool drag : {true, false}) {
        Session s;
        const auto before = s.game.state.money;
        platform::Touch finger(s.desktop);
        auto& flat = s.game.flat;
        auto tap = [&](const forms::Control& c) {
            auto p = forms::reachablePoint(s.game.hra2, c);
            ASSERT_TRUE(p) << c.name();
            finger.down(*p);
            finger.up(*p);
        };
        tap(flat.podpostelí);
        EXPECT_FALSE(s.game.items.knife.visible()) << "the first touch only shows what it is";
        ASSERT_TRUE(s.desktop.tooltip());
        EXPECT_EQ(s.desktop.tooltip()->text, flat.podpostelí.tooltip);
        tap(flat.podpostelí);
        EXPECT_TRUE(s.game.items.knife.visible());
        // The top edge of the picture, over the room itself.
        forms::Point edge{forms::toTwips(400), forms::toTwips(2)};
        ASSERT_EQ(forms::Desktop::hitTest(s.game.hra2, edge), &flat.bytclear);
        finger.down(edge);
        finger.up(edge);
        ASSERT_TRUE(s.game.strip.inventory.shown());
        auto knife = forms::reachablePoint(s.game.hra2, s.game.items.knife);
        ASSERT_TRUE(knife);
        finger.down(*knife);
        if (drag) {
            auto pillow = forms::reachablePoint(s.game.hra2, flat.polštář);
            ASSERT_TRUE(pillow);
            finger.move(*pillow);
            finger.up(*pillow);
        } else {
            finger.up(*knife);
            EXPECT_EQ(s.desktop.held(), &s.game.items.knife) << "held still: picked up";
            tap(flat.polštář);
        }
        EXPECT_EQ(s.game.state.money, before + 500) << (drag ? "dragged" : "picked up and put down");
        EXPECT_EQ(s.desktop.held(), nullptr);
    }
}

TEST(Speech, ReadsTheFocusTheNarrationBoxesAndTheMenuOnlyWhenOn) {
    Session s;
    json d = s.after("key Up");
    EXPECT_FALSE(d.contains("spoken")) << "off until the player turns it on";
    d = s.after("key F2\nkey Down");
    ASSERT_TRUE(d.contains("focus"));
    ASSERT_TRUE(d.contains("spoken"));
    const json& spoken = d["spoken"];
    const forms::Control& focus = *s.desktop.find(d["focus"].get<std::string>());
    EXPECT_TRUE(Session::has(spoken, i18n::translate(focus.tooltip))) << focus.name() << ": " << spoken;
    EXPECT_TRUE(Session::has(spoken, d["narration"].get<std::string>())) << "the first scene's narration: " << spoken;
    d = s.after("click help");
    ASSERT_NE(d["messageBox"], nullptr);
    EXPECT_TRUE(Session::has(d["spoken"], d["messageBox"].get<std::string>())) << d["spoken"];
    d = s.after("ok\nkey F2\nkey Up\nkey Left");
    EXPECT_FALSE(d.contains("spoken")) << "off again";
}

TEST(Speech, ReadsTheMenuAndItsSettingsSwitch) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.game.hra2.show();
    Ran r = runIn(w, "key F2\nmenu\nkey Down\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Session::has(r.printed().back()["spoken"], "Uložit")) << r.out;
    // The three rows of the settings, each a switch the platform keeps.
    r = runIn(w, "click nastavení\nclick zvedání\nclick písmo\nclick předčítání\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(w.host.pickUpByClick());
    EXPECT_TRUE(w.desktop.pickUpOnClick) << "the mouse picks up at once";
    EXPECT_TRUE(w.host.bigText());
    EXPECT_FALSE(w.host.speech());
    EXPECT_EQ(w.pauseMenu.písmo.caption(), "Větší písmo: ano");
}
