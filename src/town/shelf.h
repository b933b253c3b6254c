#pragma once
// The shelf purchase: the one rule by which both shops sell the goods on their
// shelves. A shop describes each good as plain data and stocks it once; from
// then on a click on the good's shelf picture runs the rule:
//
//   - the seller stands there and the player has less than the price:
//     "Nemáš na to prachy." and nothing else;
//   - the seller stands there and the player can pay: the purchase line, the
//     item into the strip, the shelf picture gone, the flag (if any) set,
//     "buy.wav", and the price paid last, so every step sees the money as it
//     was at the click;
//   - the seller is gone (killed or fled): the flag set, the shelf picture
//     gone, the item into the strip and the take line, for free.
//
// Every step tests the seller and the money afresh, like every handler of the
// game. `paysBeforeSound` moves the payment before the sound: the
// tobacconist's overpriced matches are paid for first, so the till only rings
// when the price could be paid once more from what is left.
//
// Usage, in a place's constructor:
//
//     town::stock(g, {.seller = barman, .shelf = kuprum, .item = g.items.rum, .price = 100,
//                     .purchaseLine = "Koupil sis rumíček za kilíčko.", .takeLine = "Vzal sis rum"});
//
// A bought or taken good stays off the shelf until its place shows the shelf
// picture again (the tobacconist restocks cigarettes).
#include <cstdint>

#include "core/game_state.h"
#include "forms/control.h"

namespace core {
class Game;
}

namespace town {

struct ShelfGood {
    forms::Control& seller;       // sells while visible; once hidden, the good is free
    forms::Control& shelf;        // the picture on the shelf the player clicks
    forms::Control& item;         // the item it gives in the strip
    std::int32_t price;           // in Kč, the one named in the shelf's tool-tip
    const char* purchaseLine;     // narration when bought
    const char* takeLine;         // narration when taken for free
    core::Flag* flag = nullptr;   // set to 1 when bought or taken, if the good has one
    bool paysBeforeSound = false;
};

// Wires the shelf picture's click to the shelf purchase of `good`. The
// controls must outlive the game (they are members of it).
void stock(core::Game& game, const ShelfGood& good);

// The shelf purchase itself, as a click on the good's shelf picture runs it.
void sell(core::Game& game, const ShelfGood& good);

}  // namespace town
