#pragma once
// A newcomer aid: an item the player has just been given is brought wholly
// into view in the strip, and the strip shows for a moment, so that the item
// does not land unseen in a part of the row scrolled away.
#include <vector>

#include "forms/form.h"

namespace core {

class Game;

class NewItems {
public:
    explicit NewItems(Game& game) : g(game) { timer.onTimer = [this] { momentOver(); }; }

    static constexpr int kMomentMs = 1500;  // how long the strip shows by itself
    forms::Timer timer{"newItemTimer"};

    // After each event: the items shown now and not before it are new.
    void afterEvent();
    // What is held now is not new: a game has just been loaded or begun.
    void forget();

private:
    void momentOver();
    Game& g;
    std::vector<bool> held_;  // by the row's controls, in their order
    bool cameForIt_ = false;  // the strip is up only for a new item
    forms::Point pointerThen_;
};

}  // namespace core
