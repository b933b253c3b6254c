/*
 * Answers the keyboard-focus questions by geometry alone. reactsToClick filters controls by their
 * handlers, and reachablePoint scans whole pixels through Desktop::hitTest for a spot where the
 * control lies on top. focusable keeps the declared controls that pass both tests, sorted top then
 * left, and neighbour scores that list against a starting rectangle to pick the next control in a
 * direction. Nothing here holds state: each call re-runs the hit-test over the form as it stands
 * now.
 */
#include "forms/focus.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "forms/desktop.h"

namespace forms {

bool reactsToClick(const Control& c) {
    // The form itself is excluded, although hitTest returns it over its own background.
    if (!c.tabStop || !c.hittable() || c.kind() == Control::Kind::Form) return false;
    return c.onClick || c.onDragDrop || c.draggable || c.kind() == Control::Kind::TextBox;
}

std::optional<Point> reachablePoint(Form& form, const Control& c) {
    if (!c.shown() || c.form() != &form) return std::nullopt;
    const Rect r = c.rectOnForm();
    // x0 and y0 round the control's corner up to its first whole pixel, and x1 and y1 lie one past
    // its last whole pixel, both clipped to the form. For left 20 and width 40 twips, x0 =
    // toPixels(34) = 2 and x1 = toPixels(59) + 1 = 4, so pixels 2 and 3 (30 and 45 twips) are
    // tried, both inside 20..59.
    const int x0 = std::max(0, toPixels(r.left + kTwipsPerPixel - 1)), y0 = std::max(0, toPixels(r.top + kTwipsPerPixel - 1));
    const int x1 = std::min(toPixels(form.rect().width), toPixels(r.left + r.width - 1) + 1);
    const int y1 = std::min(toPixels(form.rect().height), toPixels(r.top + r.height - 1) + 1);
    auto hits = [&](int x, int y) { return Desktop::hitTest(form, {toTwips(x), toTwips(y)}) == &c; };
    // A control narrower than one whole pixel, or lying wholly off the form, leaves an empty
    // range.
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The centre is tried first, so a fully visible control gets its middle. The step-1 pass also
    // rescans the points the coarse pass already tried.
    if (hits(cx, cy)) return Point{toTwips(cx), toTwips(cy)};
    // A coarse search first: most controls are covered only in part.
    for (int step : {4, 1})
        for (int y = y0; y < y1; y += step)
            for (int x = x0; x < x1; x += step)
                if (hits(x, y)) return Point{toTwips(x), toTwips(y)};
    return std::nullopt;
}

namespace {
// Screen order compares by top, then by left. Equal positions compare as neither before the other.
bool before(const Control* a, const Control* b) {
    const Rect ra = a->rectOnForm(), rb = b->rectOnForm();
    if (ra.top != rb.top) return ra.top < rb.top;
    return ra.left < rb.left;
}

Point centre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// How far apart two ranges lie: zero when they overlap.
int gap(int a0, int a1, int b0, int b1) { return std::max({0, b0 - a1, a0 - b1}); }
}  // namespace

std::vector<Control*> focusable(Form& form) {
    std::vector<Control*> out;
    for (Control* c : form.declared())
        if (reactsToClick(*c) && c->shown() && reachablePoint(form, *c)) out.push_back(c);
    // stable_sort keeps the declaration order among controls with the same top-left corner.
    std::stable_sort(out.begin(), out.end(), before);
    return out;
}

Control* neighbour(Form& form, std::optional<Rect> from, Direction d, const Control* skip) {
    return neighbour(focusable(form), from, d, skip);
}

Control* neighbour(const std::vector<Control*>& list, std::optional<Rect> from, Direction d, const Control* skip) {
    // Without a starting rectangle there is no direction to measure, so the first control in the
    // list other than skip is taken.
    if (!from) {
        for (Control* c : list)
            if (c != skip) return c;
        return nullptr;
    }
    const Point o = centre(*from);
    Control* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (Control* c : list) {  // in screen order, so the earlier wins a tie
        if (c == skip) continue;
        const Rect r = c->rectOnForm();
        const Point p = centre(r);
        long long along = 0, across = 0;
        switch (d) {
            case Direction::Left: along = o.x - p.x; break;
            case Direction::Right: along = p.x - o.x; break;
            case Direction::Up: along = o.y - p.y; break;
            case Direction::Down: along = p.y - o.y; break;
        }
        // Only a control whose centre lies strictly beyond the origin's centre that way counts.
        // One centred on the same line is passed over.
        if (along <= 0) continue;
        const bool horizontal = d == Direction::Left || d == Direction::Right;
        across = horizontal ? gap(from->top, from->top + from->height, r.top, r.top + r.height)
                            : gap(from->left, from->left + from->width, r.left, r.left + r.width);
        // The sideways gap between the edges costs double. Moving Right from a centre at x 100, a
        // control at x 400 overlapping the origin's rows scores 300. One at x 200 whose rows lie
        // 150 twips away scores 100 + 300 = 400, so the farther, aligned control wins.
        const long long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

}  // namespace forms
