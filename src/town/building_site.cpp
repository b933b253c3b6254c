#include "town/building_site.h"

#include "core/game.h"

namespace town {

BuildingSite::BuildingSite(core::Game& game) : Place(game) {
    nemocniceCLEAR.add(promluvchlapnemocnice);
    auto& s = g.state;
    auto& items = g.items;

    // One line per click: the stage moves on only in the very last step.
    promluvchlapnemocnice.onClick = [this, &s] {
        if (s.hospitalmanstage == 2) g.narrate(N_("Chlap: Díky mladej, už nic nepotřebuju"));
        if (s.hospitalmanstage == 1) g.narrate(N_("Chlap: Už máš ty cíga, mladej?"));
        if (s.hospitalmanstage == 0) {
            g.narrate(
                N_("Chlap: Nazdar mladej! Hele, zrovna máme přestávku... skoč mi pro cíga do trafiky! (říká ti kde "
                "je trafika)"));
            g.tobacconist.jditrafika.show();
            s.hospitalmanstage = 1;
        }
    };

    // He takes every pack he is given, whatever the stage, and pays each in
    // acetone; the tobacconist restocks for the next one.
    promluvchlapnemocnice.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.cigarety) {
            g.narrate(
                N_("Chlap: Díky, mladej, ty se budou hodit! A jestli seš z těch, co si rádi čuchnou, tady máš "
                "aceton."));
            items.aceton.show();
            s.cigarettesbought = 0;
            s.hospitalmanstage = 2;
            items.cigarety.hide();
        }
        if (&dropped == &items.knife) {
            g.narrate(
                N_("Sotva jsi vytáhl nůž, chlap ti ho vyrval z ruky, rozsekal tě sekerou na kousky a zamíchal do "
                "malty. Tvoje ostatky jsou teď pevnou součástí nově stavěné nemocnice."));
            g.endings.mrtev.show();
            nemocniceCLEAR.hide();
        }
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    nemocniceCLEAR.add(odejdiNemocnice);
}

void BuildingSite::connect() {
    auto& map = g.map;
    map.mapa.add(jdinemocnice);
    core::openDoors(g, {
        {jdinemocnice, nemocniceCLEAR, map.mapa,
         N_("Nemocnice se teprve staví, takže stojíš na staveništi. Před tebou je zeď a u ní obrovskej "
         "chlupatej chlap.")},
        {odejdiNemocnice, map.mapa, nemocniceCLEAR},
    });
}

}  // namespace town
