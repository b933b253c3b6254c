// The help box's hint button, the mouse wheel on the strip and the hint count
// on the ending screens, played as a player would through the script mode.
#include "session.h"

using nlohmann::json;

TEST(HelpBox, HintButtonReplacesTheTextAndOkCloses) {
    Session s;
    // A new game starts in the flat, where the strip can come.
    const core::HintRow* knife = s.game.hints.current();
    ASSERT_NE(knife, nullptr);
    auto lines = s.run("click help\ndump\nclick nápověda\ndump\nclick nápověda\ndump\nok\ndump\n");
    ASSERT_EQ(s.status, 0) << s.err.str();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(std::string(lines[0]["messageBox"]).find("hraje myší"), std::string::npos) << "the help keeps its text";
    EXPECT_EQ(lines[1]["messageBox"], s.game.hints.line(*knife, 0));
    EXPECT_EQ(lines[2]["messageBox"], s.game.hints.line(*knife, 1));
    EXPECT_EQ(lines[3]["messageBox"], nullptr);
    // The next press, after the player found the knife, starts the next goal over.
    lines = s.run("click podpostelí\nclick help\nclick nápověda\ndump\nok\n");
    ASSERT_EQ(s.status, 0) << s.err.str();
    const core::HintRow* pillow = s.game.hints.current();
    ASSERT_NE(pillow, knife);
    EXPECT_EQ(lines[0]["messageBox"], s.game.hints.line(*pillow, 0));
    EXPECT_EQ(s.game.hints.taken(), 3);
    // Without the box there is no such button.
    EXPECT_EQ(s.failure("click nápověda"), "error: line 1: no control named nápověda\n");
}

TEST(HelpBox, WheelScrollsTheShownStripOnePlaceANotch) {
    Session s;
    auto& inv = s.game.strip.inv;
    const int start = inv.rect().left;
    // The strip is away: the wheel does nothing.
    s.after("move 400 300\nwheel 5");
    EXPECT_EQ(inv.rect().left, start);
    // Brought up, wherever the pointer rests over it.
    s.after("move 400 2\nwheel 3");
    ASSERT_TRUE(s.game.strip.inventory.visible());
    // Positive shows the items further right: the pin paper, the window
    // cleaner, then the rum, which ends up whole at the right end area.
    const forms::Rect rum = s.game.items.rum.rect();
    EXPECT_EQ(inv.rect().left, s.game.strip.lefts.rect().left - (rum.left + rum.width));
    // Back: the knife, the nearest place out of view that way, whole at the
    // left end area (on the row's steps of 10 twips).
    s.after("wheel -1");
    EXPECT_EQ(inv.rect().left, -580);
    // The ends hold, as they do for the end areas.
    s.after("wheel -1000");
    EXPECT_EQ(inv.rect().left, core::Strip::kRowStart);
    s.after("wheel 1000");
    EXPECT_EQ(inv.rect().left, core::Strip::kRowEnd);
    EXPECT_EQ(s.failure("wheel 1001"), "error: line 1: a number of wheel notches must lie between -1000 and 1000\n");
}

TEST(HelpBox, EndingScreensCountTheHints) {
    struct Case {
        int asked;
        const char* says;
    };
    const Case cases[] = {{0, "bez jediné nápovědy"}, {1, "jednu nápovědu"}, {3, "3 nápovědy"}, {5, "5 nápověd"}};
    for (const Case& c : cases) {
        Session s;
        std::string script = "click podpostelí\nclick help\n";
        for (int i = 0; i < c.asked; ++i) script += "click nápověda\n";
        script += "ok\nclick odejdiBYT\nclick jdinemocnice\ndrop knife promluvchlapnemocnice\n";
        json last = s.after(script);
        ASSERT_TRUE(Session::has(last["visible"], "mrtev")) << c.asked;
        EXPECT_TRUE(Session::has(last["visible"], "nápovědymrtev")) << c.asked;
        EXPECT_NE(s.game.endings.nápovědymrtev.caption().find(c.says), std::string::npos)
            << c.asked << ": " << s.game.endings.nápovědymrtev.caption();
    }
}
