#pragma once
// A game's state as plain data, and back: the variables, the random
// numbers' state, which windows and controls are shown, the strip's row,
// the narration as what it was composed from, what was typed, the timers,
// the pointer, the focus and the hints. Everything drawn (pictures, places,
// tool-tips) comes from the code; a place derives what follows from the
// story in Place::restored(). A place added later is saved with no code of
// its own: its controls are shown or not.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/game.h"

namespace core {

// A saved game that cannot be used; nothing was changed.
struct BadSnapshot : std::runtime_error {
    using std::runtime_error::runtime_error;
};

nlohmann::json captureGame(Game& game);

// Checks the whole snapshot against what the game can reach first (money,
// flags, names of its own windows, controls, timers and text boxes, exactly
// one window shown) and throws BadSnapshot before touching anything; then
// puts every value back. `saved`: a save shows exactly one window; the
// game's own state taken before any window showed (a new game) need not.
void restoreGame(Game& game, const nlohmann::json& snapshot, bool saved = true);

// The state of a save of format 1, which kept every control's properties,
// as format 2 holds it; restoreGame then checks it as any other.
nlohmann::json migrateFormat1(const nlohmann::json& state);

}  // namespace core
