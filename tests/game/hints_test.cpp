// The hints against the walkthroughs: at every line of every walkthrough,
// under several seeds, the player asks three times; the hint must name a goal
// that walkthrough reaches later, its third line an action carried out within
// the next few lines, and no place the player has not found yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "catalogue.h"
#include "core/game.h"
#include "core/hints.h"
#include "core/script_hooks.h"
#include "intro/start_up.h"
#include "platform/renderer.h"
#include "platform/script.h"
#include "saved_world.h"
#include "walkthroughs.h"

namespace {
// "Within the next few lines": the hint's action is one of the next this many.
constexpr std::size_t kFewLines = 8;

struct Asked {
    std::size_t line;  // index into the walkthrough's commands, asked before it runs
    const core::HintRow* row;
    std::string answers[3];
};

struct Walk {
    std::vector<std::string> commands;  // the walkthrough's lines without comments
    std::vector<Asked> asked;
    std::vector<std::string> faults;  // found while playing
    int status = 0;
};

std::vector<std::string> commandsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> commands;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') commands.push_back(line);
    return commands;
}

const char* placeName(core::Secret p) {
    switch (p) {
        case core::Secret::Tobacconist: return "tobacconist";
        case core::Secret::Pub: return "pub";
        case core::Secret::Forest: return "forest";
        case core::Secret::SecretDoor: return "secret door";
        case core::Secret::Passage: return "passage";
        case core::Secret::Ship: return "ship";
    }
    return "?";
}

// Plays a walkthrough, asking for the hint three times before each line the
// player plays in the game window (the strip's help is within reach there).
Walk walk(const std::filesystem::path& file, std::uint32_t seed) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, seed};
    intro::StartUp startUp{game};
    core::ScriptHooks hooks{game};
    std::ostringstream out, err;
    platform::ScriptRunner runner{host, desktop, hooks, out};
    Walk w;
    w.commands = commandsOf(file);
    if (w.commands.empty()) w.faults.push_back("cannot read " + file.string());
    std::size_t index = 0;
    runner.beforeLine = [&] {
        const std::size_t line = index++;
        if (desktop.front() != &game.hra2 || desktop.messageBoxText()) return;
        bool playing = game.map.mapa.visible();
        for (forms::PictureBox* scene : game.walkableScenes()) playing = playing || scene->visible();
        if (!playing) return;
        const core::HintRow* row = game.hints.current();
        if (!row) {
            w.faults.push_back("no hint before line " + std::to_string(line + 1) + ": " + w.commands[line]);
            return;
        }
        for (core::Secret p : row->places)
            if (!core::placeFound(game, p))
                w.faults.push_back("\"" + std::string(row->goal) + "\" names the " + placeName(p) +
                                   " before it is found, at line " + std::to_string(line + 1));
        Asked a{line, row, {}};
        for (std::string& answer : a.answers) answer = game.hints.ask();
        if (a.answers[2] != game.hints.line(*row, 2))
            w.faults.push_back("the third answer is not the action at line " + std::to_string(line + 1));
        w.asked.push_back(std::move(a));
    };
    startUp.Form1.show();
    std::istringstream script([&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    w.status = runner.run(script, err);
    if (w.status != 0) w.faults.push_back("the walkthrough failed: " + err.str());
    return w;
}

// The controls a line acts on: what it clicks, drags, drops on, types into or reads.
std::vector<std::string> actedOn(const std::string& line) {
    std::istringstream words(line);
    std::string cmd, a, b;
    words >> cmd >> a >> b;
    if (cmd == "click" || cmd == "type") return {a};
    if (cmd == "drop") return {a, b};
    if (cmd == "read") return {b};
    return {};
}

bool reaches(const core::HintRow& row, const std::string& line) {
    for (const std::string& c : actedOn(line))
        for (const char* goal : row.reaches)
            if (c == goal) return true;
    return false;
}

// Which route each walkthrough's player follows. The unhappy endings follow
// none: their players leave the official route by a deed no hint suggests.
struct Walkthrough {
    const char* file;
    std::optional<core::Route> route;
};
const Walkthrough kAll[] = {
    {"official_ending.script", core::Route::Official}, {"spaceship.script", core::Route::Passage},
    {"aliens_code.script", core::Route::Aliens},       {"arrested_in_the_pub.script", {}},
    {"arrested_in_the_shop.script", {}},               {"death_at_the_site.script", {}},
};
}  // namespace

