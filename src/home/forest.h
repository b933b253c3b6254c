#pragma once
// The forest, where a man hangs from a branch by a heap of old magazines.
#include "core/scene.h"

namespace home {

struct Forest {
    explicit Forest(core::Game& game);

    forms::PictureBox lesclear{"lesclear", {0, 0, 12015, 7620}, core::scene("lesclear")};
    forms::PictureBox oběšenec{"oběšenec", {5070, 1140, 2430, 6315},
                               core::thing("oběšenec", forms::Pointer::Eye, "Prošacovat oběšence")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace home
