#include "navigation/map.h"

#include "core/game.h"

namespace navigation {

Map::Map(core::Game& game) : Place(game) {
    // The strip cannot be used on the map.
    mapa.onMouseMove = [this](const forms::MouseEvent&) { g.strip.inventory.hide(); };
}

}  // namespace navigation
