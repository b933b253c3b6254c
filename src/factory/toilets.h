#pragma once
// The public toilets. The front room: the dirty mirror, the tap where the
// bum's vomit comes off the T-shirt, a hand print and a wall of graffiti.
// The back room: three cabins, an empty one, one with Eda on the toilet and
// one whose door hides the secret door and the ladder down behind it.
#include "core/place.h"
#include "core/scene.h"

namespace factory {

struct Toilets : core::Place {
    explicit Toilets(core::Game& game);

    static constexpr forms::Pointer kHand = forms::Pointer::Hand;
    static constexpr forms::Pointer kEye = forms::Pointer::Eye;

    // The front room.
    forms::PictureBox wcclear{"wcclear", core::kSceneRect, core::scene("wcclear")};
    // Its word on the map.
    forms::Hotspot jdiwc{"jdiwc", {5040, 4200, 2055, 615}, forms::Pointer::Legs, N_("Jdi se vysrat")};
    // The smeared mirror covers the clean one, where the hero's face is drawn.
    forms::PictureBox zrcadlo{"zrcadlo", {600, 600, 2895, 3645},
                              core::thing("zrcadlo", kEye, N_("Prohlédnout špýnavé zrcadlo"))};
    forms::Hotspot zrcadloclean{"zrcadloclean", {840, 840, 2535, 3255}, kEye, N_("Prohlédnou svoji podobu")};
    forms::Hotspot kohoutek{"kohoutek", {1680, 4200, 855, 615}, kHand, N_("Použít kohoutek")};
    forms::Hotspot výkal{"výkal", {9840, 5520, 495, 855}, kEye, N_("prohlédnout otisk")};
    forms::Hotspot walloffame{"walloffame", {6240, 0, 2175, 5055}, kEye, N_("Čumni na zeď")};

    // The back room. Each closed door covers what stands in its cabin.
    forms::PictureBox wc2clear{"wc2clear", core::kSceneRect, core::scene("wc2clear")};
    forms::PictureBox dveře1{"dveře1", {400, 730, 3435, 6570}, core::thing("dveře1", kHand, N_("Otevřít 1. dweře"))};
    forms::Hotspot otvor{"otvor", {2400, 5160, 495, 855}, kEye, N_("Prohlédni si dírku")};
    // The secret door takes the first door's place once the special card opens it.
    forms::PictureBox dveřesecret{"dveřesecret", {390, 730, 3465, 6570},
                                  core::thing("dveřesecret", kHand, N_("Otevřít tajné dveře"), false)};
    forms::PictureBox secretdveřeOKNO{"secretdveřeOKNO", {640, 480, 2370, 1125},
                                      core::thing("secretdveřeOKNO", kEye, N_("Prohlédnout tabulku"))};
    forms::Hotspot secretdveřeOKNOclean{"secretdveřeOKNOclean", {720, 600, 2175, 855}, kEye,
                                        N_("Prohlédnout tabulku"), false};
    forms::PictureBox dveře2{"dveře2", {4200, 780, 3510, 6525}, core::thing("dveře2", kHand, N_("otevřít 2. dveře"))};
    // The third door is shut from inside: the latch shows red on its own picture.
    forms::PictureBox dveře3{"dveře3", {8060, 780, 3510, 6525}, core::thing("dveře3", kHand, N_("otevřít 3. dveře"))};
    forms::PictureBox edadeath{"edadeath", {8080, 1720, 3480, 5745},
                               core::thing("edadeath", kEye, N_("Prošacowat Edu"), false)};
    forms::Hotspot hajzl{"hajzl", {5160, 2880, 1575, 4095}, kHand, N_("vykonat potřebu")};
    forms::Hotspot edahajzly{"edahajzly", {8400, 2040, 2775, 5175}, kEye, N_("Prohlídnout chlapa")};

    // The ways in and out.
    forms::Hotspot odejdiwc{"odejdiwc", {4440, 7080, 8055, 615}, forms::Pointer::Legs, N_("Odejít z hajzlů")};
    forms::Hotspot jdiwc2{"jdiwc2", {4080, 120, 1095, 3735}, forms::Pointer::Legs, N_("jít dál...")};
    forms::Hotspot odejdiWC2{"odejdiWC2", {8280, 6390, 3735, 1335}, forms::Pointer::Legs, N_("Odejít")};

    void connect() override;
    std::vector<core::Scene> scenes() override {
        return {core::walkIn(wc2clear, N_("Záchody")), core::walkIn(wcclear, N_("Záchody"))};
    }

private:
    void wireFrontRoom();
    void wireCabins();
    void wireEda();
    void wireSecretDoor();
};

}  // namespace factory
