#pragma once
// The building site of the new hospital, where a huge worker takes his break:
// he sends the player for cigarettes and pays for them in acetone.
#include "core/scene.h"

namespace town {

struct BuildingSite {
    explicit BuildingSite(core::Game& game);

    forms::PictureBox nemocniceCLEAR{"nemocniceCLEAR", core::kSceneRect, core::scene("nemocniceCLEAR")};
    forms::Hotspot promluvchlapnemocnice{"promluvchlapnemocnice", {4080, 360, 1095, 1695}, forms::Pointer::Talk,
                                         N_("Promluv s chlápkem")};

private:
    core::Game& g;
};

}  // namespace town
