/*
 * Builds the park's two scenes (the front with the cash machine and the couple, and the bench
 * further in) and wires what clicks and drops do there. Every handler reads or sets shared flags
 * in g.state and shows or hides items and map entries. The bum's two drops open the way on:
 * acetone soils the shirt and shows the pub's word on the map, and rum, dropped on the sick bum,
 * shows the forest's. connect() runs apart from the constructor and puts the park on the map.
 */
#include "town/park.h"

#include "core/game.h"

namespace town {

namespace {
// Added to s.money on a withdrawal; the narrated amount is its own text and does not follow this
// value.
constexpr std::int32_t kWithdrawal = 20000;
// Said for the knife over both the begging bum and the sick one.
constexpr const char* kSpareTheBum = N_("Nech toho chudáka na pokoji. Tuláky vražděj jenom největší zbabělci.");
}  // namespace

Park::Park(core::Game& game) : Place(game) {
    parkclear.add(bankomat);
    parkclear.add(párek);
    park2clear.add(tulákzblitej);
    park2clear.add(promluvsomrák);
    wireCashMachine();
    wireCouple();
    wireBum();
    // The ways in and out come last: beneath every other hotspot of the scene.
    parkclear.add(odejdipark);
    parkclear.add(jdipark2);
    park2clear.add(odejdipark2);
}

void Park::connect() {
    auto& map = g.map;
    map.mapa.add(jdipark);
    core::openDoors(g, {
        {jdipark, parkclear, map.mapa,
         N_("Přišel jsi do malýho slunnýho parčíku. Na lavičce se muchlujou dva zamilovaný hrdličky a hned "
         "vedle lavičky k tvýmu překvapení stojí bankomat.")},
        {jdipark2, park2clear, parkclear, N_("Přišel jsi k lavičce, na který leží somrák!")},
        {odejdipark, map.mapa, parkclear},
        {odejdipark2, parkclear, park2clear, N_("Vrátil ses zpět.")},
    });
}

void Park::wireCashMachine() {
    auto& s = g.state;
    auto& items = g.items;

    bankomat.onClick = [this] { g.narrate(N_("Obyčejnej bankomat")); };

    // Eda's card pays out once: it stays in the machine with his PIN paper.
    bankomat.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.creditcard) {
            // A pindecoded other than 0 or 1 gets no answer at all.
            if (s.pindecoded == 0) g.narrate(N_("Neznáš Edův pin"));
            // With the PIN known, money goes from e.g. 500 to 20500; no flag records the payout,
            // so hiding the card and the PIN paper is what stops a second one.
            if (s.pindecoded == 1) {
                g.narrate(N_("Hurá, vybral jsi 20.000Kč"));
                s.money = s.money + kWithdrawal;
                items.pinpapír.hide();
                items.creditcard.hide();
            }
        }
        if (&dropped == &items.kartaspecial) g.narrate(N_("Tahle karta do bankomatu nepasuje."));
    };
}

void Park::wireCouple() {
    auto& items = g.items;

    párek.onClick = [this] {
        g.narrate(N_("Toho chlapa poznáváš! Dělá u vás ve fabrice... a tohle je jeho žena. Vypadají šťastně."));
    };
    párek.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.knife) g.narrate(N_("Bože ty jsi ale kruťák! Nemůžeš jentak vraždit zamilovaný lidi."));
    };
}

void Park::wireBum() {
    auto& s = g.state;
    auto& items = g.items;

    promluvsomrák.onClick = [this] { g.narrate(N_("Somrák: Dobrej den pane... almužničku!")); };

    promluvsomrák.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.aceton) {
            g.narrate(
                N_("Somrák: *čuch* Pane, vy jste ale *čuch* štědrej člověk! Za to vám prozradím, kde je moje "
                "*čuch* nejoblíbenější hospoda... tamhle za rohem, vidíte? Blééééé! (Pozvracel ti celý triko.)"));
            // The pub's door reads this and keeps the player outside while it is 1.
            s.shirtdirty = 1;
            // The sick bum now lies over the begging one, so only the handlers of tulákzblitej
            // answer on this spot.
            tulákzblitej.show();
            g.pub.jdihospoda.show();
            items.aceton.hide();
        }
        if (&dropped == &items.knife) g.narrate(kSpareTheBum);
    };

    tulákzblitej.onClick = [this] { g.narrate(N_("Somrák: blurp... je mi blbě")); };

    tulákzblitej.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        // The forest opens only here; the sick bum has no answer to acetone.
        if (&dropped == &items.rum) {
            g.narrate(
                N_("Somrák: Pane, vy jste sama štědrost! Tak vám povím, kam chodím pro čtení: v lese se válí "
                "hromada nejtvrdších pornáčů."));
            g.forest.jdiles.show();
            items.rum.hide();
        }
        if (&dropped == &items.knife) g.narrate(kSpareTheBum);
    };
}

}  // namespace town
