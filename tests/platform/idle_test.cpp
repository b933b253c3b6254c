// An idle game asks the window for nothing: the money tick redraws only when
// the money changed, so a resting game costs no drawing at all.
#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/script.h"

namespace {
struct CountingHost : platform::HeadlessPlatform {
    using HeadlessPlatform::HeadlessPlatform;
    int redraws = 0;
    void invalidate() override { ++redraws; }
};
}  // namespace

TEST(Idle, TheMoneyTickRedrawsOnlyWhenTheMoneyChanges) {
    CountingHost host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 7u};
    game.hra2.show();
    host.advance(100, desktop);  // the first tick shows 400
    ASSERT_EQ(game.strip.prachy.text(), "400");
    host.redraws = 0;
    host.advance(10'000, desktop);
    EXPECT_EQ(host.redraws, 0) << "a hundred ticks with the same money";
    game.state.money += 500;
    host.advance(100, desktop);
    EXPECT_EQ(game.strip.prachy.text(), "900");
    EXPECT_GE(host.redraws, 1);
}