TEST(Hints, FollowEveryWalkthrough) {
    const std::vector<std::string> official = commandsOf(kWalkthroughs / "official_ending.script");
    std::set<std::string> rowsUsed;
    for (const Walkthrough& wt : kAll) {
        for (std::uint32_t seed : kSeeds) {
            const std::string what = std::string(wt.file) + " with seed " + std::to_string(seed);
            Walk w = walk(kWalkthroughs / wt.file, seed);
            for (const std::string& fault : w.faults) ADD_FAILURE() << what << ": " << fault;
            EXPECT_GT(w.asked.size(), 2u) << what;
            for (const Asked& a : w.asked) {
                const core::HintRow& row = *a.row;
                rowsUsed.insert(row.goal);
                const std::string at = what + ", before line " + std::to_string(a.line + 1) + " (" +
                                       w.commands[a.line] + "), hint \"" + row.goal + "\"";
                for (const std::string& answer : a.answers) EXPECT_FALSE(answer.empty()) << at;
                if (wt.route == row.route) {
                    // On the walkthrough's own route: its own later lines.
                    bool reached = std::any_of(w.commands.begin() + a.line, w.commands.end(),
                                               [&](const std::string& l) { return reaches(row, l); });
                    EXPECT_TRUE(reached) << at << ": no later line reaches the goal";
                    // The line just played counts while the game has not
                    // answered it yet (a number typed, not yet dialled).
                    auto from = w.commands.begin() + (a.line > 0 ? a.line - 1 : 0);
                    auto few = w.commands.begin() + std::min(a.line + kFewLines, w.commands.size());
                    EXPECT_NE(std::find(from, few, row.action), few)
                        << at << ": \"" << row.action << "\" is not among the next " << kFewLines << " lines";
                } else {
                    // Before the state shows the walkthrough's route (a code
                    // typed, a fatal stab), the player is on the official one.
                    EXPECT_EQ(row.route, core::Route::Official) << at;
                    EXPECT_NE(std::find(official.begin(), official.end(), row.action), official.end())
                        << at << ": the official route never does \"" << row.action << "\"";
                }
            }
        }
    }
    // Every row of the official route is met on the official walkthrough, and
    // the secret routes' rows on theirs, so none is dead data.
    for (const core::HintRow& row : core::hintTable()) {
        bool offRoute = std::string_view(row.goal).find("cable for the door") != std::string_view::npos ||
                        std::string_view(row.goal).find("telephone for the door") != std::string_view::npos ||
                        std::string_view(row.goal) == "window cleaner";
        if (!offRoute) EXPECT_TRUE(rowsUsed.count(row.goal)) << "no walkthrough meets \"" << row.goal << "\"";
    }
}

TEST(Hints, StepsGoOnInOneStateAndStartOverOnAnyChange) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 7};
    game.hra2.show();
    game.flat.bytclear.show();
    const core::HintRow* knife = game.hints.current();
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 0));
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 1));
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 2));
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 2)) << "the action stays";
    EXPECT_EQ(game.hints.step(), 3);
    // Walking about is no change of the game's state.
    game.flat.bytclear.hide();
    game.map.mapa.show();
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 2));
    // Buying the matches changes no goal, yet the player changed something.
    game.items.sirky.show();
    EXPECT_EQ(game.hints.ask(), game.hints.line(*knife, 0));
    // The knife found: the next goal, from its nudge.
    game.state.knifefound = 1;
    game.items.knife.show();
    const core::HintRow* pillow = game.hints.current();
    ASSERT_NE(pillow, knife);
    EXPECT_EQ(game.hints.ask(), game.hints.line(*pillow, 0));
    EXPECT_EQ(game.hints.taken(), 7);
    // No hint over an ending.
    game.map.mapa.hide();
    game.endings.chycen.show();
    EXPECT_EQ(game.hints.current(), nullptr);
    EXPECT_EQ(game.hints.ask(), "");
    EXPECT_EQ(game.hints.taken(), 7);
}

TEST(Hints, TelephoneNumbersAreFilledIn) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    forms::Desktop desktop{host};
    core::Game game{host, desktop, 7};
    game.state.hangmannumber = 815;
    game.state.secretdoornumber = -156;
    for (const core::HintRow& row : core::hintTable()) {
        std::string action = game.hints.line(row, 2);
        EXPECT_EQ(action.find('$'), std::string::npos) << row.goal;
        EXPECT_EQ(action.find("%s"), std::string::npos) << row.goal;
        if (std::string_view(row.action).ends_with("$hanged")) EXPECT_TRUE(action.ends_with("815")) << action;
        if (std::string_view(row.action).ends_with("$door")) EXPECT_TRUE(action.ends_with("-156")) << action;
    }
}

