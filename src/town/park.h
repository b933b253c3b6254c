#pragma once
// The park with its cash machine and a couple on the bench and, further in,
// the bench of the bum who shows the way to the pub and to the forest.
#include "core/place.h"
#include "core/scene.h"

namespace town {

struct Park : core::Place {
    explicit Park(core::Game& game);

    static constexpr forms::Pointer kEye = forms::Pointer::Eye;
    static constexpr forms::Pointer kTalk = forms::Pointer::Talk;

    forms::PictureBox parkclear{"parkclear", {0, 0, 12015, 7620}, core::scene("parkclear")};
    // Its word on the map.
    forms::Hotspot jdipark{"jdipark", {8640, 6480, 855, 495}, forms::Pointer::Legs, N_("Jdi do parku")};
    forms::Hotspot bankomat{"bankomat", {8400, 2400, 1935, 1095}, kEye, N_("Prohlédnout bankomat")};
    forms::Hotspot párek{"párek", {2760, 2280, 3495, 1695}, kEye, N_("Prohlédnout zamilovanou 2dwojici")};

    forms::PictureBox park2clear{"park2clear", core::kSceneRect, core::scene("park2clear")};
    // Once he has been sick, the bum lies over his begging self and takes
    // every click and drop on that spot.
    forms::PictureBox tulákzblitej{"tulákzblitej", {4020, 2040, 2250, 2070},
                                   core::thing("tulákzblitej", kTalk, N_("Promluv s tulákem"), false)};
    forms::Hotspot promluvsomrák{"promluvsomrák", {4080, 2040, 2175, 1935}, kTalk, N_("Promluv se somrákem")};

    // The ways in and out.
    forms::Hotspot odejdipark{"odejdipark", {9000, 6720, 3015, 975}, forms::Pointer::Legs, N_("Odejít z parku")};
    forms::Hotspot jdipark2{"jdipark2", {0, 6600, 2055, 1095}, forms::Pointer::Legs, N_("Jdi dál do parku")};
    forms::Hotspot odejdipark2{"odejdipark2", {0, 6600, 4095, 1095}, forms::Pointer::Legs};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(park2clear, N_("Park")), core::walkIn(parkclear, N_("Park"))};
    }

private:
    void wireCashMachine();
    void wireCouple();
    void wireBum();
};

}  // namespace town
