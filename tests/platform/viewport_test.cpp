// The window scales the 800 × 600 canvas to any size; a pointer position in
// the window maps back to exactly one logical pixel, so the game behaves the
// same at every scale.
#include <gtest/gtest.h>

#include <vector>

#include "../game/session.h"
#include "platform/viewport.h"

using platform::Viewport;

namespace {
struct Output {
    int w, h;
    int x, y, cw, ch;  // the canvas expected on it
};
// A window at 1×, 2× and 3×, fullscreen on 1080p (bars left and right),
// a tall window (bars above and below) and an odd size.
const Output kOutputs[] = {
    {800, 600, 0, 0, 800, 600},       {1600, 1200, 0, 0, 1600, 1200}, {2400, 1800, 0, 0, 2400, 1800},
    {1920, 1080, 240, 0, 1440, 1080}, {800, 1000, 0, 200, 800, 600},  {1366, 768, 171, 0, 1024, 768},
};

// Every output row whose pixels map to logical row `row` (in column x).
std::vector<int> outputRows(const Viewport& v, int row) {
    std::vector<int> rows;
    for (int y = v.y(); y < v.y() + v.h(); ++y)
        if (v.toLogical(v.x() + v.w() / 2, y).y == row) rows.push_back(y);
    return rows;
}

// The output pixel at the middle of a logical point given in twips.
std::pair<int, int> outputPoint(const Viewport& v, forms::Point twips) {
    double lx = twips.x / 15.0 + 0.5, ly = twips.y / 15.0 + 0.5;
    return {v.x() + static_cast<int>(lx * v.w() / 800), v.y() + static_cast<int>(ly * v.h() / 600)};
}
}  // namespace

TEST(Viewport, TheCanvasFillsTheOutputWithItsAspectKeptAndMapsBackExactly) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
        Viewport v = Viewport::fit(o.w, o.h, 800, 600);
        EXPECT_EQ(v.x(), o.x);
        EXPECT_EQ(v.y(), o.y);
        EXPECT_EQ(v.w(), o.cw);
        EXPECT_EQ(v.h(), o.ch);
        // The canvas's corners, and the bars beside it outside every logical pixel.
        EXPECT_EQ(v.toLogical(o.x, o.y), (forms::Point{0, 0}));
        EXPECT_EQ(v.toLogical(o.x + o.cw - 1, o.y + o.ch - 1), (forms::Point{799, 599}));
        if (o.x > 0) EXPECT_LT(v.toLogical(o.x - 1, o.y).x, 0);
        if (o.y > 0) EXPECT_LT(v.toLogical(o.x, o.y - 1).y, 0);
        // Every logical pixel is hit by at least one output pixel, in order.
        int last = -1;
        for (int x = o.x; x < o.x + o.cw; ++x) {
            int lx = v.toLogical(x, o.y).x;
            EXPECT_TRUE(lx == last || lx == last + 1) << "at output column " << x;
            last = lx;
        }
        EXPECT_EQ(last, 799);
    }
    // At a whole-number scale every logical pixel is exactly k × k output pixels.
    Viewport two = Viewport::fit(1600, 1200, 800, 600);
    EXPECT_EQ(two.scale(), 2.0f);
    EXPECT_EQ(two.toTwips(15, 16), (forms::Point{7 * 15, 8 * 15}));
}

TEST(Viewport, TheWindowOpensAtTheLargestWholeScaleThatFits) {
    // Usable areas: 1080p, 1440p and 4K with a panel, and a small screen.
    EXPECT_EQ(Viewport::wholeScale(1920, 1050, 800, 600), 1);
    EXPECT_EQ(Viewport::wholeScale(2560, 1400, 800, 600), 2);
    EXPECT_EQ(Viewport::wholeScale(3840, 2120, 800, 600), 3);
    EXPECT_EQ(Viewport::wholeScale(1024, 560, 800, 600), 1) << "never below 1×";
}

TEST(Viewport, TheStripsHoverRowsHoldAtEveryScale) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
        Viewport v = Viewport::fit(o.w, o.h, 800, 600);
        Session s;
        auto& strip = s.game.strip.inventory;
        int x = v.x() + v.w() / 2;
        // Over the flat's own background in that column, the strip obeys rows 7/8 and 79/80.
        ASSERT_EQ(forms::Desktop::hitTest(s.game.hra2, v.toTwips(x, outputRows(v, 8)[0])), &s.game.flat.bytclear);
        // Each time from the middle of the scene, so that every output row is a new position.
        auto from = [&](bool stripShown, int y) {
            strip.setVisible(stripShown);
            s.desktop.mouseMove(v.toTwips(x, outputRows(v, 40)[0]));
            s.desktop.mouseMove(v.toTwips(x, y));
            return strip.visible();
        };
        for (int y : outputRows(v, 8)) EXPECT_FALSE(from(false, y)) << "row 8 at output row " << y;
        for (int y : outputRows(v, 7)) EXPECT_TRUE(from(false, y)) << "row 7 at output row " << y;
        for (int y : outputRows(v, 79)) EXPECT_TRUE(from(true, y)) << "row 79 at output row " << y;
        for (int y : outputRows(v, 80)) EXPECT_FALSE(from(true, y)) << "row 80 at output row " << y;
    }
}

TEST(Viewport, AnItemDraggedInTheWindowLandsWhereItIsDroppedAtEveryScale) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
        Viewport v = Viewport::fit(o.w, o.h, 800, 600);
        Session s;
        s.after("click podpostelí");
        auto move = [&](std::pair<int, int> p) { s.desktop.mouseMove(v.toTwips(p.first, p.second)); };
        // The hand brings the strip down at the top edge, then drags the knife onto the pillow.
        move({v.x() + v.w() / 2, v.y()});
        ASSERT_TRUE(s.game.strip.inventory.visible());
        forms::Control& knife = *s.desktop.find("knife");
        forms::Rect r = knife.rectOnForm();
        auto from = outputPoint(v, {r.left + r.width / 2, r.top + r.height / 2});
        move(from);
        s.desktop.mouseDown(forms::MouseButton::Left, v.toTwips(from.first, from.second));
        ASSERT_EQ(s.desktop.dragged(), &knife);
        forms::Rect p = s.desktop.find("polštář")->rectOnForm();
        auto to = outputPoint(v, {p.left + p.width / 2, p.top + p.height / 2});
        move(to);
        s.desktop.mouseUp(forms::MouseButton::Left, v.toTwips(to.first, to.second));
        EXPECT_EQ(s.after("wait 100")["narration"], "Proříznul si svůj oblíbený žlutý polštář a vně našel ukrytých 500Kč");
    }
}
