#include "factory/own_office.h"

#include "core/game.h"

namespace factory {

OwnOffice::OwnOffice(core::Game& game) : Place(game) {
    // Top of the stacking first.
    tvojepracovnaclear.add(seberdisketu);
    tvojepracovnaclear.add(monitorty);
    tvojepracovnaclear.add(disketovkaty);
    tvojepracovnaclear.add(turnoffty);
    tvojepracovnaclear.add(disketovkatyempty);
    tvojepracovnaclear.add(turnonty);
    tvojepracovnaclear.add(obraz);

    auto& s = g.state;
    auto& items = g.items;

    obraz.onClick = [this] { g.narrate(N_("Toto je obraz tvé drahé matky, je jí asi 207")); };

    seberdisketu.onClick = [this, &items] {
        seberdisketu.hide();
        items.disketa.show();
        g.narrate(N_("Chopil ses diskety."));
    };

    // The old machine starts silently, and slowly.
    turnonty.onClick = [this] {
        monitorty.show();
        g.narrate(N_("zapnul jsi počítač... po pěti dnech naběhl"));
        turnoffty.show();
        turnonty.hide();
    };

    turnoffty.onClick = [this] { switchOff(g, computer(), N_("Mašina je vypnuta")); };

    disketovkatyempty.onClick = [this] { g.narrate(N_("Tak sem se strká........ehm... disketa")); };

    disketovkatyempty.onDragDrop = [this](forms::Control& dropped, forms::Point) {
        insertFloppy(g, computer(), dropped, N_("Narval jsi disketu do disketovky."));
    };

    disketovkaty.onClick = [this] { ejectFloppy(g, computer(), N_("Vyndal jsi disketu.")); };

    // Only the old machine runs the decoder; the floppy does not survive it.
    monitorty.onClick = [this, &s, &items] {
        g.narrate(N_("Na tvém počítači není potřeba nic dělat"));
        if (disketovkaty.visible()) {
            if (s.programdownloaded == 0) g.narrate(N_("Disketa je prázdná"));
            if (s.programdownloaded == 1) {
                g.narrate(N_("Rozluštil jsi Edův pin"));
                items.pinpapír.show();
                s.pindecoded = 1;
                disketovkaty.hide();
            }
        }
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    tvojepracovnaclear.add(odejdiTvojepracovna);
}

void OwnOffice::connect() {
    core::openDoors(g, {{odejdiTvojepracovna, g.corridor.fabrikaclear, tvojepracovnaclear, N_("Vrátil ses na chodbu")}});
}

}  // namespace factory
