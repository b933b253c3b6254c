// A save holds the story and nothing else: saves of the older format load
// as they did, every value is checked against what the game can reach, and
// nothing a save names is taken for a picture or a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/game_snapshot.h"
#include "core/save_file.h"
#include "saved_world.h"

using nlohmann::json;

namespace {
// Folder of format-1 fixtures; each slot.json there is paired with a slot.dump whose first line is
// the dump recorded after loading it.
const std::filesystem::path kFormat1 = std::filesystem::path(TROVANKA_SOURCE_DIR) / "tests" / "game" / "saves_format1";

// Takes the last object printed by one dump command and drops "sounds", so two dumps are compared
// on the game's state alone.
json stateDump(SavedWorld& w) {
    auto printed = runIn(w, "dump\n").printed();
    json d = printed.empty() ? json{} : printed.back();
    d.erase("sounds");
    return d;
}

// Every key anywhere in `j`.
void keysOf(const json& j, std::set<std::string>& keys) {
    // Recurses through objects and arrays while scalars add nothing, so a key at any depth is
    // collected; {"a":[{"b":1}]} gives a and b.
    if (j.is_object())
        for (const auto& [k, v] : j.items()) {
            keys.insert(k);
            keysOf(v, keys);
        }
    if (j.is_array())
        for (const json& v : j) keysOf(v, keys);
}
}  // namespace

// Each fixture makes a round trip: loaded by one world, compared with its recorded dump, saved
// again as "again", then loaded by a world built with a different number and compared with the
// same dump.
TEST(SaveFormat, OlderSavesLoadAsTheyDidAndAreWrittenAsState) {
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFormat1)) {
        if (entry.path().extension() != ".json") continue;
        ++fixtures;
        const std::string slot = entry.path().stem().string();
        TempFolder folder;
        // Copying into a fresh folder keeps the fixture untouched when "again" is written beside
        // it.
        std::filesystem::copy_file(entry.path(), folder.path / entry.path().filename());
        std::ifstream recorded(std::filesystem::path(entry.path()).replace_extension(".dump"));
        std::string line;
        std::getline(recorded, line);
        json expected = json::parse(line);
        expected.erase("sounds");

        SavedWorld old(folder.path, 99);
        ASSERT_EQ(runIn(old, "load " + slot + "\n").status, 0) << slot;
        EXPECT_EQ(stateDump(old), expected) << slot;
        ASSERT_EQ(runIn(old, "save again\n").status, 0) << slot;

        const core::SavedGame again = core::SaveFolder(folder.path).read("again");
        // The rewritten save must be format 2, and none of the drawing keys listed below may
        // appear anywhere in its state.
        EXPECT_EQ(again.format, 2);
        std::set<std::string> keys;
        keysOf(again.state, keys);
        for (const char* drawn : {"picture", "tooltip", "rect", "controls", "fontSize", "draggable"})
            EXPECT_EQ(keys.count(drawn), 0u) << slot << ": a save of format 2 holds no " << drawn;
        SavedWorld fresh(folder.path, 7);
        ASSERT_EQ(runIn(fresh, "load again\n").status, 0) << slot;
        EXPECT_EQ(stateDump(fresh), expected) << slot;
    }
    // Guards against an empty or missing fixture folder passing with no checks made.
    EXPECT_GE(fixtures, 6);
}

// One good snapshot is taken after a few clicks; each case changes one value by JSON pointer, and
// restoreGame must throw BadSnapshot while the dump stays equal to the one taken before.
TEST(SaveFormat, ValuesOutsideTheGameAreRefusedAndChangeNothing) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    ASSERT_EQ(runIn(w, "click přeskoč\nok\nclick podpostelí\n").status, 0);
    const json good = core::captureGame(w.game);
    // Index of the first visible window, so the window cases aim at the one shown; 0 if none is
    // visible.
    auto shownWindow = [&good]() -> std::size_t {
        for (std::size_t i = 0; i < good["windows"].size(); ++i)
            if (good["windows"][i]["visible"]) return i;
        return 0;
    };
    const std::size_t front = shownWindow();
    const std::string shown = "/windows/" + std::to_string(front);
    // A window other than the shown one: 1 when the shown one is 0, otherwise 0.
    const std::string other = "/windows/" + std::to_string(front == 0 ? 1 : 0);
    struct Case {
        const char* what;
        std::string pointer;
        json value;
    };
    const Case cases[] = {
        {"money at the top of int32 (500 Kč more overflow)", "/vars/money", 2147483647},
        {"money below nothing", "/vars/money", -1},
        {"a flag that is not 0 or 1", "/vars/knifefound", 7},
        {"a stage past the last", "/vars/hospitalmanstage", 3},
        {"a telephone number of five digits", "/vars/hangmannumber", 10000},
        {"a control the game has not", shown + "/shown/0", "/home/x/y.png"},
        {"no window shown", shown + "/visible", false},
        {"two windows shown", other + "/visible", true},
        {"a window the game has not", shown + "/name", "../../z"},
        {"the strip's row beyond its end", "/row", 99999},
        {"a narration far too long", "/narration/message", std::string(5000, 'a')},
        {"a narration with a value and no place for it", "/narration/values", json::array({"1"})},
        {"a timer the game has not", "/timers/0/name", "Timer9"},
        {"a focus that is no text box", "/focus", "hra2.podpostelí"},
        {"a text box the game has not", "/typed/hra2.nic", json{{"text", ""}, {"caret", 0}, {"anchor", 0}}},
        {"a caret past the text", "/typed/hra2.prachy/caret", 100000},
        {"a random state of another kind", "/random", "12 34"},
    };
    const json before = stateDump(w);
    for (const Case& c : cases) {
        json bad = good;
        // Assigning through a json_pointer creates members that are absent, so a case such as
        // "/typed/hra2.nic" adds an entry instead of failing.
        bad[json::json_pointer(c.pointer)] = c.value;
        EXPECT_THROW(core::restoreGame(w.game, bad), core::BadSnapshot) << c.what;
        EXPECT_EQ(stateDump(w), before) << c.what << " changed the game";
    }
    // The same state, unharmed, loads.
    EXPECT_NO_THROW(core::restoreGame(w.game, good));
}

TEST(SaveFormat, AnOlderSaveIsReadForItsStateOnly) {
    // What format 1 kept of the pictures, tool-tips and places is not read:
    // the code draws them. Its variables are checked as any save's.
    std::ifstream in(kFormat1 / "park.json");
    // Reads the whole fixture into a string and parses it as a save; the format must still be 1.
    const core::SavedGame park = core::parseSave(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(park.format, 1);
    json planted = park.state;
    // Every control's picture, where it has one, and every tooltip are replaced by paths; after
    // migration and restore the park controls must still match what a freshly built world shows.
    for (json& form : planted["forms"])
        for (json& c : form["controls"]) {
            if (c.contains("picture")) c["picture"] = "../../z";
            c["tooltip"] = "/home/x/y.png";
        }
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    ASSERT_NO_THROW(core::restoreGame(w.game, core::migrateFormat1(planted)));
    EXPECT_EQ(w.game.park.parkclear.picture(), "parkclear");
    EXPECT_EQ(w.game.park.bankomat.tooltip, SavedWorld(folder.path, 8).game.park.bankomat.tooltip);
    // Money at the top of int32 is still refused after migration, so format-1 variables go through
    // the same checks as any save.
    planted["vars"]["money"] = 2147483647;
    EXPECT_THROW(core::restoreGame(w.game, core::migrateFormat1(planted)), core::BadSnapshot);
}