// The step reached and the count go into a saved game and come back with it.
TEST(Hints, ASavedGameKeepsTheStepAndTheCount) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    Ran r = runIn(w, "click přeskoč\nok\nclick help\nclick nápověda\nclick nápověda\nok\nsave hinted\n");
    ASSERT_EQ(r.status, 0) << r.err;
    SavedWorld fresh(folder.path, 99);
    r = runIn(fresh, "load hinted\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fresh.game.hints.taken(), 2);
    EXPECT_EQ(fresh.game.hints.step(), 2);
    const core::HintRow* row = fresh.game.hints.current();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(fresh.game.hints.ask(), fresh.game.hints.line(*row, 2)) << "the third step, not the nudge again";
    EXPECT_EQ(fresh.game.endings.nápovědytheend.caption(), "Vzal sis 3 nápovědy.");
}

TEST(Hints, TableNamesOnlyTheListedPlacesAndFitsTheBox) {
    // Words that give a place away, in either language.
    const std::map<core::Secret, std::vector<std::string>> words = {
        {core::Secret::Tobacconist, {"trafik", "tobacconist", "prodavač", "shopkeeper"}},
        {core::Secret::Pub, {"hospod", "putyk", "the pub ", "the pub.", "barman"}},
        {core::Secret::Forest, {" les ", " lese", " lesa", "forest", "oběšen", "hanged"}},
        {core::Secret::SecretDoor, {"tajné dveř", "tajných dveř", "tajnými dveř", "secret door", "tabulk", "plate", " sign"}},
        {core::Secret::Passage, {"tajné chodb", "tajná chodb", "secret passage", "tunel"}},
        {core::Secret::Ship, {"lodi", "loď", "ship"}},
    };
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<std::string> goals;
    for (const core::HintRow& row : core::hintTable()) {
        EXPECT_TRUE(goals.insert(row.goal).second) << "two rows for \"" << row.goal << "\"";
        EXPECT_FALSE(row.reaches.empty()) << row.goal;
        std::array<std::string, 3> czech, english;
        for (int i = 0; i < 3; ++i) {
            czech[i] = row.czech[i];
            catalogue::English inEnglish;
            english[i] = i18n::translate(row.czech[i]);
            EXPECT_NE(english[i], czech[i]) << row.goal << ": no English for \"" << czech[i] << "\"";
        }
        for (const auto* lines : {&czech, &english}) {
            std::set<std::string> distinct(lines->begin(), lines->end());
            EXPECT_EQ(distinct.size(), 3u) << row.goal << ": three different steps";
            for (const std::string& line : *lines) {
                std::string text = lower(line);
                for (const auto& [place, giveaways] : words) {
                    bool listed = std::find(row.places.begin(), row.places.end(), place) != row.places.end();
                    for (const std::string& w : giveaways)
                        EXPECT_TRUE(listed || text.find(w) == std::string::npos)
                            << row.goal << ": \"" << line << "\" names an unlisted place (" << w << ")";
                }
                // The widest numbers a telephone can show.
                std::string shown = line;
                if (auto at = shown.find("%s"); at != std::string::npos) shown.replace(at, 2, "-9999");
                platform::BoxText box = platform::messageBoxText(TROVANKA_DATA_DIR, shown);
                EXPECT_LE(box.lines.size(), 3u) << row.goal << ": \"" << line << "\" takes " << box.lines.size()
                                                << " lines";
                EXPECT_LE(box.widest, box.width) << row.goal << ": \"" << line << "\"";
            }
        }
    }
}

// Anything the player does in the game starts the hints over at the nudge: a
// walk, a purchase refused for want of money. Asking again, through the help
// box and its button, is no deed.
TEST(Hints, AnyDeedStartsTheHintsOverAtTheNudge) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    const std::string ask3 = "click help\nclick nápověda\nclick nápověda\nclick nápověda\nok\n";
    Ran r = runIn(w, "click přeskoč\nok\n" + ask3);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(w.game.hints.step(), 3) << "the exact action was given";
    const core::HintRow* row = w.game.hints.current();
    ASSERT_NE(row, nullptr);
    for (const char* deed : {"click odejdiBYT\n", "click jdibyt\n", "click podpostelí\nclick podpostelí\n"}) {
        ASSERT_EQ(runIn(w, ask3).status, 0);
        ASSERT_EQ(runIn(w, deed).status, 0) << deed;
        EXPECT_EQ(w.game.hints.step(), 0) << deed;
        row = w.game.hints.current();
        EXPECT_EQ(w.game.hints.ask(), w.game.hints.line(*row, 0)) << "after " << deed;
    }
    // A purchase the shopkeeper refuses changes nothing but the narration.
    r = runIn(w, "set money 0\nshow jditrafika\nclick odejdiBYT\nclick jditrafika\n" + ask3 + "click kupcigarety\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(w.game.text.caption(), "Nemáš na to prachy.");
    row = w.game.hints.current();
    EXPECT_EQ(w.game.hints.ask(), w.game.hints.line(*row, 0)) << "after the refused purchase";
}
