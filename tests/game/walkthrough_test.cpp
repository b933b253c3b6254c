// Every ending played from a new game by the walkthroughs in
// tests/walkthroughs: a player's clicks, drops and typing only, with the
// telephone numbers read off the screen, under several seeds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/script.h"
#include "by_focus.h"
#include "played.h"
#include "walkthroughs.h"

using nlohmann::json;

namespace {
Played play(const std::filesystem::path& file, std::uint32_t seed) {
    std::ifstream in(file);
    return playScript(in, seed);
}

std::string text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool has(const json& list, const std::string& name) {
    for (const auto& v : list)
        if (v == name) return true;
    return false;
}

struct Ending {
    const char* file;
    const char* screen;     // shown for the last click
    const char* narration;  // part of the line under it
    double size;            // its type size
};
const Ending kEndings[] = {
    {"official_ending.script", "theend", "mrakodrapovka", 9.75},
    {"spaceship.script", "theend", "je fakt borec", 9.75},
    {"aliens_code.script", "theend", "je fakt borec", 8.0},
    {"arrested_in_the_shop.script", "chycen", "", 9.75},
    {"arrested_in_the_pub.script", "chycen", "", 9.75},
    {"death_at_the_site.script", "mrtev", "", 9.75},
};

// The game ended on the ending's screen, with its narration, after the last dump.
void expectEnding(const Played& p, const Ending& e, const std::string& what) {
    EXPECT_EQ(p.status, 0) << what << ": " << p.errors;
    if (p.printed.size() < 2) {
        ADD_FAILURE() << what << " printed " << p.printed.size() << " lines";
        return;
    }
    EXPECT_EQ(p.printed.back(), json({{"ended", true}})) << what;
    const json& last = p.printed[p.printed.size() - 2];
    EXPECT_TRUE(has(last["visible"], e.screen)) << what << " ends on " << last["visible"];
    EXPECT_NE(std::string(last["narration"]).find(e.narration), std::string::npos) << what << ": " << last["narration"];
    EXPECT_EQ(last["narrationSize"], e.size) << what;
}
}  // namespace

TEST(Walkthroughs, UseOnlyAPlayersGestures) {
    // No testing aids: a player clicks, drags, types, answers a box, reads.
    const std::set<std::string> gestures = {"click", "drop", "type", "ok", "read", "wait", "move", "dump"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kWalkthroughs)) {
        if (entry.path().extension() != ".script") continue;
        ++files;
        std::istringstream lines(text(entry.path()));
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            if (line.empty() || line[0] == '#') continue;
            std::string command = line.substr(0, line.find(' '));
            EXPECT_TRUE(gestures.count(command)) << entry.path().filename() << ":" << n << ": " << line;
        }
    }
    EXPECT_GE(files, 6) << "one walkthrough per ending";
}

TEST(Walkthroughs, EachEndingFromANewGame) {
    for (const Ending& e : kEndings) {
        std::set<json> numbers;
        if (!std::filesystem::is_regular_file(kWalkthroughs / e.file)) {
            ADD_FAILURE() << "no walkthrough " << e.file;
            continue;
        }
        for (std::uint32_t seed : kSeeds) {
            std::string what = std::string(e.file) + " with seed " + std::to_string(seed);
            Played p = play(kWalkthroughs / e.file, seed);
            numbers.insert(p.numbers);
            expectEnding(p, e, what);
        }
        EXPECT_EQ(numbers.size(), std::size(kSeeds)) << "each seed draws its own numbers";
    }
}

TEST(Walkthroughs, EachEndingByKeyboardAlone) {
    // Every click and drop turned into arrows and Return through the focus;
    // typing stays typing, and nothing names a point on the screen.
    for (const Ending& e : kEndings) {
        for (std::uint32_t seed : kSeeds) {
            std::string what = std::string(e.file) + " by keyboard with seed " + std::to_string(seed);
            FocusLog log;
            Played p = playBy(text(kWalkthroughs / e.file), seed, kKeyboard, log);
            EXPECT_EQ(log.failure, "") << what << " after " << log.sent.size() << " lines";
            expectEnding(p, e, what);
            for (const std::string& line : log.sent) {
                std::string verb = line.substr(0, line.find(' '));
                EXPECT_TRUE(verb == "key" || verb == "type" || verb == "read" || verb == "wait" || verb == "dump")
                    << what << ": " << line;
            }
        }
    }
}
