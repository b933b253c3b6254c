#include "factory/computer.h"

#include "core/game.h"

namespace factory {

void switchOff(core::Game& g, const Computer& c, const char* switchedOff) {
    c.screen.hide();
    g.narrate(switchedOff);
    c.turnoff.hide();
    c.turnon.show();
    // The three steps all still see the floppy inside.
    if (c.drive.visible()) g.items.disketa.show();
    if (c.drive.visible()) c.empty.show();
    if (c.drive.visible()) c.drive.hide();
}

void insertFloppy(core::Game& g, const Computer& c, forms::Control& dropped, const char* inserted) {
    const bool floppy = &dropped == &g.items.disketa;
    if (floppy && c.screen.visible()) g.narrate(inserted);
    if (floppy && c.screen.visible()) c.drive.show();
    if (floppy && c.screen.visible()) c.empty.hide();
    if (floppy && c.screen.visible()) g.items.disketa.hide();
    if (floppy && !c.screen.visible()) g.narrate("Nejdřív musíš zapnout počítač.");
}

void ejectFloppy(core::Game& g, const Computer& c, const char* ejected) {
    g.narrate(ejected);
    c.drive.hide();
    c.empty.show();
    g.items.disketa.show();
}

}  // namespace factory
