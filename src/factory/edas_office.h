#pragma once
// Eda's office.
#include "core/scene.h"

namespace factory {

struct EdasOffice {
    explicit EdasOffice(core::Game& game) : g(game) {}

    forms::PictureBox Edovapracovnaclear{"Edovapracovnaclear", core::kSceneRect, core::scene("Edovapracovnaclear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace factory
