#pragma once
// The forest, where a man hangs from a branch by a heap of old magazines.
// The hanged man only goes one way: hanging, on the ground, searched, cut open.
#include "core/place.h"
#include "core/scene.h"

namespace home {

struct Forest : core::Place {
    explicit Forest(core::Game& game);

    forms::PictureBox lesclear{"lesclear", {0, 0, 12015, 7620}, core::scene("lesclear")};
    // Its word on the map, glowing once the bum has told of the forest.
    forms::PictureBox jdiles{"jdiles", {5640, 1800, 765, 555},
                             core::thing("jdiles", forms::Pointer::Legs, N_("jdi do lesa pralesa"), false)};
    // The body lies where the hanging man's feet were; his opened belly is drawn inside it.
    forms::PictureBox oběšeneczem{"oběšeneczem", {4200, 3840, 3990, 3765},
                                  core::thing("oběšeneczem", forms::Pointer::Eye, N_("Prohledat umrlce"), false)};
    forms::PictureBox oběšenecvyvrhnut{
        "oběšenecvyvrhnut", {1800, 1200, 1350, 1575},
        core::thing("oběšenecvyvrhnut", forms::Pointer::Eye, N_("Prošacovat orgány"), false)};
    forms::PictureBox oběšenec{"oběšenec", {5070, 1140, 2430, 6315},
                               core::thing("oběšenec", forms::Pointer::Eye, N_("Prošacovat oběšence"))};
    forms::Hotspot hromada{"hromada", {8760, 1560, 2655, 2535}, forms::Pointer::Eye, N_("Prohledej hromadu")};

    forms::Hotspot odejdiles{"odejdiles", {9360, 6120, 2655, 1575}, forms::Pointer::Legs, N_("Odejdi z lesa pralesa")};

    void connect() override;
    std::vector<core::Scene> scenes() override { return {core::walkIn(lesclear, N_("Les"), "ambience-forest.wav")}; }
};

}  // namespace home
