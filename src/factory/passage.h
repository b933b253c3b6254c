#pragma once
// The secret tunnel behind the toilets and the alien craft at its end.
#include "core/scene.h"

namespace factory {

struct Passage {
    explicit Passage(core::Game& game) : g(game) {}

    forms::PictureBox tajnáchodba{"tajnáchodba", core::kSceneRect, core::scene("tajnáchodba")};
    forms::PictureBox loď{"loď", core::kSceneRect, core::scene("loď")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace factory
