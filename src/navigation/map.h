#pragma once
// The town map. Each place puts its own word on it, the way in that leads
// there, with what the player reads on arrival, in its own file.
#include "core/place.h"
#include "core/scene.h"

namespace navigation {

struct Map : core::Place {
    explicit Map(core::Game& game);

    forms::PictureBox mapa{"mapa", {0, 0, 12000, 9000}, core::scene("mapa")};

    std::vector<core::Scene> scenes() override { return {core::screen(mapa, N_("Mapa města"))}; }
};

}  // namespace navigation
