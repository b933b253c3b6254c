#pragma once
// The factory corridor between the two offices.
#include "core/scene.h"

namespace factory {

struct Corridor {
    explicit Corridor(core::Game& game) : g(game) {}

    forms::PictureBox fabrikaclear{"fabrikaclear", core::kSceneRect, core::scene("fabrikaclear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace factory
