#pragma once
// The public toilets: the front room and the back room with the cabins.
#include "core/scene.h"

namespace factory {

struct Toilets {
    explicit Toilets(core::Game& game) : g(game) {}

    forms::PictureBox wcclear{"wcclear", core::kSceneRect, core::scene("wcclear")};
    forms::PictureBox wc2clear{"wc2clear", core::kSceneRect, core::scene("wc2clear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace factory
