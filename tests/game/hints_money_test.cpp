// The hints count money: a player who spent the pillow's money on the wrong
// things is led to the cash machine when that way is still open, and told
// plainly when no way to the debt remains, with the way out.
#include <gtest/gtest.h>

#include "catalogue.h"
#include "core/hints.h"
#include "platform/fonts.h"
#include "saved_world.h"

namespace {
// From the start to the worker's errand: the knife, the pillow's 500 Kč, the
// keys, and the tobacconist found.
const char* const kToTheShop =
    "click přeskoč\nok\nclick podpostelí\ndrop knife polštář\nclick klíče\nclick odejdiBYT\n"
    "click jdinemocnice\nclick promluvchlapnemocnice\nclick odejdiNemocnice\nclick jditrafika\n";

struct ShortOfMoney {
    TempFolder folder;
    SavedWorld w{folder.path, 7};
    explicit ShortOfMoney(const std::string& script) {
        w.startUp.Form1.show();
        Ran r = runIn(w, script);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    std::string goal() {
        const core::HintRow* row = w.game.hints.current();
        return row ? row->goal : "(none)";
    }
};
}  // namespace

// The worker got his cigarettes; the cable, the magazine and the matches took
// the rest, and the rum is out of reach for good.
TEST(HintsMoney, ADeadEndIsToldWithTheWayOut) {
    ShortOfMoney p(std::string(kToTheShop) +
             "click kupcigarety\nclick odejditrafika\nclick jdinemocnice\ndrop cigarety promluvchlapnemocnice\n"
             "click odejdiNemocnice\nclick jditrafika\nclick kupkabel\n");
    EXPECT_EQ(p.w.game.state.money, 150);
    EXPECT_EQ(core::moneyWay(p.w.game), core::MoneyWay::Enough) << "the rum is still within reach";
    EXPECT_NE(p.goal(), core::deadEndRow().goal);
    Ran r = runIn(p.w, "click kupčasopis\nclick kupsirky\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(p.w.game.state.money, 20);
    EXPECT_EQ(core::moneyWay(p.w.game), core::MoneyWay::DeadEnd);
    EXPECT_EQ(p.goal(), core::deadEndRow().goal);
    std::string lines[3];
    for (std::string& line : lines) line = p.w.game.hints.ask();
    EXPECT_EQ(lines[0], core::deadEndRow().czech[0]);
    EXPECT_NE(lines[2].find("Nahrát"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("novou hru"), std::string::npos) << lines[2];
    // In English the way out names the menu's buttons as the player sees them.
    catalogue::English english;
    const std::string shown = i18n::translate(lines[2]);
    EXPECT_NE(shown.find("Load"), std::string::npos) << shown;
    EXPECT_NE(shown.find("new game"), std::string::npos) << shown;
}

// The cable and the magazine bought before the worker's errand: the rum is
// out of reach, yet the boss takes cigarettes and Eda's card pays out at the
// cash machine, and the hints go that way, the cigarettes for the boss first.
TEST(HintsMoney, AMoneySourceIsNamedFirstWhereOneExists) {
    ShortOfMoney p(std::string(kToTheShop) + "click kupkabel\nclick kupčasopis\n");
    EXPECT_EQ(p.w.game.state.money, 80);
    EXPECT_EQ(core::moneyWay(p.w.game), core::MoneyWay::CashMachineFirst);
    EXPECT_EQ(p.goal(), "cigarettes for the boss, first");
    EXPECT_EQ(p.w.game.hints.line(*p.w.game.hints.current(), 2), "Kup v trafice cigarety pro šéfa.");
    Ran r = runIn(p.w, "click kupcigarety\nclick odejditrafika\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(p.w.game.state.money, 30);
    EXPECT_EQ(p.goal(), "the boss") << "not the worker's cigarettes, which would leave the factory shut";
    // Every hint from here is on the way to the cash machine, and following
    // them in the order the official route plays them reaches it.
    const char* const steps[] = {
        "click jdifabrika", "drop cigarety šéf", "drop keys dveřety", "click dveřeeda", "click jditvojepracovna",
        "click seberdisketu", "click odejdiTvojepracovna", "click jdiedovapracovna", "click turnoneda",
        "drop časopis monitoreda", "drop disketa disketovkaedaempty", "click monitoreda", "click disketovkaeda",
        "click odejítEdovapracovna", "click jditvojepracovna", "click turnonty", "drop disketa disketovkatyempty",
        "click monitorty", "click odejdiTvojepracovna", "click odejdifabrika", "click jdiwc", "click jdiwc2",
        "click dveře3", "drop knife edahajzly", "click edadeath", "click odejdiWC2", "click odejdiwc",
        "click jdipark", "drop creditcard bankomat"};
    for (const char* step : steps) {
        if (p.w.game.state.money < 20000)
            EXPECT_TRUE(core::kToTheCashMachine.count(p.goal())) << "before \"" << step << "\": " << p.goal();
        Ran r = runIn(p.w, std::string(step) + "\n");
        ASSERT_EQ(r.status, 0) << step << ": " << r.err;
    }
    EXPECT_EQ(p.w.game.state.money, 20030);
    // Rich again: the errands go on where they stopped.
    EXPECT_EQ(core::moneyWay(p.w.game), core::MoneyWay::Enough);
    EXPECT_EQ(p.goal(), "cigarettes for the worker");
}

// The texts of the money hints fit the box, differ step by step and are in the catalogue.
TEST(HintsMoney, TheirLinesAreTranslatedAndFitTheBox) {
    std::vector<const core::HintRow*> rows = {&core::deadEndRow()};
    for (const core::HintRow& row : core::cashMachineRows()) rows.push_back(&row);
    for (const core::HintRow* row : rows)
        for (const char* czech : row->czech) {
            catalogue::English english;
            const std::string shown = i18n::translate(czech);
            EXPECT_NE(shown, czech) << row->goal;
            for (const std::string& line : {std::string(czech), shown}) {
                platform::BoxText box = platform::messageBoxText(TROVANKA_DATA_DIR, line);
                EXPECT_LE(box.lines.size(), 3u) << line;
                EXPECT_LE(box.widest, box.width) << line;
            }
        }
    // Every goal the cash machine's way names is a row of the table.
    for (std::string_view goal : core::kToTheCashMachine) {
        bool found = false;
        for (const core::HintRow& row : core::hintTable()) found = found || goal == row.goal;
        EXPECT_TRUE(found) << goal;
    }
}
