#include "navigation/map.h"

#include "core/game.h"

namespace navigation {

namespace {
constexpr std::int32_t kDebt = 350000;
}

Map::Map(core::Game& game) : g(game) {
    placeHotspots();
    wirePlainMoves();
    wireConditionalMoves();
    // The strip cannot be used on the map.
    mapa.onMouseMove = [this](const forms::MouseEvent&) { g.strip.inventory.hide(); };
}

void Map::placeHotspots() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &jdiles, &jdihospoda, &jditrafika, &jdiwc, &jdifabrika, &jdipark, &jdibyt, &jdinemocnice})
        mapa.add(*c);
    g.flat.bytclear.add(odejdiBYT);
    g.corridor.fabrikaclear.add(odejdifabrika);
    g.corridor.fabrikaclear.add(jditvojepracovna);
    g.corridor.fabrikaclear.add(jdiedovapracovna);
    g.ownOffice.tvojepracovnaclear.add(odejdiTvojepracovna);
    g.edasOffice.Edovapracovnaclear.add(odejítEdovapracovna);
    g.pub.hospodaclear.add(odejdiHospoda);
    g.pub.hospodaclear.add(jdiHospodain);
    g.pub.hospodainclear.add(odejdihospodain);
    g.tobacconist.trafikaclear.add(odejditrafika);
    g.park.parkclear.add(odejdipark);
    g.park.parkclear.add(jdipark2);
    g.park.park2clear.add(odejdipark2);
    g.site.nemocniceCLEAR.add(odejdiNemocnice);
    g.forest.lesclear.add(odejdiles);
    g.toilets.wcclear.add(odejdiwc);
    g.toilets.wcclear.add(jdiwc2);
    g.toilets.wc2clear.add(odejdiWC2);
}

void Map::wirePlainMoves() {
    // One row per way: where the hotspot leads, which scene it leaves, and
    // what the player reads on arrival (nothing when the map covers it).
    struct Move {
        forms::Control& hotspot;
        forms::Control& to;
        forms::Control& from;
        const char* arrival;
    };
    const Move moves[] = {
        {jdifabrika, g.corridor.fabrikaclear, mapa, N_("Přišel jsi na chodbu")},
        {jdihospoda, g.pub.hospodaclear, mapa,
         N_("Stojíš před zaplivanou putykou. Přes umouněný okna je vidět pár štamgastů, jak do sebe lejou "
         "jedno pivo za druhým.")},
        {jdinemocnice, g.site.nemocniceCLEAR, mapa,
         N_("Nemocnice se teprve staví, takže stojíš na staveništi. Před tebou je zeď a u ní obrovskej "
         "chlupatej chlap.")},
        {jdipark, g.park.parkclear, mapa,
         N_("Přišel jsi do malýho slunnýho parčíku. Na lavičce se muchlujou dva zamilovaný hrdličky a hned "
         "vedle lavičky k tvýmu překvapení stojí bankomat.")},
        {jdiwc, g.toilets.wcclear, mapa,
         N_("Smrad veřejnejch hajzlů tě málem porazil. Když ses trochu vzpamatoval, uviděl jsi zasviněný "
         "umyvadlo a pisoáry.")},
        {jditvojepracovna, g.ownOffice.tvojepracovnaclear, g.corridor.fabrikaclear,
         N_("Vešel jsi do svojí pracovny, je tu cítit zatuchlina.")},
        {jdiedovapracovna, g.edasOffice.Edovapracovnaclear, g.corridor.fabrikaclear,
         N_("Vstoupil jsi do Edovy pracovny, voní to tu. Kancelář vypadá udržovaně.")},
        {jdipark2, g.park.park2clear, g.park.parkclear, N_("Přišel jsi k lavičce, na který leží somrák!")},
        {jdiwc2, g.toilets.wc2clear, g.toilets.wcclear, N_("Přišel do zadní částí záchodků. Jsou zde 3 kabinky.")},
        {odejdiBYT, mapa, g.flat.bytclear, nullptr},
        {odejdifabrika, mapa, g.corridor.fabrikaclear, nullptr},
        {odejdiHospoda, mapa, g.pub.hospodaclear, nullptr},
        {odejdiles, mapa, g.forest.lesclear, nullptr},
        {odejdiNemocnice, mapa, g.site.nemocniceCLEAR, nullptr},
        {odejdipark, mapa, g.park.parkclear, nullptr},
        {odejdiwc, mapa, g.toilets.wcclear, nullptr},
        {odejdipark2, g.park.parkclear, g.park.park2clear, N_("Vrátil ses zpět.")},
        {odejdiTvojepracovna, g.corridor.fabrikaclear, g.ownOffice.tvojepracovnaclear, N_("Vrátil ses na chodbu")},
        {odejítEdovapracovna, g.corridor.fabrikaclear, g.edasOffice.Edovapracovnaclear, N_("Vrátil ses na chodbu")},
        {odejdiWC2, g.toilets.wcclear, g.toilets.wc2clear, N_("Vrátil ses k pissoárům.")},
    };
    for (const Move& m : moves) {
        g.platform.leadsTo(m.hotspot, m.to);
        m.hotspot.onClick = [this, &to = m.to, &from = m.from, arrival = m.arrival] {
            to.show();
            from.hide();
            if (arrival) g.narrate(arrival);
        };
    }
}

