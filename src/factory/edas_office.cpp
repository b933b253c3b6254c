#include "factory/edas_office.h"

#include "core/game.h"

namespace factory {

EdasOffice::EdasOffice(core::Game& game) : Place(game) {
    // Top of the stacking first.
    Edovapracovnaclear.add(modemon);
    Edovapracovnaclear.add(monitoreda);
    Edovapracovnaclear.add(turnoffeda);
    Edovapracovnaclear.add(disketovkaeda);
    Edovapracovnaclear.add(modem);
    Edovapracovnaclear.add(disketovkaedaempty);
    Edovapracovnaclear.add(turnoneda);

    auto& s = g.state;
    auto& items = g.items;

    turnoneda.onClick = [this] {
        monitoreda.show();
        g.narrate(N_("Zapnul jsi stroj."));
        turnoffeda.show();
        turnoneda.hide();
        g.play("compstart.wav");
    };

    turnoffeda.onClick = [this] { switchOff(g, computer(), N_("Vypnul jsi počítač")); };

    disketovkaedaempty.onClick = [this] { g.narrate(N_("obyčejná disketovka")); };

    disketovkaedaempty.onDragDrop = [this](forms::Control& dropped, forms::Point) {
        insertFloppy(g, computer(), dropped, N_("Vložil jsi disketu do disketovky."));
    };

    disketovkaeda.onClick = [this] { ejectFloppy(g, computer(), N_("Vyjmul jsi disketu.")); };

    // The modem works whether the computer is on or off; the cable comes and
    // goes any number of times.
    modem.onClick = [this] { g.narrate(N_("Tak tohle je externí modem - bez kabelu.")); };

    modem.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.kabel) return;
        g.narrate(N_("Zapojil jsi modem, teď můžeš na internet."));
        modemon.show();
        items.kabel.hide();
    };

    modemon.onClick = [this, &items] {
        items.kabel.show();
        modemon.hide();
        g.narrate(N_("vzal sis kabel"));
    };

    // The magazine has the decoder's address; the modem is not checked.
    monitoreda.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.časopis) return;
        g.narrate(N_("Takže si to stáhnul..."));
        s.edacomputerstage = 1;
        items.časopis.hide();
    };

    // Later steps override the earlier texts: the stage decides over the modem.
    monitoreda.onClick = [this, &s] {
        if (!modemon.visible())
            g.narrate(
                N_("Eda má na počítači napsanej PIN ke svý kreditce, jenže zakódovanej, samý klikyháky a nesmyslný "
                "čísla. Rozluštit se dá jedině programem, kterej by sis musel stáhnout z internetu."));
        if (modemon.visible()) g.narrate(N_("Teď jsi připojenej na internet, ale nevíš kde to najít."));
        if (s.edacomputerstage == 2) g.narrate(N_("Na tomhle počítači už je všechno vyřízený."));
        if (s.edacomputerstage == 1) {
            g.narrate(
                N_("K sakru, bohužel ten program nefunguje. Tenhle počítač je na to moc rychlej - zkus to nahrát na "
                "tom svym"));
            if (disketovkaeda.visible()) {
                g.narrate(N_("Nahrál jsi to na disketu."));
                s.programdownloaded = 1;
                s.edacomputerstage = 2;
            }
        }
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    Edovapracovnaclear.add(odejítEdovapracovna);
}

void EdasOffice::connect() {
    core::openDoors(g, {{odejítEdovapracovna, g.corridor.fabrikaclear, Edovapracovnaclear, N_("Vrátil ses na chodbu")}});
}

}  // namespace factory
