#pragma once
// What the game needs from the machine beyond the toolkit's host: sounds and
// the time of day. The game sees only this interface, never SDL.
#include <string_view>

#include "forms/desktop.h"

namespace platform {

class Platform : public forms::Host {
public:
    // Plays a wave file by bare name without waiting; a new sound cuts off
    // the one playing; a missing file plays the built-in default sound.
    virtual void playSound(std::string_view name) = 0;
    // Seconds since local midnight, with their fraction: the machine's
    // clock on every platform.
    double secondsSinceMidnight() const;
    // While `place` is shown, the wave file `loop` plays quietly over and over
    // beneath the sounds; the mute silences it too. A platform without sound
    // ignores it.
    virtual void ambience(const forms::Control& place, std::string_view loop) {
        (void)place;
        (void)loop;
    }
    // A hint: a click on `hotspot` may show `place`. While the hotspot can be
    // clicked, the window prepares the place's pictures in the background.
    virtual void leadsTo(const forms::Control& hotspot, const forms::Control& place) {
        (void)hotspot;
        (void)place;
    }
};

}  // namespace platform
