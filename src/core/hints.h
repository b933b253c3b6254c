#pragma once
// Hints for a stuck player: the help box's Nápověda button looks at where the
// player stands and names the next useful goal on the route they are on, in
// three steps (a nudge, a pointer, the exact action). A second press in the
// same state gives the next step; any change of the game's state starts over.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Game;

// The routes the hints follow. The official route is everybody's until the
// game's state shows another one has begun (a secret is used in play).
enum class Route { Official, Passage, Aliens };

// Places the story reveals (secrets until found); a hint names one only once the player found it.
// The town map's other places (home, building site, park, toilets, factory)
// are known from the start.
enum class Secret { Tobacconist, Pub, Forest, SecretDoor, Passage, Ship };

struct HintRow {
    const char* goal;  // a short name, for tests and for reading the table
    Route route;
    bool (*when)(const Game&);
    // The exact action of the third line as the script mode writes it
    // ("drop knife oběšeneczem"); `$hanged` and `$door` stand for the numbers.
    const char* action;
    // Controls whose use reaches the goal (the action's own target among them).
    std::vector<const char*> reaches;
    std::vector<Secret> places;  // every place the three lines name
    // Written in Czech; the catalogue has them in English. A line with the
    // number to dial has %s where the number goes.
    std::array<const char*, 3> czech;
};

// The table, most urgent first: the first row whose condition holds is the hint.
const std::vector<HintRow>& hintTable();

bool placeFound(const Game& g, Secret p);

// Whether the money the player holds, and can still find, carries him to the
// shopkeeper's fortune, which pays for everything after it: straight on, by
// the cash machine first, or not at all.
enum class MoneyWay { Enough, CashMachineFirst, DeadEnd };
MoneyWay moneyWay(const Game& g);
// The row buys something the player cannot pay for now.
bool unaffordable(const Game& g, const HintRow& row);
// The hint where the money is gone for good: the way out is a saved game.
const HintRow& deadEndRow();
// The purchase on the way to the cash machine that the main table makes only
// once the shop is free: for a player short of money, it is bought.
const std::vector<HintRow>& cashMachineRows();
// The goals of the main table on the way to the cash machine.
extern const std::set<std::string_view> kToTheCashMachine;
// The next goal on the way to the cash machine; nullptr when none fits.
const HintRow* cashMachineHint(const Game& g);

class Hints {
public:
    explicit Hints(Game& game) : g(game) {}

    // One press of the Nápověda button: the next line for the current state.
    std::string ask();
    // The player did something in the game: the next press is a nudge again.
    void startOver() { step_ = 0; }

    // The row that fits the state now; nullptr only where no route goes on
    // (an ending is on the screen).
    const HintRow* current() const;
    // A row's line with the telephone numbers filled in.
    std::string line(const HintRow& row, int step) const;

    int taken() const { return taken_; }  // every press that gave a line
    int step() const { return step_; }    // lines shown in this state, 0 to 3

    // What a saved game keeps: the state the steps were shown in, how far
    // they went, and the count for the ending screens.
    struct Progress {
        std::string seen;
        int step = 0;
        int taken = 0;
    };
    Progress progress() const { return {seen_, step_, taken_}; }
    void restore(const Progress& p);

private:
    std::string fingerprint() const;
    Game& g;
    std::string seen_;  // the state in which `step_` lines were shown
    int step_ = 0;
    int taken_ = 0;
};

}  // namespace core
