#pragma once
// The hero's flat, where every game starts: the knife under the bed, the
// money in the pillow, the keys and the telephone without a cable.
#include "core/place.h"
#include "core/scene.h"

namespace home {

struct Flat : core::Place {
    explicit Flat(core::Game& game);

    forms::PictureBox bytclear{"bytclear", core::kSceneRect, {.picture = "bytclear"}};
    // Its word on the map.
    forms::Hotspot jdibyt{"jdibyt", {5280, 7680, 1335, 615}, forms::Pointer::Legs, N_("Jdi domů")};
    // The dialling box; what is inside comes with the telephone.
    forms::PictureBox telefonování{"telefonování", {120, 4320, 2655, 3015},
                                   {.visible = false, .background = forms::colors::white}};
    forms::PictureBox tydlifunon{"tydlifunon", {150, 4680, 2025, 2655}, {.picture = "tydlifunon", .visible = false}};
    forms::Hotspot seberkabel{"seberkabel", {0, 600, 855, 2055}, forms::Pointer::Hand, N_("Seber kabel")};
    forms::Hotspot použijtelefon{"použijtelefon", {1080, 120, 975, 615}, forms::Pointer::Hand, N_("Telefonuj...")};
    forms::PictureBox polštářp{"polštářp", {2760, 5640, 990, 285},
                               core::thing("polštářp", forms::Pointer::Eye, N_("prohlídnout zdířku"), false)};
    forms::PictureBox klíče{"klíče", {2280, 5040, 345, 285}, core::thing("klíče", forms::Pointer::Hand, N_("seber klíče"))};
    forms::Hotspot tydlifun{"tydlifun", {1080, 4800, 1095, 495}, forms::Pointer::Hand, N_("Použij telefon")};
    forms::Hotspot polštář{"polštář", {2520, 5400, 1455, 615}, forms::Pointer::Eye, N_("juknout na polštář")};
    forms::Hotspot podpostelí{"podpostelí", {3240, 6600, 4575, 615}, forms::Pointer::Eye, N_("jukni pod postel")};

    // The way out, beneath everything in the room.
    forms::Hotspot odejdiBYT{"odejdiBYT", {9000, 6720, 3015, 975}, forms::Pointer::Legs, N_("Odejít")};

    void connect() override;
    std::vector<core::Scene> scenes() override { return {core::walkIn(bytclear, N_("Byt"))}; }
};

}  // namespace home
