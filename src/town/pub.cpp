#include "town/pub.h"

#include "core/game.h"
#include "town/shelf.h"

namespace town {

Pub::Pub(core::Game& game) : g(game) {
    // Top of the stacking first; the hotspots lie beneath every picture anyway.
    hospodaclear.add(chlappředhospodou);
    hospodaclear.add(cedule);
    hospodainclear.add(barmandeath);
    hospodainclear.add(šotek);
    hospodainclear.add(kuprum);
    hospodainclear.add(kupokena);
    hospodainclear.add(kuplíh);
    hospodainclear.add(barman);
    wireShelf();

    auto& s = g.state;
    auto& items = g.items;

    cedule.onClick = [this] {
        g.narrate(
            "Na ceduli stojí „U Zlatého Mloka“. Pitomější jméno pro hospodu snad neexistuje. Teda kromě "
            "„U Tří Zpocenejch Jezevců“ za nádražím.");
    };

    chlappředhospodou.onClick = [this] { g.narrate("Vypadá tak nějak podivně..."); };

    chlappředhospodou.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.obálka) {
            g.narrate(
                "Podal jsi chlapíkovi obálku. Poděkoval, vysolil 40 000 Kč a rozplynul se, doslova. Zbyl po něm "
                "jen štiplavej smrad, co tu bude viset roky.");
            s.money = s.money + 40000;
            chlappředhospodou.hide();
            items.obálka.hide();
        }
        if (&dropped == &items.knife) g.narrate("To není moudré!");
    };

    barman.onClick = [this] {
        g.narrate(
            "Zeptal ses dredaře, jak jdou kšefty. Prej nic moc: nějakej tlustej pracháč chce hospodu koupit a "
            "přestavět na hernu. Teď je zrovna na dovolený na Kubě, předtím objel Rusko a Německo.");
    };

    // The pub is full of regulars: this killing always has witnesses.
    barman.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.knife) {
            g.narrate(
                "Vrazil jsi hospodskýmu nůž do zad a je po něm. Jak se ti to povedlo, když stál čelem k tobě, "
                "nevíš. Každopádně v hospodě narvaný štamgastama to byl fakt debilní nápad.");
            barman.hide();
            barmandeath.show();
            s.witnessescaped = 1;
            g.play("stab.wav");
            items.knife.hide();
        }
    };

    barmandeath.onClick = [this] { g.narrate("Je rozvalenej přes pult s nožem v zádech - idyla."); };

    šotek.onClick = [this] { g.narrate("To je šotek!"); };

    // The goblin takes only the spirit, and stays.
    šotek.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.líh) {
            g.narrate(
                "Šotek: Buď zdráv, smrtelníku! Chichichi! Chichichi! Za ten líh ti prozradím heslo. Heslo k "
                "trezoru je pernikovahvezda. A teď sbohem!");
            items.líh.hide();
        }
    };
}

void Pub::wireShelf() {
    // No flags: a bottle once bought, or taken from a dead barman, is simply gone from the shelf.
    auto& items = g.items;
    town::stock(g, {.seller = barman, .shelf = kuprum, .item = items.rum, .price = 100,
                    .purchaseLine = N_("Koupil sis rumíček za kilíčko."), .takeLine = N_("Vzal sis rum")});
    town::stock(g, {.seller = barman, .shelf = kupokena, .item = items.okena, .price = 50,
                    .purchaseLine = N_("Nakoupil jsi iron, neboli oknočistič. Je dobrý s kolou (kofolou)."),
                    .takeLine = N_("Vzal sis iron")});
    town::stock(g, {.seller = barman, .shelf = kuplíh, .item = items.líh, .price = 70,
                    .purchaseLine = N_("Koupil sis technický líh (skwostně po něm pálí žáha)."),
                    .takeLine = N_("Vzal sis líh")});
}

}  // namespace town
