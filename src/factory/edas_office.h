#pragma once
// Eda's office: his fast computer with the encoded PIN on its screen, its
// floppy drive and the external modem that wants a telephone cable.
#include "core/place.h"
#include "core/scene.h"
#include "factory/computer.h"

namespace factory {

struct EdasOffice : core::Place {
    explicit EdasOffice(core::Game& game);

    static constexpr forms::Pointer kHand = forms::Pointer::Hand;

    forms::PictureBox Edovapracovnaclear{"Edovapracovnaclear", core::kSceneRect, core::scene("Edovapracovnaclear")};
    // The plugged-in modem starts at the bare modem's left edge and covers it
    // completely, so no click on a plugged-in modem says the cable is missing.
    forms::PictureBox modemon{"modemon", {3360, 6030, 1185, 1305},
                              core::thing("modemon", kHand, N_("Vzít kabel"), false)};
    // The computer is on exactly while its screen is lit.
    forms::PictureBox monitoreda{"monitoreda", {6940, 3420, 3360, 2355},
                                 core::thing("monitoreda", kHand, N_("Použij počítač"), false)};
    forms::PictureBox turnoffeda{"turnoffeda", {5560, 4880, 240, 495},
                                 core::thing("turnoffeda", kHand, N_("Vypnout počítač"), false)};
    forms::PictureBox disketovkaeda{"disketovkaeda", {4680, 5150, 870, 225},
                                    core::thing("disketovkaeda", kHand, N_("Vyjmout disketu"), false)};
    forms::Hotspot modem{"modem", {3360, 6720, 855, 615}, forms::Pointer::Eye, N_("Prohlídnout modem")};
    forms::Hotspot disketovkaedaempty{"disketovkaedaempty", {4680, 5040, 855, 495}, forms::Pointer::Eye,
                                      N_("Prohlídnout díru")};
    forms::Hotspot turnoneda{"turnoneda", {5520, 4800, 375, 615}, kHand, N_("Zapni počítač")};

    forms::Hotspot odejítEdovapracovna{"odejítEdovapracovna", {0, 6360, 2415, 1335}, forms::Pointer::Legs,
                                       N_("Odejdi z Edova kanclu")};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(Edovapracovnaclear, N_("Edova kancelář"), "ambience-factory.wav")};
    }

private:
    Computer computer() { return {monitoreda, turnoneda, turnoffeda, disketovkaeda, disketovkaedaempty}; }
};

}  // namespace factory
