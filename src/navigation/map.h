#pragma once
// The town map. Its words lead to the places; each place wires the words
// that lead to it, with what the player reads on arrival, in its own file.
#include "core/place.h"
#include "core/scene.h"

namespace navigation {

struct Map : core::Place {
    explicit Map(core::Game& game);

    static constexpr forms::Pointer kLegs = forms::Pointer::Legs;

    forms::PictureBox mapa{"mapa", {0, 0, 12000, 9000}, core::scene("mapa")};
    // Places the story reveals later; each is its glowing word on the map.
    forms::PictureBox jdiles{"jdiles", {5640, 1800, 765, 555}, core::thing("jdiles", kLegs, "jdi do lesa pralesa", false)};
    forms::PictureBox jdihospoda{"jdihospoda", {8400, 3000, 1215, 615},
                                 core::thing("jdihospoda", kLegs, "jdi do hospy", false)};
    forms::PictureBox jditrafika{"jditrafika", {2520, 2880, 1335, 630},
                                 core::thing("jditrafika", kLegs, "jdi do trafiky", false)};
    forms::Hotspot jdiwc{"jdiwc", {5040, 4200, 2055, 615}, kLegs, N_("Jdi se vysrat")};
    forms::Hotspot jdifabrika{"jdifabrika", {5400, 5520, 1215, 615}, kLegs, N_("Jdi do práce")};
    forms::Hotspot jdipark{"jdipark", {8640, 6480, 855, 495}, kLegs, N_("Jdi do parku")};
    forms::Hotspot jdibyt{"jdibyt", {5280, 7680, 1335, 615}, kLegs, N_("Jdi domů")};
    forms::Hotspot jdinemocnice{"jdinemocnice", {1800, 6360, 1815, 615}, kLegs, N_("Jdi do nemocnice")};
};

}  // namespace navigation
