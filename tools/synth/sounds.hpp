// The game's sounds, each made afresh from its seeded noise: six effects and three
// background loops.
#pragma once

#include "dsp.hpp"

namespace synth {

// The effects.
Buffer buy();
Buffer stab();
Buffer door();
Buffer compstart();
Buffer uvod();
Buffer introhit();

// The background loops, longer than they need to be so the ear finds no pattern in their
// birds, glasses and machines; `make_loop` has already run their end into their start.
Buffer pub();
Buffer forest();
Buffer factory();

}  // namespace synth
