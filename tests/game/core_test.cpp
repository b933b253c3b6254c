// The game window, the strip and the drag-and-drop of items, played through
// the script mode as a player would.
#include "session.h"

using nlohmann::json;

// A Session that has run no script line is dumped as is, so every value checked here is the game's
// starting state, including the empty money display and the row at 240.
TEST(Core, OpeningState) {
    Session s;
    json d = s.dump();
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_EQ(d["narration"],
              "Zvednul ses ze země, šíleně tě bolí hlava a na obličeji máš zaschlou krev. Musíš sehnat ty prachy!");
    EXPECT_EQ(d["narrationSize"], 9.75);
    EXPECT_EQ(d["money"], 400);
    EXPECT_EQ(d["prachy"], "") << "no value before the first tick";
    EXPECT_EQ(d["strip"], false);
    EXPECT_EQ(d["row"], 240);
    EXPECT_TRUE(d["items"].empty());
    EXPECT_EQ(d["messageBox"], nullptr);
    // Only the flat with its own things and the narration line are shown.
    for (const char* name : {"bytclear", "klíče", "tydlifun", "polštář", "podpostelí", "odejdiBYT", "text"})
        EXPECT_TRUE(Session::has(d["visible"], name)) << name;
    for (const char* name : {"mapa", "inventory", "tydlifunon", "telefonování", "polštářp", "fabrikaclear"})
        EXPECT_FALSE(Session::has(d["visible"], name)) << name;
    // Every game variable must start at zero except money and the two drawn numbers. A new
    // variable with another starting value has to be added to this exception list, or the test
    // fails.
    for (auto& [name, value] : d["vars"].items())
        if (name != "money" && name != "hangmannumber" && name != "secretdoornumber") EXPECT_EQ(value, 0) << name;
    // The two drawn numbers depend on the seed, so only their range is checked, 0 to 9999
    // inclusive. NumbersFollowTheSeed checks that two sessions draw the same values.
    int hang = d["vars"]["hangmannumber"], door = d["vars"]["secretdoornumber"];
    EXPECT_TRUE(hang >= 0 && hang <= 9999 && door >= 0 && door <= 9999);
}

// Two independent default sessions must dump equal vars. This holds only while every Session seeds
// its draws the same way.
TEST(Core, NumbersFollowTheSeed) {
    Session a, b;
    EXPECT_EQ(a.dump()["vars"], b.dump()["vars"]) << "the same seed draws the same numbers";
}

TEST(Core, MoneyDisplayFollowsMoneyEveryTick) {
    Session s;
    // Waiting 99 leaves the display empty and one more unit fills it, so the first tick comes once
    // 100 units have passed in total.
    EXPECT_EQ(s.after("wait 99")["prachy"], "");
    EXPECT_EQ(s.after("wait 1")["prachy"], "400");
    // What the player types stays until the next tick and changes nothing.
    json typed = s.after("type prachy 999999");
    EXPECT_EQ(typed["prachy"], "999999");
    EXPECT_EQ(typed["money"], 400);
    EXPECT_EQ(s.after("wait 100")["prachy"], "400");
    EXPECT_EQ(s.after("set money 350000\nwait 100")["prachy"], "350000");
}

TEST(Core, StripHoverThresholds) {
    Session s;
    struct Step {
        int row;
        bool strip;
    };
    // Over the flat's own background, left of the telephone table.
    const Step steps[] = {{200, false}, {8, false}, {7, true}, {40, true}, {79, true}, {80, false}, {0, true}};
    for (const Step& st : steps)
        EXPECT_EQ(s.after("move 700 " + std::to_string(st.row))["strip"], st.strip) << "row " << st.row;
    // On the map the strip cannot be used.
    EXPECT_EQ(s.after("move 700 200\nclick odejdiBYT\nmove 700 2\nmove 700 3")["strip"], false);
}

TEST(Core, RowScrollsOneStepPerEventBetweenItsLimits) {
    Session s;
    // Brings the strip down so that its scroll controls can be reached.
    s.run("move 700 2");
    // Turns a control's on-form rectangle into script pixel coordinates of its centre by dividing
    // by 15. dx shifts x by whole pixels, so alternating 0 and 1 keeps the pointer moving without
    // leaving the control.
    auto spot = [](const forms::Control& c, int dx) {
        forms::Rect r = c.rectOnForm();
        return std::to_string((r.left + r.width / 2) / 15 + dx) + " " + std::to_string((r.top + r.height / 2) / 15);
    };
    const auto& lefts = s.game.strip.lefts;
    const auto& right = s.game.strip.right;
    // Arriving over the right end is one movement: one step left.
    EXPECT_EQ(s.after("move " + spot(lefts, 0))["row"], 230);
    // A press and its release are one step each; a resting pointer none.
    EXPECT_EQ(s.after("press " + spot(lefts, 0) + "\nrelease " + spot(lefts, 0) + "\nwait 1000")["row"], 210);
    // Moving back and forth over the right end goes to -4890 and stops there.
    // (-4890, not -4680: only there does the last place, the number paper, come wholly into view.)
    std::string wiggle;
    // Each move over lefts lowers the row by 10. From 210, reaching -4890 takes 510 steps, so 600
    // moves are more than enough to hit the limit.
    for (int i = 0; i < 600; ++i) wiggle += "move " + spot(lefts, i % 2) + "\n";
    EXPECT_EQ(s.after(wiggle)["row"], -4890);
    // At the limit, further movements leave the row unchanged.
    EXPECT_EQ(s.after("move " + spot(lefts, 1) + "\nmove " + spot(lefts, 0))["row"], -4890);
    std::string back;
    // Moving over right raises the row by 10 each step. 512 steps from -4890 reach 230, and a
    // second run of 512 is clamped at 240.
    for (int i = 0; i < 512; ++i) back += "move " + spot(right, i % 2) + "\n";
    EXPECT_EQ(s.after(back)["row"], 230) << "one step short of the start";
    EXPECT_EQ(s.after(back)["row"], 240);
}

