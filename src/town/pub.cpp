/*
 * Sets up the street before the pub and the bar room, wires their clicks and drops, and stocks the
 * barman's shelf. The handlers share g.state with other places: shirtdirty, set in the park,
 * decides at the door whether the player gets in, and witnessescaped, set here by killing the
 * barman, turns the way out into an arrest ending. connect() puts the pub on the map and links the
 * ordinary doors through openDoors, while the two guarded doors get handlers of their own that
 * check those flags.
 */
#include "town/pub.h"

#include "core/game.h"
#include "town/shelf.h"

namespace town {

Pub::Pub(core::Game& game) : Place(game) {
    // Top of the stacking first; the hotspots lie beneath every picture anyway.
    hospodaclear.add(chlappředhospodou);
    hospodaclear.add(cedule);
    hospodainclear.add(barmandeath);
    hospodainclear.add(šotek);
    hospodainclear.add(kuprum);
    hospodainclear.add(kupokena);
    hospodainclear.add(kuplíh);
    hospodainclear.add(barman);
    // The shelf pictures are already in the bar room when their goods are stocked.
    wireShelf();

    auto& s = g.state;
    auto& items = g.items;

    cedule.onClick = [this] {
        g.narrate(
            N_("Na ceduli stojí „U Zlatého Mloka“. Pitomější jméno pro hospodu snad neexistuje. Teda kromě "
            "„U Tří Zpocenejch Jezevců“ za nádražím."));
    };

    chlappředhospodou.onClick = [this] { g.narrate(N_("Vypadá tak nějak podivně...")); };

    chlappředhospodou.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.obálka) {
            g.narrate(
                N_("Podal jsi chlapíkovi obálku. Poděkoval, vysolil 40 000 Kč a rozplynul se, doslova. Zbyl po něm "
                "jen štiplavej smrad, co tu bude viset roky."));
            // The man and the envelope are both hidden afterwards, so this pays once.
            s.money = s.money + 40000;
            chlappředhospodou.hide();
            items.obálka.hide();
        }
        if (&dropped == &items.knife) g.narrate(N_("To není moudré!"));
    };

    barman.onClick = [this] {
        g.narrate(
            N_("Zeptal ses dredaře, jak jdou kšefty. Prej nic moc: nějakej tlustej pracháč chce hospodu koupit a "
            "přestavět na hernu. Teď je zrovna na dovolený na Kubě, předtím objel Rusko a Německo."));
    };

    // The pub is full of regulars: this killing always has witnesses.
    barman.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        // Anything but the knife falls through without a word.
        if (&dropped != &items.knife) return;
        g.narrate(
            N_("Vrazil jsi hospodskýmu nůž do zad a je po něm. Jak se ti to povedlo, když stál čelem k tobě, "
            "nevíš. Každopádně v hospodě narvaný štamgastama to byl fakt debilní nápad."));
        // The hotspot goes and the body picture takes its place, so later clicks at the bar reach
        // barmandeath.
        barman.hide();
        barmandeath.show();
        // Read by the bar room's exit in connect(): from here on, leaving ends the game.
        s.witnessescaped = 1;
        g.play("stab.wav");
        items.knife.hide();
    };

    barmandeath.onClick = [this] { g.narrate(N_("Je rozvalenej přes pult s nožem v zádech - idyla.")); };

    šotek.onClick = [this] { g.narrate(N_("To je šotek!")); };

    // The goblin takes only the spirit, and stays.
    šotek.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        // The goblin stays shown; with the spirit hidden the trade cannot happen twice.
        if (&dropped != &items.líh) return;
        g.narrate(
            N_("Šotek: Buď zdráv, smrtelníku! Chichichi! Chichichi! Za ten líh ti prozradím heslo. Heslo k "
            "trezoru je pernikovahvezda. A teď sbohem!"));
        items.líh.hide();
    };

    // The ways in and out come last: beneath every other hotspot of the scene.
    hospodaclear.add(odejdiHospoda);
    hospodaclear.add(jdiHospodain);
    hospodainclear.add(odejdihospodain);
}

void Pub::connect() {
    auto& s = g.state;
    auto& map = g.map;
    map.mapa.add(jdihospoda);
    core::openDoors(g, {
        {jdihospoda, hospodaclear, map.mapa,
         N_("Stojíš před zaplivanou putykou. Přes umouněný okna je vidět pár štamgastů, jak do sebe lejou "
         "jedno pivo za druhým.")},
        {odejdiHospoda, map.mapa, hospodaclear},
    });

    // A T-shirt soiled by the bum keeps the player out.
    g.platform.leadsTo(jdiHospodain, hospodainclear);
    jdiHospodain.onClick = [this, &s] {
        // Entering swaps the two scenes; with shirtdirty 1 the player stays in the street and only
        // hears why, and any other value does neither.
        if (s.shirtdirty == 0) {
            hospodainclear.show();
            hospodaclear.hide();
            g.narrate(N_("Vstoupil jsi do hospody. Je to taková útulná knajpa. Hospodskej je nějakej dredař (buřič)."));
        }
        if (s.shirtdirty == 1) g.narrate(N_("S pozvraceným trikem od tuláka tě nevpustí dovnitř."));
    };

    // Leaving after killing the landlord before witnesses is an arrest.
    g.platform.leadsTo(odejdihospodain, hospodaclear);
    odejdihospodain.onClick = [this, &s] {
        if (s.witnessescaped == 0) {
            hospodaclear.show();
            hospodainclear.hide();
            g.narrate(N_("Vyšel jsi před putyku."));
        }
        // The bar room is hidden without the street being shown, so the chycen ending is left as
        // the picture.
        if (s.witnessescaped == 1) {
            hospodainclear.hide();
            g.endings.chycen.show();
            g.narrate(
                N_("Zabít hospodskýho před svědkama nebyl zrovna dobrej nápad. Chytili tě a dostal jsi doživotí, "
                "takže dluh už je ti ukradenej. Jen si v base dávej bacha, až ti ve sprše upadne mejdlo."));
        }
    };
}

void Pub::wireShelf() {
    // No flags: a bottle once bought, or taken from a dead barman, is simply gone from the shelf.
    auto& items = g.items;
    // Each entry ties a shelf picture to the item it gives and its price in Kč, e.g. 100 for rum;
    // the shelf pictures' labels carry the same prices as their own text, so a change is needed in
    // both.
    goods = std::vector<town::ShelfGood>{
        {.seller = barman, .shelf = kuprum, .item = items.rum, .price = 100,
         .purchaseLine = N_("Koupil sis rumíček za kilíčko."), .takeLine = N_("Vzal sis rum")},
        {.seller = barman, .shelf = kupokena, .item = items.okena, .price = 50,
         .purchaseLine = N_("Nakoupil jsi iron, neboli oknočistič. Je dobrý s kolou (kofolou)."),
         .takeLine = N_("Vzal sis iron")},
        {.seller = barman, .shelf = kuplíh, .item = items.líh, .price = 70,
         .purchaseLine = N_("Koupil sis technický líh (skwostně po něm pálí žáha)."),
         .takeLine = N_("Vzal sis líh")},
    };
    // goods is complete before the first stock call; each good is passed from its element in the
    // member vector.
    for (const town::ShelfGood& good : goods) town::stock(g, good);
}

}  // namespace town