void Map::wireConditionalMoves() {
    auto& s = g.state;
    // Where each way usually leads, so the window can prepare the place.
    for (auto [hotspot, place] : std::initializer_list<std::pair<forms::Control*, forms::Control*>>{
             {&jdibyt, &g.flat.bytclear}, {&jdiles, &g.forest.lesclear}, {&jditrafika, &g.tobacconist.trafikaclear},
             {&jdiHospodain, &g.pub.hospodainclear}, {&odejdihospodain, &g.pub.hospodaclear}, {&odejditrafika, &mapa}})
        g.platform.leadsTo(*hotspot, *place);

    jdibyt.onClick = [this, &s] {
        if (s.money < kDebt) g.flat.bytclear.show();
        if (s.money < kDebt) mapa.hide();
        if (s.money < kDebt) g.narrate("Přišel jsi domů... je tu smrad");
        if (s.money >= kDebt) mapa.hide();
        if (s.money >= kDebt) g.endings.outro1.show();
    };

    jdiles.onClick = [this] {
        g.forest.lesclear.show();
        mapa.hide();
        if (g.forest.oběšenec.visible())
            g.narrate(
                "Došel jsi na místo v lese, o kterým ti vykládal somrák. Vzduch je tu vlhkej a zatuchlej, na "
                "větvi se houpe nějakej chlap a u jednoho stromu se válí hromada pornočasopisů.");
        if (!g.forest.oběšenec.visible()) g.narrate("Stojíš v lese, na zemi tleje mršina.");
    };

    jditrafika.onClick = [this, &s] {
        g.tobacconist.trafikaclear.show();
        mapa.hide();
        if (s.customergone == 0)
            g.narrate(
                "Jak jsi vešel, trafikant tě probodl pohledem. Je to nepříjemnej protiva, co pořád jen "
                "remcá. V trafice je ještě jeden chlap.");
        if (s.customergone == 1) g.narrate("Vešel jsi do trafiky.");
        if (s.cigarettesbought == 0) g.tobacconist.kupcigarety.show();
        if (s.cigarettesbought == 1) g.tobacconist.kupcigarety.hide();
    };

    jdiHospodain.onClick = [this, &s] {
        if (s.shirtdirty == 0) g.pub.hospodainclear.show();
        if (s.shirtdirty == 0) g.pub.hospodaclear.hide();
        if (s.shirtdirty == 0)
            g.narrate("Vstoupil jsi do hospody. Je to taková útulná knajpa. Hospodskej je nějakej dredař (buřič).");
        if (s.shirtdirty == 1) g.narrate("S pozvraceným trikem od tuláka tě nevpustí dovnitř.");
    };

    odejdihospodain.onClick = [this, &s] {
        if (s.witnessescaped == 0) g.pub.hospodaclear.show();
        if (s.witnessescaped == 0) g.pub.hospodainclear.hide();
        if (s.witnessescaped == 0) g.narrate("Vyšel jsi před putyku.");
        if (s.witnessescaped == 1) g.pub.hospodainclear.hide();
        if (s.witnessescaped == 1) g.endings.chycen.show();
        if (s.witnessescaped == 1)
            g.narrate(
                "Zabít hospodskýho před svědkama nebyl zrovna dobrej nápad. Chytili tě a dostal jsi doživotí, "
                "takže dluh už je ti ukradenej. Jen si v base dávej bacha, až ti ve sprše upadne mejdlo.");
    };

    odejditrafika.onClick = [this, &s] {
        if (s.witnessescaped == 0) g.tobacconist.trafikaclear.hide();
        if (s.witnessescaped == 0) mapa.show();
        if (s.witnessescaped == 1) g.tobacconist.trafikaclear.hide();
        if (s.witnessescaped == 1)
            g.narrate(
                "Nezbavil ses svědků, a tak tě chytili. Nezaplacenej dluh už tě trápit nemusí, protože jsi "
                "vyfasoval elektrický křeslo.");
        if (s.witnessescaped == 1) g.endings.chycen.show();
    };
}

}  // namespace navigation
