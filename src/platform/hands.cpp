/*
 * Turns a game pad's stick and a touch screen into the desktop's pointer moves, presses and
 * releases. Stick keeps its axis values, how long it has been pushed and the fractions of a pixel
 * not yet moved; step is called with the elapsed time and moves the pointer in whole pixels. Touch
 * remembers the last control touched, so the first tap on a control with a tool-tip only focuses
 * it, and it remembers whether down pressed, so up releases only what was pressed.
 */
#include "platform/hands.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

bool Stick::pushed() const { return std::hypot(x_, y_) > kDeadZone; }

void Stick::step(forms::Desktop& desktop, std::uint64_t ms) {
    if (!pushed()) {
        heldMs_ = 0;
        carryX_ = carryY_ = 0;
        return;
    }
    heldMs_ += static_cast<double>(ms);
    // Beyond the dead zone the push counts from nothing, squared for fine aim.
    const double push = std::min(1.0, (std::hypot(x_, y_) - kDeadZone) / (1 - kDeadZone));
    // For example, fully pushed after 500 ms held gives (0.12 + 0.78 × 0.5) × 1 = 0.51 pixels a
    // millisecond, which is 8.16 pixels over 16 ms. Pushed only to 0.6, the push is 0.5, so the
    // speed is a quarter of that.
    const double speed = (kSlowest + (kFastest - kSlowest) * std::min(1.0, heldMs_ / kAccelerationMs)) * push * push;
    const double length = std::hypot(x_, y_);
    carryX_ += x_ / length * speed * static_cast<double>(ms);
    carryY_ += y_ / length * speed * static_cast<double>(ms);
    // Only whole pixels move and the rest stays in the carry, so a slow push still moves the
    // pointer over several steps.
    const int dx = static_cast<int>(carryX_), dy = static_cast<int>(carryY_);
    if (dx == 0 && dy == 0) return;
    carryX_ -= dx;
    carryY_ -= dy;
    forms::Form* form = desktop.front();
    if (!form) return;
    forms::Point at = desktop.mousePosition();
    // A pointer that has not been anywhere yet starts in the middle.
    if (at.x < 0 || at.y < 0) at = {form->rect().width / 2, form->rect().height / 2};
    const int w = forms::toPixels(form->rect().width) - 1, h = forms::toPixels(form->rect().height) - 1;
    desktop.mouseMove({forms::toTwips(std::clamp(forms::toPixels(at.x) + dx, 0, w)),
                       forms::toTwips(std::clamp(forms::toPixels(at.y) + dy, 0, h))});
}

void Touch::down(forms::Point p) {
    desktop_.mouseMove(p);
    forms::Control* under = desktop_.hovered();
    const bool firstTouch = under && under != tipShown_ && !under->tooltip.empty() && !under->draggable &&
                            !desktop_.held() && !desktop_.modal();
    // The tip target is updated on every touch, so a second touch on the same thing goes on to
    // click it.
    tipShown_ = under;
    if (firstTouch) {
        // Shown as the keyboard's focus shows it: outlined, with its tip.
        desktop_.focusOn(*under);
        // Returning here leaves pressed_ false, so the matching up sends nothing.
        return;
    }
    pressed_ = true;
    desktop_.mouseDown(forms::MouseButton::Left, p);
}

void Touch::move(forms::Point p) { desktop_.mouseMove(p); }

void Touch::up(forms::Point p) {
    if (!std::exchange(pressed_, false)) return;
    desktop_.mouseUp(forms::MouseButton::Left, p, true);
}

}  // namespace platform
