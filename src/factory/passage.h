#pragma once
// Behind the secret door: the ladder down into a swirling tunnel, and the
// tiny alien craft at its end, looking down on the Earth. There is no way
// back; the keys in the craft's keyhole set the Earth on fire.
#include "core/place.h"
#include "core/scene.h"

namespace factory {

struct Passage : core::Place {
    explicit Passage(core::Game& game);

    // The ladder in the first cabin of the toilets' back room, uncovered
    // only once the secret door has been opened.
    forms::Hotspot jdiTajnáchodba{"jdiTajnáchodba", {1320, 5640, 1935, 975}, forms::Pointer::Legs,
                                  N_("Slézt do tajné chodby")};

    forms::PictureBox tajnáchodba{"tajnáchodba", core::kSceneRect, core::scene("tajnáchodba")};
    forms::Hotspot jdiloď{"jdiloď", {3960, 2640, 4335, 2295}, forms::Pointer::Legs, N_("Projít tunelem")};

    forms::PictureBox loď{"loď", core::kSceneRect, core::scene("loď")};
    // The burning Earth is drawn exactly over the Earth in the craft's window.
    forms::PictureBox země{"země", {2040, 840, 4980, 4845}, core::thing("země", forms::Pointer::Hand, N_("...DÁL..."), false)};
    forms::Hotspot klíčovádíra{"klíčovádíra", {10560, 1320, 1095, 1335}, forms::Pointer::Eye, N_("Prohlédnout")};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(loď, N_("Kosmická loď")), core::screen(tajnáchodba, N_("Tajná chodba"))};
    }
};

}  // namespace factory
