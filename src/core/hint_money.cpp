// The hints count the player's money. The official route needs two purchases
// before the shopkeeper's fortune pays for everything after (the worker's
// cigarettes and the bum's rum); a player who spent the pillow's money on
// other things may still reach the cash machine first, or may have no way
// left at all, which the hints then say plainly.
#include <set>

#include "core/game.h"
#include "core/hints.h"

namespace core {

namespace {
using P = Secret;

bool holds(const forms::Control& item) { return item.visible(); }

// The good of either shop on the shelf picture named `shelf`.
const town::ShelfGood* goodOn(const Game& g, std::string_view shelf) {
    for (const auto* goods : {&g.tobacconist.goods, &g.pub.goods})
        for (const town::ShelfGood& good : *goods)
            if (good.shelf.name() == shelf) return &good;
    return nullptr;
}

// What the good costs now: nothing once its seller is gone.
int priceNow(const town::ShelfGood& good) { return good.seller.visible() ? good.price : 0; }
int priceNow(const Game& g, const forms::Control& shelf) {
    const town::ShelfGood* good = goodOn(g, shelf.name());
    return good ? priceNow(*good) : 0;
}

// What the player still needs to buy on the way to the forest, whose
// magazines send the shop's customer away and leave the shopkeeper alone.
int toTheForest(const Game& g) {
    if (placeFound(g, P::Forest)) return 0;
    int cost = holds(g.items.rum) ? 0 : priceNow(g, g.pub.kuprum);
    if (g.state.hospitalmanstage < 2 && !holds(g.items.cigarety)) cost += priceNow(g, g.tobacconist.kupcigarety);
    return cost;
}

// What the player still needs to buy on the way to the cash machine, or
// nothing when that way is closed (the card spent or gone).
std::optional<int> toTheCashMachine(const Game& g) {
    const bool card = holds(g.items.creditcard) || (g.state.edasearched == 0 && holds(g.items.knife));
    if (!card) return std::nullopt;
    if (g.state.pindecoded == 1) return 0;
    int cost = 0;
    if (g.corridor.šéf.visible() && !holds(g.items.cigarety)) cost += priceNow(g, g.tobacconist.kupcigarety);
    if (g.state.edacomputerstage == 0 && !holds(g.items.časopis)) cost += priceNow(g, g.tobacconist.kupčasopis);
    return cost;
}
}  // namespace

bool unaffordable(const Game& g, const HintRow& row) {
    std::string_view action = row.action;
    if (!action.starts_with("click ")) return false;
    action.remove_prefix(6);
    const town::ShelfGood* good = goodOn(g, action);
    return good && priceNow(*good) > g.state.money;
}

const std::set<std::string_view> kToTheCashMachine = {
    "the boss",         "your office",       "Eda's door",        "the floppy",
    "Eda's computer on", "the decoder's address", "the floppy in Eda's drive", "the download",
    "the floppy out",   "your computer on",  "the floppy in your drive", "decode the PIN",
    "Eda's cabin",      "Eda",               "Eda's card",        "the cash machine"};

MoneyWay moneyWay(const Game& g) {
    // The shopkeeper's fortune pays for everything after it.
    if (g.state.money >= 300000) return MoneyWay::Enough;
    const int purse = g.state.money + (g.flat.polštář.visible() ? 500 : 0);
    if (purse >= toTheForest(g)) return MoneyWay::Enough;
    const std::optional<int> machine = toTheCashMachine(g);
    if (machine && purse >= *machine) return MoneyWay::CashMachineFirst;
    return MoneyWay::DeadEnd;
}

const HintRow& deadEndRow() {
    static const HintRow row = {
        "no money left", Route::Official, [](const Game& g) { return moneyWay(g) == MoneyWay::DeadEnd; },
        "click nahrát", {"nahrát", "nováhra"}, {},
        {N_("Prachy jsi rozházel a odnikud už žádný nekápnou. Takhle dluh nesplatíš."),
         N_("Co jsi koupil, to ti nikdo nevrátí, a na další krok nemáš. Zpátky vede jen uložená hra."),
         N_("Nahraj pozici, kde máš víc prachů (≡, Nahrát, i automatickou), nebo začni novou hru.")}};
    return row;
}

const std::vector<HintRow>& cashMachineRows() {
    static const std::vector<HintRow> rows = {
        {"cigarettes for the boss, first", Route::Official,
         [](const Game& g) {
             return g.state.pindecoded == 0 && g.corridor.šéf.visible() && !holds(g.items.cigarety);
         },
         "click kupcigarety", {"kupcigarety"}, {P::Tobacconist},
         {N_("Na všechno ti prachy nestačí. Nejdřív si je obstarej jinde: ve fabrice."),
          N_("Ve fabrice ti v cestě stojí šéf a je to kuřák. Na cíga z trafiky ještě máš."),
          N_("Kup v trafice cigarety pro šéfa.")}},
    };
    return rows;
}

const HintRow* cashMachineHint(const Game& g) {
    // What the flat gives first, then the two purchases, then the factory
    // and the cash machine as the official route takes them.
    static const std::set<std::string_view> first = {"the knife", "the pillow", "the keys"};
    for (const HintRow& row : hintTable())
        if (first.count(row.goal) && row.when(g)) return &row;
    for (const HintRow& row : cashMachineRows())
        if (row.when(g)) return &row;
    for (const HintRow& row : hintTable())
        if (kToTheCashMachine.count(row.goal) && row.when(g)) return &row;
    return nullptr;
}

}  // namespace core
