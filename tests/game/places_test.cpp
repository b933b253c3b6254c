// Each place owns its doors, and the registry of scenes puts every place in
// the window once, whatever order the places are built in.
#include <set>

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
