#pragma once
// The pub: the street in front of it, with its sign and (once the telephone
// has called him) a strange man who buys the hanged man's envelope; and the
// bar room, where a dreadlocked barman sells three bottles off the shelf and a
// goblin may turn up to trade a secret for the spirit.
#include "core/place.h"
#include "core/scene.h"
#include "town/shelf.h"

namespace town {

struct Pub : core::Place {
    explicit Pub(core::Game& game);

    static constexpr forms::Pointer kEye = forms::Pointer::Eye;
    static constexpr forms::Pointer kBuy = forms::Pointer::Buy;

    forms::PictureBox hospodaclear{"hospodaclear", core::kSceneRect, core::scene("hospodaclear")};
    // Its word on the map, glowing once the bum has told of the pub.
    forms::PictureBox jdihospoda{"jdihospoda", {8400, 3000, 1215, 615},
                                 core::thing("jdihospoda", forms::Pointer::Legs, N_("jdi do hospy"), false)};
    forms::PictureBox chlappředhospodou{"chlappředhospodou", {2880, 3820, 1485, 3735},
                                        core::thing("chlappředhospodou", kEye, N_("Prohlídnout chlapíka"), false)};
    forms::Hotspot cedule{"cedule", {2760, 960, 6255, 855}, kEye, N_("Jukni na ceduli")};

    forms::PictureBox hospodainclear{"hospodainclear", core::kSceneRect, core::scene("hospodainclear")};
    forms::Hotspot barman{"barman", {4680, 1200, 2055, 2535}, forms::Pointer::Talk, N_("Prohoď s barmanem slůvko")};
    // The body covers the barman painted in the scene.
    forms::PictureBox barmandeath{"barmandeath", {3600, 1050, 4545, 6585},
                                  core::thing("barmandeath", kEye, N_("Prohlídnout umrlýho dredaře"), false)};
    forms::PictureBox šotek{"šotek", {120, 4140, 2700, 1050}, core::thing("šotek", kEye, N_("Prohlédnout šotka"), false)};
    // The shelf; the pub never restocks.
    forms::PictureBox kuprum{"kuprum", {1920, 870, 510, 1170}, core::thing("kuprum", kBuy, N_("Kup rumík - 100Kč"))};
    forms::PictureBox kupokena{"kupokena", {1200, 1330, 360, 705}, core::thing("kupokena", kBuy, N_("Kup iron - 50Kč"))};
    forms::PictureBox kuplíh{"kuplíh", {600, 1290, 360, 765}, core::thing("kuplíh", kBuy, N_("Kup líh - 70Kč"))};

    // The ways in and out.
    forms::Hotspot odejdiHospoda{"odejdiHospoda", {0, 7200, 2415, 495}, forms::Pointer::Legs};
    forms::Hotspot jdiHospodain{"jdiHospodain", {4920, 3480, 2295, 3615}, forms::Pointer::Hand, N_("Vejdi do hospody")};
    forms::Hotspot odejdihospodain{"odejdihospodain", {0, 6600, 2775, 1095}, forms::Pointer::Legs};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(hospodainclear, N_("Hospoda"), "ambience-pub.wav"),
                core::walkIn(hospodaclear, N_("Hospoda"))};
    }

    // What the shelf sells and for how much; the hints count the prices.
    std::vector<ShelfGood> goods;

private:
    void wireShelf();
};

}  // namespace town
