#pragma once
// A game pad's stick and a touch screen, as the window feeds them to the
// toolkit: the same pointer, clicks and drags a mouse makes, so the game
// never knows which hand played. No SDL here, so the tests drive them too.
#include <cstdint>

#include "forms/desktop.h"

namespace platform {

// The left stick moves the pointer smoothly, faster the further it is pushed
// and the longer it is held.
class Stick {
public:
    static constexpr double kDeadZone = 0.2;       // a worn stick rests off centre
    static constexpr double kSlowest = 0.12;       // pixels a millisecond, fully pushed at first
    static constexpr double kFastest = 0.9;        // after kAccelerationMs of holding
    static constexpr double kAccelerationMs = 1000;

    // An axis's position, −1 to 1 (SDL's −32768 to 32767 scaled).
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    bool pushed() const;
    // Moves the desktop's pointer for `ms` milliseconds of the stick held as it is.
    void step(forms::Desktop& desktop, std::uint64_t ms);

private:
    double x_ = 0, y_ = 0;
    double heldMs_ = 0;
    double carryX_ = 0, carryY_ = 0;  // pixels not moved yet
};

// A finger: a tap clicks; a press on an item that moves drags it and one that
// stays picks it up; the first touch of a thing with a tool-tip only shows
// the tip (there is no hover on glass), the second touch clicks it.
class Touch {
public:
    explicit Touch(forms::Desktop& desktop) : desktop_(desktop) {}
    void down(forms::Point p);  // twips on the front window
    void move(forms::Point p);
    void up(forms::Point p);

private:
    forms::Desktop& desktop_;
    const forms::Control* tipShown_ = nullptr;
    bool pressed_ = false;
};

}  // namespace platform
