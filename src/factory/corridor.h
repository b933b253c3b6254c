#pragma once
// The factory corridor: the boss standing between the hero and Eda's office,
// and the two closed office doors. Each door picture lies over the way into
// its office, so the office can be entered only once the door is gone.
#include "core/place.h"
#include "core/scene.h"

namespace factory {

struct Corridor : core::Place {
    explicit Corridor(core::Game& game);

    forms::PictureBox fabrikaclear{"fabrikaclear", core::kSceneRect, core::scene("fabrikaclear")};
    // Its word on the map.
    forms::Hotspot jdifabrika{"jdifabrika", {5400, 5520, 1215, 615}, forms::Pointer::Legs, N_("Jdi do práce")};
    forms::PictureBox šéf{"šéf", {3840, 890, 3630, 6750},
                          core::thing("šéf", forms::Pointer::Eye, N_("Jukni na grumpla, ehm na šéfa"))};
    forms::PictureBox dveřeeda{"dveřeeda", {120, 210, 3060, 6825},
                               core::thing("dveřeeda", forms::Pointer::Hand, N_("Otevřít dveře do Edovi prcovny"))};
    // The same closed door as Eda's, on the right.
    forms::PictureBox dveřety{"dveřety", {8000, 210, 3060, 6825},
                              core::thing("dveřeeda", forms::Pointer::Hand, N_("Otevřít dveře do tvojí pracovny"))};

    // The ways in and out.
    forms::Hotspot odejdifabrika{"odejdifabrika", {0, 7080, 3735, 615}, forms::Pointer::Legs};
    forms::Hotspot jditvojepracovna{"jditvojepracovna", {8160, 240, 2775, 6735}, forms::Pointer::Legs,
                                    N_("Jdi do své pracovny")};
    forms::Hotspot jdiedovapracovna{"jdiedovapracovna", {240, 240, 2775, 6735}, forms::Pointer::Legs,
                                    N_("Jdi do Edovy pracovny")};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(fabrikaclear, N_("Fabrika"), "ambience-factory.wav")};
    }
};

}  // namespace factory
