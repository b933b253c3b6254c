// The endings: the official one, the secret one, arrest, death and the joke.
#include "session.h"

using nlohmann::json;

// With money at 360900, going home shows outro1, and a click on its caption Label3 leaves it
// shown. In a second session, clicking outro1 and then outro2 reaches theend, whose narration ends
// with the code. A click on theend ends the program.
TEST(Endings, OfficialEndingRunsToTheEnd) {
    Session s;
    json d = s.after("click odejdiBYT\nset money 360900\nclick jdibyt\nmove 400 300");
    EXPECT_TRUE(Session::has(d["visible"], "outro1"));
    d = s.after("click Label3");
    EXPECT_TRUE(Session::has(d["visible"], "outro1")) << "a click on the caption does nothing";
    Session t;
    d = t.after("click odejdiBYT\nset money 360900\nclick jdibyt\nclick outro1");
    EXPECT_TRUE(Session::has(d["visible"], "outro2"));
    EXPECT_FALSE(Session::has(d["visible"], "outro1"));
    d = t.after("click outro2");
    EXPECT_TRUE(Session::has(d["visible"], "theend"));
    std::string text = d["narration"];
    const std::string code = "mrakodrapovka";
    ASSERT_GE(text.size(), code.size());
    // The code must be the last characters of the narration, so text added after it breaks this
    // check.
    EXPECT_EQ(text.substr(text.size() - code.size()), code) << "the code comes last";
    auto lines = t.run("click theend\ndump");
    EXPECT_EQ(t.status, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], json({{"ended", true}}));
}

TEST(Endings, CaptionsAreNotClickable) {
    Session s;
    s.run("click odejdiBYT\nset money 360900\nclick jdibyt");
    json d = s.after("click outro1\nmove 400 300");
    EXPECT_TRUE(Session::has(d["visible"], "outro2")) << "the picture beside the caption advances";
    // A click right on the caption of the second picture does nothing.
    const auto& label4 = s.game.endings.Label4;
    forms::Rect r4 = label4.rectOnForm();
    // Label4's centre in pixels, found the same way as spot in the core tests, so the press and
    // release land on the caption itself.
    std::string at = std::to_string((r4.left + r4.width / 2) / 15) + " " + std::to_string((r4.top + r4.height / 2) / 15);
    d = s.after("press " + at + "\nrelease " + at);
    EXPECT_TRUE(Session::has(d["visible"], "outro2"));
}

TEST(Endings, SecretEndingGoesToTheCredits) {
    Session s;
    // The flat is hidden and outrospecial is shown directly, so this screen's behaviour is tested
    // without playing up to it.
    json d = s.after("hide bytclear\nshow outrospecial\nclick outrospecial");
    EXPECT_TRUE(Session::has(d["visible"], "theend"));
    EXPECT_FALSE(Session::has(d["visible"], "outrospecial"));
    EXPECT_NE(std::string(d["narration"]).find("konec"), std::string::npos);
    // A click on the credits ends the program, and the last printed line is the ended marker.
    EXPECT_EQ(s.run("click theend").back(), json({{"ended", true}}));
}

TEST(Endings, CaughtAndDeadScreensHideTheStripAndEndOnAClick) {
    for (const char* screen : {"chycen", "mrtev"}) {
        Session s;
        // The strip is brought down over the flat before the screen is shown, so it is still down
        // in the first dump.
        json d = s.after(std::string("move 700 2\nhide bytclear\nshow ") + screen);
        EXPECT_TRUE(d["strip"]);
        d = s.after("move 400 300");
        EXPECT_FALSE(d["strip"]) << screen;
        // A pointer at row 3 would bring the strip down elsewhere, but on these screens it stays
        // away.
        d = s.after("move 400 3");
        EXPECT_FALSE(d["strip"]) << "no way back to the strip on " << screen;
        auto lines = s.run(std::string("click ") + screen + "\ndump");
        EXPECT_EQ(s.status, 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], json({{"ended", true}}));
    }
}

TEST(Endings, JokePictureReturnsToTheFlatAsItWas) {
    Session s;
    json before = s.after("click klíče\nclick podpostelí");
    // The joke picture is reached by hiding the flat and showing it directly; a click on it must
    // bring back the flat.
    json d = s.after("hide bytclear\nshow prasárna\nclick prasárna");
    EXPECT_TRUE(Session::has(d["visible"], "bytclear"));
    EXPECT_FALSE(Session::has(d["visible"], "prasárna"));
    EXPECT_FALSE(Session::has(d["visible"], "telefonování"));
    // Visible controls and variables must equal those before the picture, so the visit leaves no
    // trace in the flat.
    EXPECT_EQ(d["visible"], before["visible"]);
    EXPECT_EQ(d["vars"], before["vars"]);
}

TEST(Endings, ScreensShowTheirPointersAndTips) {
    Session s;
    auto lines = s.run("get outro1\nget outro2\nget theend\nget chycen\nget mrtev\nget outrospecial\nget prasárna");
    ASSERT_EQ(lines.size(), 7u);
    // The first six screens are the ending screens with the legs pointer; prasárna, last in the
    // list, has a hand pointer and no tooltip.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i]["pointer"], "legs") << lines[i]["name"];
    EXPECT_EQ(lines[0]["tooltip"], "...DÁL...");
    EXPECT_EQ(lines[1]["tooltip"], "...DÁL...");
    for (int i = 2; i < 6; ++i) EXPECT_EQ(lines[i]["tooltip"], "KONEC") << lines[i]["name"];
    EXPECT_EQ(lines[6]["pointer"], "hand");
    EXPECT_EQ(lines[6]["tooltip"], "");
}
