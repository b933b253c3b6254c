#include "town/tobacconist.h"

#include "core/game.h"
#include "town/shelf.h"

namespace town {

namespace {
constexpr std::int32_t kShopkeepersCash = 300000;
}

Tobacconist::Tobacconist(core::Game& game) : Place(game) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &prodavač, &prodavačdeath, &trafikachlap, &trafikachlapdeath, &kupcigarety, &kupsirky, &kupkabel,
             &kupčasopis})
        trafikaclear.add(*c);
    stockShelf();
    wireShopkeeper();
    wireCustomer();
    // The ways in and out come last: beneath every other hotspot of the scene.
    trafikaclear.add(odejditrafika);
}

void Tobacconist::connect() {
    auto& s = g.state;
    auto& map = g.map;
    map.mapa.add(jditrafika);

    // The shop restocks cigarettes whenever the player comes in without a pack.
    g.platform.leadsTo(jditrafika, trafikaclear);
    jditrafika.onClick = [this, &s, &map] {
        trafikaclear.show();
        map.mapa.hide();
        if (s.customergone == 0)
            g.narrate(
                N_("Jak jsi vešel, trafikant tě probodl pohledem. Je to nepříjemnej protiva, co pořád jen "
                "remcá. V trafice je ještě jeden chlap."));
        if (s.customergone == 1) g.narrate(N_("Vešel jsi do trafiky."));
        if (s.cigarettesbought == 0) kupcigarety.show();
        if (s.cigarettesbought == 1) kupcigarety.hide();
    };

    // Leaving after a killing with a witness on the run is an arrest.
    g.platform.leadsTo(odejditrafika, map.mapa);
    odejditrafika.onClick = [this, &s, &map] {
        if (s.witnessescaped == 0) {
            trafikaclear.hide();
            map.mapa.show();
        }
        if (s.witnessescaped == 1) {
            trafikaclear.hide();
            g.narrate(
                N_("Nezbavil ses svědků, a tak tě chytili. Nezaplacenej dluh už tě trápit nemusí, protože jsi "
                "vyfasoval elektrický křeslo."));
            g.endings.chycen.show();
        }
    };
}

void Tobacconist::stockShelf() {
    auto& items = g.items;
    goods = std::vector<ShelfGood>{
        {.seller = prodavač, .shelf = kupcigarety, .item = items.cigarety, .price = 50,
         .purchaseLine = N_("Koupil sis jedny cíga za 50Kč."), .takeLine = N_("Vzal sis cíčka"),
         .flag = &g.state.cigarettesbought},
        {.seller = prodavač, .shelf = kupčasopis, .item = items.časopis, .price = 120,
         .purchaseLine = N_("Koupil sis časopis o počítačích za 120Kč."), .takeLine = N_("Vzal sis časopis")},
        {.seller = prodavač, .shelf = kupkabel, .item = items.kabel, .price = 700,
         .purchaseLine = N_("Koupil sis telefonní kabel za 700Kč."), .takeLine = N_("Vzal sis kabel")},
        // The matches cost far more than they are worth: the till rings only
        // when the player could afford them once more.
        {.seller = prodavač, .shelf = kupsirky, .item = items.sirky, .price = 10,
         .purchaseLine = N_("Koupil sis sirky přemrštěnou cenu - 10Kč."), .takeLine = N_("Vzal sis sirky"),
         .paysBeforeSound = true},
    };
    for (const ShelfGood& good : goods) stock(g, good);
}

// With the shopkeeper dead or fled the goods are there for the taking;
// with him at the till they have their prices again.
void Tobacconist::restored() {
    if (!prodavač.visible()) return markGoodsFree();
    for (std::size_t i = 0; i < pricedTips_.size(); ++i) shelves()[i]->tooltip = pricedTips_[i];
}

void Tobacconist::markGoodsFree() {
    kupsirky.tooltip = N_("Seber sirky");
    kupcigarety.tooltip = N_("Seber cigarety");
    kupčasopis.tooltip = N_("Seber časopis");
    kupkabel.tooltip = N_("seber kabel");
}

void Tobacconist::wireShopkeeper() {
    auto& s = g.state;
    auto& items = g.items;

    prodavač.onClick = [this] { g.narrate(N_("Prodavač: Co tady okouníte?")); };

    prodavač.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.knife) return;
        if (s.customergone == 1) {
            g.narrate(N_("Utnul jsi prodavači tipec. Nikdo to neviděl."));
            s.witnessescaped = 0;
        }
        if (s.customergone == 0) {
            g.narrate(N_("Zamordoval jsi prodavače, ale ten chlap stihnul uprchnout"));
            s.witnessescaped = 1;
            trafikachlap.hide();  // the customer runs for it
        }
        prodavač.hide();
        prodavačdeath.show();
        markGoodsFree();
        g.play("stab.wav");
    };

    // No flag records the search: whoever is short of the fortune finds it
    // on him again, so a player who spent too much can still win.
    prodavačdeath.onClick = [this, &s] {
        if (s.money >= kShopkeepersCash) g.narrate(N_("Už u sebe nic nemá."));
        if (s.money < kShopkeepersCash) {
            g.narrate(N_("Našel jsi u něj neuvěřitelných 300.000 KČ!"));
            s.money = s.money + kShopkeepersCash;
        }
    };
}

void Tobacconist::wireCustomer() {
    auto& s = g.state;
    auto& items = g.items;

    trafikachlap.onClick = [this] {
        g.narrate(
            N_("Chlápek se zvláštně zamračeným čelem listuje pornočasopisy. Shání asi něco fakt tvrdýho a dokud "
            "to nenajde, nehne se odsud."));
    };

    trafikachlap.onDragDrop = [this, &s, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.knife) {
            g.narrate(
                N_("Zaříznul si toho chlápka. Svalil se na zem jak pytel brambor. Bohužel prodavač stačil "
                "pláchnout."));
            s.witnessescaped = 1;
            trafikachlap.hide();
            trafikachlapdeath.show();
            prodavač.hide();  // the shopkeeper runs for it, leaving the till
            markGoodsFree();
            g.play("stab.wav");
        }
        if (&dropped == &items.pornáč) {
            s.customergone = 1;
            g.narrate(
                N_("Chlap: Díky, kámo! Přesně takovou tvrdárnu jsem sháněl! Chrochtne, chňapne se do rozkroku a "
                "upaluje pryč."));
            trafikachlap.hide();
            items.pornáč.hide();
        }
    };

    trafikachlapdeath.onClick = [this] { g.narrate(N_("Nic si u toho prasáckýho nýmanda nenašel.")); };
}

}  // namespace town
