#pragma once
// The park and, further in, the bench with the bum.
#include "core/scene.h"

namespace town {

struct Park {
    explicit Park(core::Game& game) : g(game) {}

    forms::PictureBox parkclear{"parkclear", {0, 0, 12015, 7620}, core::scene("parkclear")};
    forms::PictureBox park2clear{"park2clear", core::kSceneRect, core::scene("park2clear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace town
