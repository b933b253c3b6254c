#pragma once
// What the game does around the player's deeds, whatever the deed: the hints
// start over at the nudge, and with the newcomer aids on a drop that nothing
// in the game answers gets a word in the narration line, so the player knows
// it registered, and a thing's name shows as soon as the pointer is on it.
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "forms/control.h"

namespace core {

class Game;

class Actions {
public:
    explicit Actions(Game& game);

    // Follows the menu's switch; called at start and whenever it changes.
    void applyAids();

    // The lines for a drop nothing answers: never a hint, only a shrug.
    static const std::vector<const char*>& shrugs();

private:
    bool inGame(const forms::Control* c) const;  // in a place, or an item of the strip
    void remember();                             // what the window shows, before a drop
    bool changed();                              // since remember()

    Game& g;
    std::vector<bool> before_;  // every control's visibility, reused drop after drop
    std::vector<bool> now_;
    std::uint64_t narrationsBefore_ = 0;
    GameState stateBefore_;
    std::size_t shrugged_ = 0;  // the lines take turns
};

}  // namespace core
