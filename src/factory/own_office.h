#pragma once
// The hero's own office.
#include "core/scene.h"

namespace factory {

struct OwnOffice {
    explicit OwnOffice(core::Game& game) : g(game) {}

    forms::PictureBox tvojepracovnaclear{"tvojepracovnaclear", core::kSceneRect, core::scene("tvojepracovnaclear")};

private:
    [[maybe_unused]] core::Game& g;
};

}  // namespace factory
