// Each place owns its doors, and the registry of scenes puts every place in
// the window once, whatever order the places are built in.
#include <map>
#include <set>
#include <string>

#include "session.h"

TEST(Places, EveryWayOnTheLegsLeadsSomewhere) {
    // A place left out of connecting would leave its doors dead: every
    // control with the walking legs is a way somewhere and answers a click.
    Session s;
    int ways = 0;
    for (const forms::Control* c : s.game.hra2.declared()) {
        if (c->pointer != forms::Pointer::Legs) continue;
        ++ways;
        EXPECT_TRUE(c->onClick) << c->name() << " leads nowhere";
    }
    EXPECT_GT(ways, 20);
}

TEST(Places, TheWindowHoldsEveryRegisteredSceneOnce) {
    Session s;
    const auto& top = s.game.hra2.children();
    std::set<const forms::Control*> seen;
    for (const forms::Control* c : top) EXPECT_TRUE(seen.insert(c).second) << c->name() << " is stacked twice";
    ASSERT_EQ(top.size(), s.game.scenes().size() + 2) << "the strip, the scenes, the narration line";
    EXPECT_EQ(top.front(), &s.game.strip.inventory) << "the strip over everything";
    EXPECT_EQ(top.back(), &s.game.text) << "the narration line beneath everything";
    for (std::size_t i = 0; i < s.game.scenes().size(); ++i)
        EXPECT_EQ(top[i + 1], &s.game.scenes()[i].box) << "in the registry's order";
    // Every scene the player walks in has the strip slide in over it.
    for (forms::PictureBox* scene : s.game.walkableScenes()) EXPECT_TRUE(scene->onMouseMove) << scene->name();
}

TEST(Places, EachPlaceBringsItsSoundAndItsWordOnTheMap) {
    // Places declare these in their own files; none may be lost on the way
    // into the window.
    struct Recorder : platform::HeadlessPlatform {
        using HeadlessPlatform::HeadlessPlatform;
        std::map<std::string, std::string> loops;
        void ambience(const forms::Control& place, std::string_view loop) override {
            loops.emplace(place.name(), loop);
        }
    };
    Recorder host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 1u};
    const std::map<std::string, std::string> loops = {
        {"hospodainclear", "ambience-pub.wav"},
        {"lesclear", "ambience-forest.wav"},
        {"fabrikaclear", "ambience-factory.wav"},
        {"tvojepracovnaclear", "ambience-factory.wav"},
        {"Edovapracovnaclear", "ambience-factory.wav"},
    };
    EXPECT_EQ(host.loops, loops);

    std::set<std::string> words;
    for (const forms::Control* c : game.map.mapa.children()) words.insert(c->name());
    const std::set<std::string> expected = {"jdiles", "jdihospoda", "jditrafika", "jdiwc",
                                            "jdifabrika", "jdipark", "jdibyt", "jdinemocnice"};
    EXPECT_EQ(words, expected);
}
