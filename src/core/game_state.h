#pragma once
// The whole progress of a game besides which controls are visible: story
// flags (0 or 1), two stage counters (0 to 2), the cash and the two telephone
// numbers drawn at the start. Everything starts at zero with the program.
#include <cstdint>

namespace core {

using Flag = std::int16_t;

// More money than the whole town holds (the withdrawal, the shopkeeper's
// fortune, the pub's 40 000, the pillow and the 400 of a new game); a save
// with more is not one this game wrote.
constexpr std::int32_t kMostMoney = 1'000'000;

struct GameState {
    std::int32_t money = 0;
    Flag knifefound = 0;
    Flag shirtdirty = 0;
    Flag edacomputerstage = 0;
    Flag programdownloaded = 0;
    Flag pindecoded = 0;
    Flag edasearched = 0;
    Flag hospitalmanstage = 0;
    Flag cigarettesbought = 0;
    Flag customergone = 0;
    Flag witnessescaped = 0;
    Flag pilesearched = 0;
    Flag hangmansearched = 0;
    Flag organssearched = 0;
    std::int32_t hangmannumber = 0;
    std::int32_t secretdoornumber = 0;
    friend bool operator==(const GameState&, const GameState&) = default;
};

// Every variable by name, for the script mode's dump and its `set` aid.
template <class F>
void forEachVariable(GameState& s, F&& f) {
    f("money", s.money);
    f("knifefound", s.knifefound);
    f("shirtdirty", s.shirtdirty);
    f("edacomputerstage", s.edacomputerstage);
    f("programdownloaded", s.programdownloaded);
    f("pindecoded", s.pindecoded);
    f("edasearched", s.edasearched);
    f("hospitalmanstage", s.hospitalmanstage);
    f("cigarettesbought", s.cigarettesbought);
    f("customergone", s.customergone);
    f("witnessescaped", s.witnessescaped);
    f("pilesearched", s.pilesearched);
    f("hangmansearched", s.hangmansearched);
    f("organssearched", s.organssearched);
    f("hangmannumber", s.hangmannumber);
    f("secretdoornumber", s.secretdoornumber);
}

}  // namespace core
