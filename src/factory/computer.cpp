/*
 * Floppy and power handling shared by both office computers, working on the five controls a
 * Computer bundles. Switching off shows the floppy item again if one was inside; insertFloppy
 * takes only that item, and only while the screen shows.
 */
#include "factory/computer.h"

#include "core/game.h"

namespace factory {

void switchOff(core::Game& g, const Computer& c, const char* switchedOff) {
    c.screen.hide();
    g.narrate(switchedOff);
    c.turnoff.hide();
    c.turnon.show();
    if (c.drive.visible()) {
        g.items.disketa.show();
        c.empty.show();
        c.drive.hide();
    }
}

void insertFloppy(core::Game& g, const Computer& c, forms::Control& dropped, const char* inserted) {
    if (&dropped != &g.items.disketa) return;
    if (c.screen.visible()) {
        g.narrate(inserted);
        c.drive.show();
        c.empty.hide();
        g.items.disketa.hide();
    }
    // Checked again after the insert, but inserting never hides the screen, so a running computer
    // gets only the inserted text.
    if (!c.screen.visible()) g.narrate(N_("Nejdřív musíš zapnout počítač."));
}

void ejectFloppy(core::Game& g, const Computer& c, const char* ejected) {
    g.narrate(ejected);
    c.drive.hide();
    c.empty.show();
    g.items.disketa.show();
}

}  // namespace factory
