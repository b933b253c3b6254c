#pragma once
// The pub: the street in front of it and the bar room.
#include "core/scene.h"

namespace town {

struct Pub {
    explicit Pub(core::Game& game) : g(game) {}

    forms::PictureBox hospodaclear{"hospodaclear", core::kSceneRect, core::scene("hospodaclear")};
    forms::PictureBox hospodainclear{"hospodainclear", core::kSceneRect, core::scene("hospodainclear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace town