TEST(Core, DropsAreRecognisedByIdentity) {
    Session s;
    s.run("show knife\nshow sirky\nshow keys");
    // Matches and keys mean nothing to the pillow; nothing changes, no text.
    json before = s.dump();
    // Neither drop changes the narration, the money or the items, so the pillow reacts only to the
    // knife itself.
    json after = s.after("drop sirky polštář\ndrop keys polštář");
    EXPECT_EQ(after["narration"], before["narration"]);
    EXPECT_EQ(after["money"], 400);
    EXPECT_TRUE(Session::has(after["items"], "sirky"));
    // The knife is.
    after = s.after("drop knife polštář");
    // The knife on the pillow adds 500 to the money (400 to 900) and swaps polštář for polštářp. A
    // second drop then fails because polštář is hidden.
    EXPECT_EQ(after["money"], 900);
    EXPECT_TRUE(Session::has(after["visible"], "polštářp"));
    EXPECT_FALSE(Session::has(after["visible"], "polštář"));
    EXPECT_TRUE(Session::has(after["items"], "knife")) << "the knife is not used up";
    EXPECT_NE(s.failure("drop knife polštář").find("polštář is hidden"), std::string::npos);
}

TEST(Core, FarItemsAreReachedByScrolling) {
    Session s;
    json d = s.after("show číslopapírek\nset hangmannumber 4711\nclick číslopapírek");
    EXPECT_EQ(d["narration"], "Na papírku je napsáno telefonní číslo:4711");
    // Clicking the paper first scrolls the row, which leaves it below its starting value of 240.
    EXPECT_LT(d["row"].get<int>(), 240) << "the row was scrolled to reach the paper";
    d = s.after("show keys\ndrop keys polštář");
    // Scrolling moves in steps of 10 from 240, so the row stays a multiple of 10.
    EXPECT_EQ(d["row"].get<int>() % 10, 0);
}

TEST(Core, SpecialCardCoversTheCreditCard) {
    Session s;
    s.run("show creditcard\nshow kartaspecial\nmove 700 2");
    const auto& card = s.game.items.creditcard;
    forms::Rect r = card.rectOnForm();
    forms::Point centre{r.left + r.width / 2, r.top + r.height / 2};
    // The hit test at the credit card's centre lands on kartaspecial, and a scripted click on the
    // card fails as covered. Once kartaspecial is hidden, the same point hits the card.
    EXPECT_EQ(forms::Desktop::hitTest(s.game.hra2, centre), &s.game.items.kartaspecial);
    EXPECT_NE(s.failure("click creditcard").find("creditcard is covered"), std::string::npos);
    s.run("hide kartaspecial");
    EXPECT_EQ(forms::Desktop::hitTest(s.game.hra2, centre), &card);
}

TEST(Core, HelpBoxBlocksUntilOk) {
    Session s;
    json d = s.after("move 700 2\nclick help");
    ASSERT_TRUE(d["messageBox"].is_string());
    std::string help = d["messageBox"];
    EXPECT_NE(help.find("myší"), std::string::npos);
    EXPECT_NE(help.find("inventáři"), std::string::npos);
    // While the box is open, a click on any control fails, and so does ok once the box is closed.
    EXPECT_NE(s.failure("click konec").find("message box"), std::string::npos);
    d = s.after("ok");
    EXPECT_EQ(d["messageBox"], nullptr);
    // The strip is still down from the first move, so the box has left the game state untouched.
    EXPECT_EQ(d["strip"], true) << "nothing in the game changed";
    EXPECT_NE(s.failure("ok").find("no message box"), std::string::npos);
}

TEST(Core, ExitEndsTheProgram) {
    Session s;
    auto lines = s.run("click konec\ndump");
    EXPECT_EQ(s.status, 0);
    // After konec, the dump prints only the ended marker and the run exits with status 0.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], json({{"ended", true}}));
}

TEST(Core, ScriptErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"# a comment\n\nfly away", "error: line 3: unknown command fly"},
        {"click nikdo", "error: line 1: no control named nikdo"},
        {"click mapa", "error: line 1: mapa is hidden"},
        {"wait soon", "error: line 1: not a number: soon"},
        {"set nothing 1", "error: line 1: no variable named nothing"},
        {"drop polštář knife", "error: line 1: polštář cannot be dragged"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh session, so an earlier failure cannot affect the next one.
        Session s;
        EXPECT_EQ(s.failure(c.script), std::string(c.error) + "\n") << c.script;
    }
}

TEST(Core, GetDescribesAControl) {
    Session s;
    auto lines = s.run("get hra2.konec\nget knife\nwait 100\nget prachy");
    ASSERT_EQ(lines.size(), 3u);
    // A name can be qualified by its form, as in hra2.konec.
    EXPECT_EQ(lines[0]["caption"], "X");
    EXPECT_EQ(lines[0]["tooltip"], "konec");
    EXPECT_EQ(lines[0]["visible"], true);
    // visible is the control's own flag; shown is false because the strip that holds it is hidden.
    EXPECT_EQ(lines[0]["shown"], false) << "the strip is hidden";
    EXPECT_EQ(lines[1]["pointer"], "hand");
    EXPECT_EQ(lines[1]["left"], 1080);
    EXPECT_EQ(lines[1]["width"], 1740);
    // The money display needs one tick of 100 before get prachy reports its text.
    EXPECT_EQ(lines[2]["text"], "400");
}
