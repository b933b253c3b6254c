#pragma once
// The tobacconist: a sour shopkeeper, a sleazy customer and a shelf of goods.
#include "core/scene.h"

namespace town {

struct Tobacconist {
    explicit Tobacconist(core::Game& game);

    forms::PictureBox trafikaclear{"trafikaclear", core::kSceneRect, core::scene("trafikaclear")};
    // The shop restocks cigarettes whenever the player comes in without a pack.
    forms::PictureBox kupcigarety{"kupcigarety", {11160, 0, 480, 555},
                                  core::thing("kupcigarety", forms::Pointer::Buy, "Kup cigarety - 50Kč")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace town
