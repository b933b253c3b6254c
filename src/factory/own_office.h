#pragma once
// The hero's own office: the portrait of his mother and his old computer,
// which can run the decoder that Eda's fast machine cannot.
#include "core/place.h"
#include "core/scene.h"
#include "factory/computer.h"

namespace factory {

struct OwnOffice : core::Place {
    explicit OwnOffice(core::Game& game);

    static constexpr forms::Pointer kHand = forms::Pointer::Hand;

    forms::PictureBox tvojepracovnaclear{"tvojepracovnaclear", core::kSceneRect, core::scene("tvojepracovnaclear")};
    // The one floppy of the game starts on this desk.
    forms::PictureBox seberdisketu{"seberdisketu", {4080, 6480, 870, 495},
                                   core::thing("seberdisketu", kHand, N_("Seber disketu"))};
    // The computer is on exactly while its screen is lit.
    forms::PictureBox monitorty{"monitorty", {7150, 3360, 2640, 2115},
                                core::thing("monitorty", kHand, N_("Použij počítač"), false)};
    forms::PictureBox disketovkaty{"disketovkaty", {7080, 6000, 210, 675},
                                   core::thing("disketovkaty", kHand, N_("Vyndej disketu"), false)};
    forms::PictureBox turnoffty{"turnoffty", {9700, 6450, 540, 255},
                                core::thing("turnoffty", kHand, N_("Vypni stroj"), false)};
    forms::Hotspot disketovkatyempty{"disketovkatyempty", {6840, 6000, 735, 735}, forms::Pointer::Eye,
                                     N_("Prohlídnout disketovku")};
    forms::Hotspot turnonty{"turnonty", {9720, 6480, 495, 255}, kHand, N_("Zapni stroj")};
    forms::Hotspot obraz{"obraz", {5040, 240, 1575, 1815}, forms::Pointer::Eye, N_("Jukni na wobraz")};

    forms::Hotspot odejdiTvojepracovna{"odejdiTvojepracovna", {0, 5880, 2535, 1815}, forms::Pointer::Legs,
                                       N_("Odejdi z tvé kanceláře")};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(tvojepracovnaclear, N_("Tvoje kancelář"), "ambience-factory.wav")};
    }

private:
    Computer computer() { return {monitorty, turnonty, turnoffty, disketovkaty, disketovkatyempty}; }
};

}  // namespace factory
