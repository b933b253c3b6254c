// The screens a game ends with: no strip over them, and a hint pressed there
// says the story is over and offers a new game.
#include <filesystem>
#include <fstream>
#include <set>

#include "saved_world.h"
#include "session.h"
#include "walkthroughs.h"

using nlohmann::json;

namespace {
std::set<std::string> endingScenes(const core::Game& game) {
    std::set<std::string> names;
    for (const core::Scene& scene : game.scenes())
        if (scene.kind == core::Scene::Kind::Ending) names.insert(scene.box.name());
    return names;
}
}  // namespace

// Every walkthrough played to its end: before each line played over an
// ending, the strip is away and a hint has something to say.
TEST(EndingScreens, EveryWalkthroughEndsWithoutTheStripAndWithAHint) {
    std::set<std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(kWalkthroughs)) {
        Session s{Session::Unshown{}};
        const std::string file = entry.path().filename().string();
        s.runner.beforeLine = [&] {
            if (!s.game.storyOver()) return;
            for (const core::Scene& scene : s.game.scenes())
                if (scene.kind == core::Scene::Kind::Ending && scene.box.visible()) seen.insert(scene.box.name());
            EXPECT_FALSE(s.game.strip.inventory.shown()) << file;
            EXPECT_FALSE(s.game.strip.hint().empty()) << file;
        };
        s.app.startUp.Form1.show();
        std::ifstream in(entry.path());
        ASSERT_TRUE(in) << file;
        EXPECT_EQ(s.runner.run(in, s.err), 0) << file << ": " << s.err.str();
    }
    EXPECT_EQ(seen, endingScenes(Session{}.game)) << "every ending screen is met";
}

// Each ending shown over the flat with the strip down: the strip goes at the
// next event and neither the pointer at the top edge nor the keys bring it
// back; the pad's hint button opens the box with the story's end and the
// new game, which starts over in the flat.
TEST(EndingScreens, StripStaysAwayAndTheHintOffersANewGame) {
    for (const std::string& ending : endingScenes(Session{}.game)) {
        TempFolder folder;
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        Ran r = runIn(w, "click přeskoč\nok\nclick podpostelí\nmove 400 3\ndump\nhide bytclear\nshow " + ending +
                             "\nwait 100\ndump\nmove 400 2\npad x\nkey Up\nkey PageDown\ndump\npad y\ndump\n"
                             "click nováhra\ndump\n");
        ASSERT_EQ(r.status, 0) << ending << ": " << r.err;
        auto d = r.printed();
        ASSERT_EQ(d.size(), 5u);
        EXPECT_TRUE(d[0]["strip"]) << "brought down in the flat";
        EXPECT_FALSE(d[1]["strip"]) << ending;
        EXPECT_FALSE(d[2]["strip"]) << ending << ": brought back";
        ASSERT_TRUE(d[3]["messageBox"].is_string()) << ending;
        const std::string said = d[3]["messageBox"];
        EXPECT_NE(said.find("příběh je u konce"), std::string::npos) << ending << ": " << said;
        // The box's second button was the new game: it closed the box and started over.
        const json& after = d[4];
        EXPECT_TRUE(after["messageBox"].is_null());
        EXPECT_TRUE(Session::has(after["visible"], "bytclear")) << ending;
        EXPECT_FALSE(Session::has(after["visible"], ending)) << ending;
        EXPECT_EQ(after["items"], json::array()) << "the knife is gone with the old game";
        EXPECT_EQ(after["money"], 400);
    }
}

// Outside the endings the same button still asks for a hint.
TEST(EndingScreens, AHintInPlayIsNoStoryEnd) {
    Session s;
    EXPECT_FALSE(s.game.storyOver());
    json d = s.after("pad y");
    ASSERT_TRUE(d["messageBox"].is_string());
    EXPECT_EQ(std::string(d["messageBox"]).find("příběh je u konce"), std::string::npos);
    ASSERT_TRUE(s.desktop.messageBoxButton());
    EXPECT_EQ(s.desktop.messageBoxButton()->name, "nápověda");
}

// The memory on the couch is a picture, not a place and no ending: a hint
// there says how to get back, not nothing.
TEST(EndingScreens, AHintOverTheJokePictureSaysHowBack) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    Ran r = runIn(w, "click přeskoč\nok\nhide bytclear\nshow prasárna\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(w.game.storyOver());
    const std::string line = w.game.strip.hint();
    EXPECT_FALSE(line.empty());
    EXPECT_NE(line.find("Klikni na obrázek"), std::string::npos) << line;
}
