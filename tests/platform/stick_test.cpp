// The game pad's stick moves the pointer: not at all inside the dead zone,
// faster the further it is pushed and the longer it is held, never off the window.
#include <gtest/gtest.h>

#include "forms/desktop.h"
#include "platform/hands.h"

namespace {
class Clockless : public forms::Host {
public:
    std::uint64_t now() override { return 0; }
    void runModal(const std::function<bool()>&) override {}
    void invalidate() override {}
};

struct Pad : ::testing::Test {
    Clockless host;
    forms::Desktop desktop{host};
    forms::Form form{"f", 12000, 9000, "test"};
    void SetUp() override {
        desktop.addForm(form);
        form.show();
    }
    // Pixels the pointer moved right in `ms` with the stick at `x`.
    int moved(double x, int ms, int steps = 1) {
        platform::Stick stick;
        stick.setX(x);
        desktop.mouseMove({forms::toTwips(400), forms::toTwips(300)});
        for (int i = 0; i < steps; ++i) stick.step(desktop, static_cast<std::uint64_t>(ms / steps));
        return forms::toPixels(desktop.mousePosition().x) - 400;
    }
};

TEST_F(Pad, TheStickMovesThePointerSmoothlyWithAcceleration) {
    EXPECT_EQ(moved(0.15, 500, 30), 0) << "a worn stick's rest does not move it";
    const int half = moved(0.6, 300, 18), full = moved(1.0, 300, 18);
    EXPECT_GT(half, 0);
    EXPECT_GT(full, half) << "further pushed, faster";
    // Held for a second and a half: the second half second covers more than the first.
    platform::Stick stick;
    stick.setX(1.0);
    desktop.mouseMove({forms::toTwips(400), forms::toTwips(300)});
    for (int i = 0; i < 30; ++i) stick.step(desktop, 16);
    const int early = forms::toPixels(desktop.mousePosition().x);
    desktop.mouseMove({0, forms::toTwips(300)});
    for (int i = 0; i < 30; ++i) stick.step(desktop, 16);
    const int late = forms::toPixels(desktop.mousePosition().x);
    EXPECT_GT(late, early - 400) << "held longer, faster";
    EXPECT_EQ(moved(-1.0, 5000, 300), -400) << "stops at the window's left edge";
}
}  // namespace
