#pragma once
// The building site of the new hospital.
#include "core/scene.h"

namespace town {

struct BuildingSite {
    explicit BuildingSite(core::Game& game) : g(game) {}

    forms::PictureBox nemocniceCLEAR{"nemocniceCLEAR", core::kSceneRect, core::scene("nemocniceCLEAR")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace town
