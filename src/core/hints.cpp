#include "core/hints.h"

#include "core/game.h"
#include "i18n/i18n.h"

namespace core {

bool placeFound(const Game& g, Secret p) {
    switch (p) {
        case Secret::Tobacconist: return g.tobacconist.jditrafika.visible();
        case Secret::Pub: return g.pub.jdihospoda.visible();
        case Secret::Forest: return g.forest.jdiles.visible();
        // The first cabin's door, once the card opened it, uncovers the second one.
        case Secret::SecretDoor: return !g.toilets.dveře1.visible();
        case Secret::Passage: return !g.toilets.dveře1.visible() && !g.toilets.dveřesecret.visible();
        case Secret::Ship: return g.passage.loď.visible() || g.endings.outrospecial.visible();
    }
    return false;
}

const HintRow* Hints::current() const {
    // Only while the player plays a place: no route goes on from an ending.
    bool playing = false;
    for (forms::PictureBox* scene : g.walkableScenes()) playing = playing || scene->visible();
    if (!playing && !g.map.mapa.visible()) return nullptr;
    for (const HintRow& row : hintTable()) {
        if (!row.when(g)) continue;
        // A secret route's purchase waits while the player cannot pay: the money comes first.
        if (row.route != Route::Official) {
            if (unaffordable(g, row)) continue;
            return &row;
        }
        switch (moneyWay(g)) {
            case MoneyWay::Enough: return &row;
            case MoneyWay::DeadEnd: return &deadEndRow();
            case MoneyWay::CashMachineFirst: {
                const HintRow* machine = cashMachineHint(g);
                return machine ? machine : &row;
            }
        }
    }
    return nullptr;
}

std::string Hints::line(const HintRow& row, int step) const {
    const char* czech = row.czech[step];
    if (std::string_view(czech).find("%s") == std::string_view::npos) return czech;
    // The number as the telephone's box wants it typed; the action says which.
    bool door = std::string_view(row.action).find("$door") != std::string_view::npos;
    return i18n::compose(czech, std::to_string(door ? g.state.secretdoornumber : g.state.hangmannumber));
}

void Hints::restore(const Progress& p) {
    seen_ = p.seen;
    step_ = p.step;
    taken_ = p.taken;
    g.endings.showHintsTaken(taken_);
}

std::string Hints::fingerprint() const {
    // The game's variables, what the player carries and the goal: walking
    // about changes none of them, so the steps go on while the player walks.
    std::string f;
    forEachVariable(const_cast<GameState&>(g.state),
                    [&f](const char*, auto value) { f += std::to_string(value) + ','; });
    for (forms::PictureBox* item : const_cast<Items&>(g.items).all()) f += item->visible() ? '1' : '0';
    const HintRow* row = current();
    f += row ? row->goal : "";
    return f;
}

std::string Hints::ask() {
    const HintRow* row = current();
    if (!row) return {};
    std::string now = fingerprint();
    if (now != seen_) step_ = 0;
    seen_ = now;
    // After the exact action the box keeps saying it.
    int shown = step_ < 3 ? step_ : 2;
    if (step_ < 3) ++step_;
    ++taken_;
    g.endings.showHintsTaken(taken_);
    return line(*row, shown);
}

}  // namespace core
