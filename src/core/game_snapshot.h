#pragma once
// A whole game as plain data, and back. The capture walks every saved form
// of the desktop and every control on it (visibility, position, caption,
// picture, tool-tip, pointer, text), then adds the game variables, the
// random numbers' state, the timers and the pointer. A place added later is
// saved by the same walk, with no code of its own.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/game.h"

namespace core {

// A saved game that cannot be used; nothing was changed.
struct BadSnapshot : std::runtime_error {
    using std::runtime_error::runtime_error;
};

nlohmann::json captureGame(Game& game);

// Checks the whole snapshot first and throws BadSnapshot before touching
// anything; then puts every value back. Controls the snapshot does not name
// (a place newer than the save) keep their state; names it has that the game
// no longer knows are skipped.
void restoreGame(Game& game, const nlohmann::json& snapshot);

}  // namespace core
