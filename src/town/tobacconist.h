#pragma once
// The tobacconist: a sour shopkeeper, a sleazy customer and a shelf of goods.
// The shopkeeper carries the fortune the hero needs; killing him before the
// customer's eyes ends in an arrest on leaving, and with him gone the shelf
// is free for the taking.
#include <array>
#include <string>

#include "core/place.h"
#include "core/scene.h"
#include "town/shelf.h"

namespace town {

struct Tobacconist : core::Place {
    explicit Tobacconist(core::Game& game);

    static constexpr forms::Pointer kTalk = forms::Pointer::Talk;
    static constexpr forms::Pointer kEye = forms::Pointer::Eye;
    static constexpr forms::Pointer kBuy = forms::Pointer::Buy;

    forms::PictureBox trafikaclear{"trafikaclear", core::kSceneRect, core::scene("trafikaclear")};
    // Its word on the map, glowing once the man on the building site has told of the shop.
    forms::PictureBox jditrafika{"jditrafika", {2520, 2880, 1335, 630},
                                 core::thing("jditrafika", forms::Pointer::Legs, N_("jdi do trafiky"), false)};
    // Top of the stacking first.
    forms::PictureBox prodavač{"prodavač", {600, 810, 4530, 4725},
                               core::thing("prodavač", kTalk, N_("Promluv s prodavačem"))};
    forms::PictureBox prodavačdeath{"prodavačdeath", {600, 2090, 3945, 3465},
                                    core::thing("prodavačdeath", kEye, N_("Prohledej mrtvýho prodavače"), false)};
    forms::PictureBox trafikachlap{"trafikachlap", {7490, 570, 3405, 7065},
                                   core::thing("trafikachlap", kEye, N_("Juknout na chlápka"))};
    forms::PictureBox trafikachlapdeath{"trafikachlapdeath", {8760, 6570, 2190, 1065},
                                        core::thing("trafikachlapdeath", kEye, N_("Prohledat křupana"), false)};
    // The shop restocks cigarettes whenever the player comes in without a pack.
    forms::PictureBox kupcigarety{"kupcigarety", {11160, 0, 480, 555},
                                  core::thing("kupcigarety", kBuy, N_("Kup cigarety - 50Kč"))};
    forms::PictureBox kupsirky{"kupsirky", {120, 5520, 405, 195}, core::thing("kupsirky", kBuy, N_("Kup sirky - 10Kč"))};
    forms::PictureBox kupkabel{"kupkabel", {5160, 2210, 1230, 855},
                               core::thing("kupkabel", kBuy, N_("kup telefonní kabel - 700Kč"))};
    forms::PictureBox kupčasopis{"kupčasopis", {11040, 4440, 945, 1215},
                                 core::thing("kupčasopis", kBuy, N_("kup časopis o počítačích za 120Kč"))};

    forms::Hotspot odejditrafika{"odejditrafika", {11040, 6720, 975, 975}, forms::Pointer::Legs, N_("Odejít z traficky")};

    void connect() override;
    std::vector<core::Scene> scenes() override { return {core::walkIn(trafikaclear, N_("Trafika"))}; }

    // What the shelf sells and for how much; the hints count the prices.
    std::vector<ShelfGood> goods;

private:
    void stockShelf();
    void wireShopkeeper();
    void wireCustomer();
    // With the shopkeeper gone the goods are there for the taking, and their
    // tool-tips say so from then on.
    void markGoodsFree();
    void restored() override;
    // The shelves in the order markGoodsFree names them, and their tool-tips
    // while the shopkeeper is at the till.
    std::array<forms::PictureBox*, 4> shelves() { return {&kupsirky, &kupcigarety, &kupčasopis, &kupkabel}; }
    const std::array<std::string, 4> pricedTips_{kupsirky.tooltip, kupcigarety.tooltip, kupčasopis.tooltip,
                                                 kupkabel.tooltip};
};

}  // namespace town
