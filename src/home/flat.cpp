/*
 * Sets up the flat scene, where clicks narrate and where items come from: the knife, the money in
 * the pillow and the keys. Dropping the knife on the pillow, or the cable on the telephone,
 * changes the room. The cable and dial hotspots ride inside the working telephone's picture. On
 * the map, the flat's hotspot checks the shared money state: either it opens the flat, or it
 * starts the ending when the debt is covered.
 */
#include "home/flat.h"

#include <string>

#include "core/game.h"

namespace home {

namespace {
// The money needed to win, checked each time the player goes home from the map.
constexpr std::int32_t kDebt = 350000;
}

Flat::Flat(core::Game& game) : Place(game) {
    // Top of the stacking first: the dialling box covers the working
    // telephone and the keys while it is open.
    bytclear.add(telefonování);
    bytclear.add(tydlifunon);
    bytclear.add(polštářp);
    bytclear.add(klíče);
    bytclear.add(tydlifun);
    bytclear.add(polštář);
    bytclear.add(podpostelí);
    // These hotspots are inside the working telephone's picture, so they can only be reached while
    // that picture is shown.
    tydlifunon.add(seberkabel);
    tydlifunon.add(použijtelefon);

    auto& s = g.state;
    auto& items = g.items;

    polštář.onClick = [this] { g.narrate(N_("Obyčejnej žlutej polštář. Koupil si ho v bazaru pro teplouše.")); };

    polštář.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        // A drop of anything but the knife does nothing.
        if (&dropped != &items.knife) return;
        g.narrate(N_("Proříznul si svůj oblíbený žlutý polštář a vně našel ukrytých 500Kč"));
        polštářp.show();
        polštář.hide();
        // Money goes up by 500 each time this drop is handled.
        s.money = s.money + 500;
    };

    polštářp.onClick = [this] { g.narrate(N_("Tohle je díra kterou si vyříznul. Už v ní nic není....")); };

    podpostelí.onClick = [this, &s, &items] {
        // The test for 1 must come first: the branch below sets knifefound to 1, and checking it
        // after that branch would tell the "nothing here" line right after the find.
        if (s.knifefound == 1) g.narrate(N_("Ať hledáš jak hledáš, nenacházíš nic než chuchvalce špíny."));
        if (s.knifefound == 0) {
            g.narrate(
                N_("Pod postelí jsi našel nůž. Vůbec netušíš, jak se tam dostal. Asi jsi ho tam zašantročil při "
                "epileptickým záchvatu."));
            items.knife.show();
            s.knifefound = 1;
        }
    };

    klíče.onClick = [this, &items] {
        g.narrate(
            N_("Sebral jsi klíče. Je mezi nima klíč od bytu, klíč od tvojí kanceláře a ještě jeden, co vůbec "
            "nevíš, kam patří."));
        klíče.hide();
        items.keys.show();
    };

    tydlifun.onClick = [this] {
        g.narrate(N_("tohle je tvůj telekomunikační přísroj. Ze záhadných důvodů nefunguje."));
    };

    tydlifun.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        // The cable moves between the strip and the working telephone: this drop hides it, and
        // seberkabel shows it again and hides the telephone.
        if (&dropped != &items.kabel) return;
        g.narrate(N_("Zpravil jsi telefon."));
        tydlifunon.show();
        items.kabel.hide();
    };

    seberkabel.onClick = [this, &items] {
        items.kabel.show();
        g.narrate(N_("Vzal jsi telefonní kabel."));
        tydlifunon.hide();
    };

    použijtelefon.onClick = [this] {
        telefonování.show();
        g.narrate(N_("Nyní můžeš telefonovat."));
    };

    // The two papers in the strip are read, not used.
    items.číslopapírek.onClick = [this, &s] {
        // Reads hangmannumber as it is now. The telephone's OK lowers it after a successful call,
        // and hides this paper at the same time.
        g.narrate(i18n::compose(N_("Na papírku je napsáno telefonní číslo:%s"), std::to_string(s.hangmannumber)));
    };
    items.pinpapír.onClick = [this] {
        g.narrate(N_("S tímto papírkem není třeba manipulovat. Stačí ho mít v inventáři."));
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    bytclear.add(odejdiBYT);
}

void Flat::connect() {
    auto& s = g.state;
    auto& map = g.map;
    map.mapa.add(jdibyt);
    core::openDoors(g, {{odejdiBYT, map.mapa, bytclear}});

    // Home from the map; with the debt in the pocket, the game is won.
    g.platform.leadsTo(jdibyt, bytclear);
    jdibyt.onClick = [this, &s, &map] {
        // The two tests do not overlap: money exactly equal to kDebt wins. When winning, the flat
        // is never shown; the map is swapped straight for the first outro picture.
        if (s.money < kDebt) {
            bytclear.show();
            map.mapa.hide();
            g.narrate(N_("Přišel jsi domů... je tu smrad"));
        }
        if (s.money >= kDebt) {
            map.mapa.hide();
            g.endings.outro1.show();
        }
    };
}

}  // namespace home
