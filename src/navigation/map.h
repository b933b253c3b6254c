#pragma once
// The town map and every way in and out of a place.
#include "core/scene.h"

namespace navigation {

struct Map {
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

    // Walk-in and exit hotspots inside the scenes.
    forms::Hotspot odejdiBYT{"odejdiBYT", {9000, 6720, 3015, 975}, kLegs, N_("Odejít")};
    forms::Hotspot odejdifabrika{"odejdifabrika", {0, 7080, 3735, 615}, kLegs};
    forms::Hotspot jditvojepracovna{"jditvojepracovna", {8160, 240, 2775, 6735}, kLegs, N_("Jdi do své pracovny")};
    forms::Hotspot jdiedovapracovna{"jdiedovapracovna", {240, 240, 2775, 6735}, kLegs, N_("Jdi do Edovy pracovny")};
    forms::Hotspot odejdiTvojepracovna{"odejdiTvojepracovna", {0, 5880, 2535, 1815}, kLegs,
                                       N_("Odejdi z tvé kanceláře")};
    forms::Hotspot odejítEdovapracovna{"odejítEdovapracovna", {0, 6360, 2415, 1335}, kLegs, N_("Odejdi z Edova kanclu")};
    forms::Hotspot odejdiHospoda{"odejdiHospoda", {0, 7200, 2415, 495}, kLegs};
    forms::Hotspot jdiHospodain{"jdiHospodain", {4920, 3480, 2295, 3615}, forms::Pointer::Hand, N_("Vejdi do hospody")};
    forms::Hotspot odejdihospodain{"odejdihospodain", {0, 6600, 2775, 1095}, kLegs};
    forms::Hotspot odejditrafika{"odejditrafika", {11040, 6720, 975, 975}, kLegs, N_("Odejít z traficky")};
    forms::Hotspot odejdipark{"odejdipark", {9000, 6720, 3015, 975}, kLegs, N_("Odejít z parku")};
    forms::Hotspot jdipark2{"jdipark2", {0, 6600, 2055, 1095}, kLegs, N_("Jdi dál do parku")};
    forms::Hotspot odejdipark2{"odejdipark2", {0, 6600, 4095, 1095}, kLegs};
    forms::Hotspot odejdiNemocnice{"odejdiNemocnice", {0, 6480, 2775, 1215}, kLegs, N_("Odejít vodsaď")};
    forms::Hotspot odejdiles{"odejdiles", {9360, 6120, 2655, 1575}, kLegs, N_("Odejdi z lesa pralesa")};
    forms::Hotspot odejdiwc{"odejdiwc", {4440, 7080, 8055, 615}, kLegs, N_("Odejít z hajzlů")};
    forms::Hotspot jdiwc2{"jdiwc2", {4080, 120, 1095, 3735}, kLegs, N_("jít dál...")};
    forms::Hotspot odejdiWC2{"odejdiWC2", {8280, 6390, 3735, 1335}, kLegs, N_("Odejít")};

private:
    void placeHotspots();
    void wirePlainMoves();
    void wireConditionalMoves();
    core::Game& g;
};

}  // namespace navigation
