#include "factory/corridor.h"

#include "core/game.h"

namespace factory {

Corridor::Corridor(core::Game& game) : Place(game) {
    fabrikaclear.add(šéf);
    fabrikaclear.add(dveřeeda);
    fabrikaclear.add(dveřety);

    auto& s = g.state;
    auto& items = g.items;

    šéf.onClick = [this] { g.narrate(N_("Jentak stojí na chodbě, vypadá podrážděně.")); };

    // The knife does not hurt him; the cigarettes send him to his office for
    // good, and the shop restocks them on the next visit.
    šéf.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.knife)
            g.narrate(
                N_("Bodnul si ho do břicha, ale ani to necejtil. Tohohle parchanta vodrovnáš jedině bouchačkou."));
        if (&dropped == &items.cigarety) {
            g.narrate(
                N_("Šéf: Jsem opravdu potěšen, Zděnku! (jakmile to dořekl, vrazil si cígo do držky a odporoučel se "
                "do kanclu)"));
            šéf.hide();
            s.cigarettesbought = 0;
            items.cigarety.hide();
        }
    };

    dveřety.onClick = [this] { g.narrate(N_("Máš zamčeno.")); };

    // The keys stay with the hero: they open the craft's keyhole later.
    dveřety.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.keys) return;
        g.narrate(N_("Odemknul sis pracovnu"));
        dveřety.hide();
        g.play("door.wav");
    };

    // Eda's lock is easy; the trouble is the boss watching.
    dveřeeda.onClick = [this] {
        if (šéf.visible())
            g.narrate(
                N_("Se zámkem od Edovy pracovny by sis poradil, ale stojí tu šéf, takže by z toho byl průser."));
        if (!šéf.visible()) {
            g.narrate(N_("Hravě si otevřel dveře Edovy pracovny"));
            dveřeeda.hide();
            g.play("door.wav");
        }
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    fabrikaclear.add(odejdifabrika);
    fabrikaclear.add(jditvojepracovna);
    fabrikaclear.add(jdiedovapracovna);
}

void Corridor::connect() {
    auto& map = g.map;
    map.mapa.add(jdifabrika);
    core::openDoors(g, {
        {jdifabrika, fabrikaclear, map.mapa, N_("Přišel jsi na chodbu")},
        {jditvojepracovna, g.ownOffice.tvojepracovnaclear, fabrikaclear,
         N_("Vešel jsi do svojí pracovny, je tu cítit zatuchlina.")},
        {jdiedovapracovna, g.edasOffice.Edovapracovnaclear, fabrikaclear,
         N_("Vstoupil jsi do Edovy pracovny, voní to tu. Kancelář vypadá udržovaně.")},
        {odejdifabrika, map.mapa, fabrikaclear},
    });
}

}  // namespace factory
