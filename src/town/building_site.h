#pragma once
// The building site of the new hospital, where a huge worker takes his break:
// he sends the player for cigarettes and pays for them in acetone.
#include "core/place.h"
#include "core/scene.h"

namespace town {

struct BuildingSite : core::Place {
    explicit BuildingSite(core::Game& game);

    forms::PictureBox nemocniceCLEAR{"nemocniceCLEAR", core::kSceneRect, core::scene("nemocniceCLEAR")};
    // Its word on the map.
    forms::Hotspot jdinemocnice{"jdinemocnice", {1800, 6360, 1815, 615}, forms::Pointer::Legs,
                                N_("Jdi do nemocnice")};
    forms::Hotspot promluvchlapnemocnice{"promluvchlapnemocnice", {4080, 360, 1095, 1695}, forms::Pointer::Talk,
                                         N_("Promluv s chlápkem")};

    forms::Hotspot odejdiNemocnice{"odejdiNemocnice", {0, 6480, 2775, 1215}, forms::Pointer::Legs, N_("Odejít vodsaď")};

    void connect() override;
    std::vector<core::Scene> scenes() override { return {core::walkIn(nemocniceCLEAR, N_("Staveniště"))}; }
};

}  // namespace town
