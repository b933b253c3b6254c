#pragma once
// What the two office computers share: switching off ejects the floppy into
// the strip, and the drive takes the floppy only while its computer runs.
// A computer is on exactly while its screen is shown; a floppy is inside
// exactly while the drive's floppy picture is shown.
#include "forms/control.h"

namespace core {
class Game;
}

namespace factory {

struct Computer {
    forms::Control& screen;
    forms::Control& turnon;
    forms::Control& turnoff;
    forms::Control& drive;  // the floppy inside
    forms::Control& empty;  // the empty drive
};

// The switch-off click; `switchedOff` is what the player reads.
void switchOff(core::Game& g, const Computer& c, const char* switchedOff);
// The drop of the floppy on the empty drive; `inserted` is what the player reads.
void insertFloppy(core::Game& g, const Computer& c, forms::Control& dropped, const char* inserted);
// The click on the floppy in the drive, which ejects it without any test.
void ejectFloppy(core::Game& g, const Computer& c, const char* ejected);

}  // namespace factory
