/*
 * Runs the shelf purchase. stock binds a good's shelf click to sell. sell runs the paid branch or
 * the free branch, and every step rechecks the seller's visibility and the money at the moment it
 * runs.
 */
#include "town/shelf.h"

#include "core/game.h"

namespace town {

void stock(core::Game& game, const ShelfGood& good) {
    // The good is captured by value, but its reference members still point at the shop's controls.
    good.shelf.onClick = [&game, good] { sell(game, good); };
}

void sell(core::Game& game, const ShelfGood& good) {
    auto& money = game.state.money;
    const std::int32_t price = good.price;
    auto present = [&good] { return good.seller.visible(); };
    auto pay = [&] {
        // This rechecks both conditions, so a seller who is gone, or money that falls short, means
        // nothing is taken.
        if (present() && money >= price) money = money - price;
    };

    if (present() && money < price) game.narrate(N_("Nemáš na to prachy."));
    if (present() && money >= price) {
        game.narrate(good.purchaseLine);
        good.item.show();
        good.shelf.hide();
        if (good.flag) *good.flag = 1;
    }
    // Paid before it, the till rings only if the money stretches to one more.
    if (good.paysBeforeSound) pay();
    if (present() && money >= price) game.play("buy.wav");
    if (!good.paysBeforeSound) pay();

    if (!present()) {
        if (good.flag) *good.flag = 1;
        good.shelf.hide();
        good.item.show();
        game.narrate(good.takeLine);
    }
}

}  // namespace town
