#include "navigation/map.h"

#include "core/game.h"

namespace navigation {

Map::Map(core::Game& game) : Place(game) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &jdiles, &jdihospoda, &jditrafika, &jdiwc, &jdifabrika, &jdipark, &jdibyt, &jdinemocnice})
        mapa.add(*c);
    // The strip cannot be used on the map.
    mapa.onMouseMove = [this](const forms::MouseEvent&) { g.strip.inventory.hide(); };
}

}  // namespace navigation
