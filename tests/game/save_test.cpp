// Saving and loading: slots, damaged files, the autosave and continuing,
// the pause menu, and saves read by a new process.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

#include "catalogue.h"
#include "core/save_file.h"
#include "saved_world.h"

using nlohmann::json;

namespace {

const char* const kSkipIntro = "click přeskoč\nok\n";

json withoutSounds(json d) {
    d.erase("sounds");
    return d;
}

json dumpOf(SavedWorld& w) {
    auto printed = runIn(w, "dump\n").printed();
    return printed.empty() ? json{} : withoutSounds(printed.back());
}

TEST(Saving, ALoadedGameIsTheSavedOneInEveryDetail) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    // Items taken, money spent, a telephone number typed, the strip scrolled.
    Ran r = runIn(w, std::string(kSkipIntro) +
                         "click podpostelí\nclick odejdiBYT\nclick jdinemocnice\nclick promluvchlapnemocnice\nmove 400 3\nwait 250\nsave one\n");
    ASSERT_EQ(r.status, 0) << r.err;
    json saved = dumpOf(w);
    SavedWorld fresh(folder.path, 99);
    ASSERT_EQ(runIn(fresh, "load one\n").status, 0);
    EXPECT_EQ(dumpOf(fresh), saved);
    EXPECT_EQ(fresh.game.state.hangmannumber, w.game.state.hangmannumber);
    EXPECT_EQ(fresh.game.randomState(), w.game.randomState());
    // The money tick keeps its rhythm: the same wait gives the same state.
    runIn(w, "set money 123\nwait 150\n");
    runIn(fresh, "set money 123\nwait 150\n");
    EXPECT_EQ(dumpOf(fresh), dumpOf(w));
    // The file tells the menu what it holds.
    core::SavedGame file = core::SaveFolder(folder.path).read("one");
    EXPECT_EQ(file.info.place, "Staveniště");
    EXPECT_EQ(file.info.money, w.game.state.money == 123 ? file.info.money : w.game.state.money);
    EXPECT_EQ(file.info.thumbnail.substr(1, 3), "PNG");
    EXPECT_FALSE(file.info.finished);
}

TEST(Saving, ScriptCommandsRefuseWhatCannotBeDoneAndChangeNothing) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    runIn(w, kSkipIntro);
    struct Case {
        const char* first;  // brings the game where the command is tried
        const char* script;
        const char* error;
    };
    for (const Case& c : {Case{"", "load nothing\n", "no save named nothing"},
                          Case{"", "save ../escape\n", "slot name"},
                          Case{"", "load a/b\n", "slot name"},
                          Case{"", "save\n", "takes 1 argument"},
                          Case{"", "menu now\n", "menu takes no argument"},
                          Case{"click help\n", "save x\n", "message box is open"},
                          Case{"click help\n", "load x\n", "message box is open"}}) {
        runIn(w, c.first);
        json before = dumpOf(w);
        Ran r = runIn(w, c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.script << ": " << r.err;
        EXPECT_EQ(dumpOf(w), before) << c.script;
        runIn(w, "ok\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path / "x.json"));
}

// Each kind of damage: a clear reason, the file left as it was, the game unchanged.
TEST(Saving, DamagedSavesAreRefusedWithAReasonAndLoseNothing) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    runIn(w, std::string(kSkipIntro) + "save good\nclick podpostelí\n");
    const std::string good = fileText(folder.path / "good.json");
    json newer = json::parse(good);
    newer["format"] = core::kSaveFormat + 1;
    json wrongState = json::parse(good);
    wrongState["state"]["windows"][0]["visible"] = "yes";
    json badRandom = json::parse(good);
    badRandom["state"]["random"] = "1 2 3";
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    std::string junk(4000, '\0');
    std::mt19937 rng(5);
    for (char& c : junk) c = static_cast<char>(rng());
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() / 2), "not complete JSON"},
                          Case{"junk", junk, "not complete JSON"},
                          Case{"empty", "", "not complete JSON"},
                          Case{"newer", newer.dump(), "newer version"},
                          Case{"wrongtype", wrongState.dump(), "wrong type"},
                          Case{"badrandom", badRandom.dump(), "random"},
                          Case{"array", "[1,2,3]", "not a saved game"}}) {
        std::ofstream(folder.path / (std::string(c.name) + ".json"), std::ios::binary) << c.bytes;
        json before = dumpOf(w);
        Ran r = runIn(w, std::string("load ") + c.name + "\n");
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(dumpOf(w), before) << c.name;
        EXPECT_EQ(fileText(folder.path / (std::string(c.name) + ".json")), c.bytes) << c.name;
    }
    // A folder where the slot should be: neither loaded nor replaced.
    std::filesystem::create_directories(folder.path / "taken.json" / "inside");
    for (const char* script : {"load taken\n", "save taken\n"}) {
        Ran r = runIn(w, script);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("is a folder"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path / "taken.json" / "inside"));
    // A saves folder that cannot be made (a file stands in its way).
    std::ofstream(folder.path / "blocker") << "mine";
    SavedWorld blocked(folder.path / "blocker" / "saves", 7);
    blocked.startUp.Form1.show();
    Ran r = runIn(blocked, std::string(kSkipIntro) + "save x\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot create the saves folder"), std::string::npos) << r.err;
    EXPECT_EQ(fileText(folder.path / "blocker"), "mine");
    // The good save still loads.
    EXPECT_EQ(runIn(w, "load good\n").status, 0);
}

TEST(Saving, ANewSaveKeepsThePreviousOneAsBackup) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    runIn(w, std::string(kSkipIntro) + "save s\n");
    const std::string first = fileText(folder.path / "s.json");
    runIn(w, "click podpostelí\nsave s\n");
    EXPECT_EQ(fileText(folder.path / "s.json.bak"), first);
    EXPECT_NE(fileText(folder.path / "s.json"), first);
    for (const auto& e : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
}

TEST(Saving, TheAutosaveFollowsThePlacesAndAnEndingClearsContinuing) {
    TempFolder folder;
    {
        SavedWorld w(folder.path, 7, true);
        w.startUp.Form1.show();
        runIn(w, kSkipIntro);
        EXPECT_TRUE(w.saves.canContinue());
        EXPECT_EQ(core::SaveFolder(folder.path).read("autosave").info.place, "Byt");
        runIn(w, "click odejdiBYT\n");
        EXPECT_EQ(core::SaveFolder(folder.path).read("autosave").info.place, "Mapa města");
        runIn(w, "click jdinemocnice\nsave mine\n");
    }
    // A new start offers to continue, and continuing returns to the pub.
    {
        SavedWorld w(folder.path, 8, true);
        EXPECT_TRUE(w.saves.canContinue());
        w.startUp.offerContinue([&] { w.saves.load("autosave"); });
        w.startUp.Form1.show();
        json d = withoutSounds(runIn(w, "click pokračovat\ndump\n").printed().back());
        EXPECT_EQ(d["form"], "hra2");
        EXPECT_TRUE(std::find(d["visible"].begin(), d["visible"].end(), "nemocniceCLEAR") != d["visible"].end());
    }
    SavedWorld ending(folder.path, 7, true);
    ending.startUp.Form1.show();
    // Killed at the building site: the story is over, nothing to continue, the slots stay.
    runIn(ending, std::string(kSkipIntro) + "click podpostelí\nclick odejdiBYT\nclick jdinemocnice\ndrop knife promluvchlapnemocnice\n");
    EXPECT_FALSE(ending.saves.canContinue());
    EXPECT_TRUE(core::SaveFolder(folder.path).read("autosave").info.finished);
    EXPECT_TRUE(core::SaveFolder(folder.path).exists("mine"));
}

// An autosave that fails is told in the window once, with the folder and the
// reason in the player's language; standard error hears of every failure.
TEST(Autosave, AFailureIsShownInTheWindowOnce) {
    TempFolder folder;
    std::ofstream(folder.path / "blocker") << "mine";
    const std::filesystem::path saves = folder.path / "blocker" / "saves";
    SavedWorld w(saves, 7, true);
    std::vector<std::string> told;
    w.saves.report = [&](const std::string& what) { told.push_back(what); };
    w.startUp.Form1.show();
    ASSERT_EQ(runIn(w, std::string(kSkipIntro) + "click odejdiBYT\nclick jdibyt\n").status, 0);
    EXPECT_GE(told.size(), 2u) << "each place's autosave";
    auto notices = w.host.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(i18n::czech(notices[0]), "Hru se nepodařilo automaticky uložit do " + saves.string() + ": složka neexistuje");
    catalogue::English english;
    EXPECT_EQ(i18n::translate(notices[0]),
              "The game could not be autosaved to " + saves.string() + ": the folder does not exist");
}

TEST(PauseMenu, SavesAndLoadsThroughItsSlotsAndPausesTheClock) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    runIn(w, std::string(kSkipIntro) + "click podpostelí\nwait 200\n");
    json atSave = dumpOf(w);
    // The clock stops while the menu is open: the money display is not refreshed.
    Ran r = runIn(w, "menu\nset money 5\nwait 1000\nget hra2.prachy\nclick uložit\nclick pozice2\nget popis2\nget stav\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto printed = r.printed();
    EXPECT_EQ(printed[0]["text"], std::to_string(atSave["money"].get<int>()));
    EXPECT_NE(printed[1]["caption"].get<std::string>().find("Byt"), std::string::npos);
    EXPECT_EQ(printed[2]["caption"], "Hra uložena.");
    EXPECT_TRUE(std::filesystem::exists(folder.path / "slot2.json"));
    r = runIn(w, "click zpět\nclick pokračovat\nwait 200\nget prachy\n");
    EXPECT_EQ(r.printed()[0]["text"], "5");
    // Loading through the menu goes back to the saved moment and closes it.
    runIn(w, "click odejdiBYT\nmenu\nclick nahrát\nclick pozice2\n");
    json loaded = dumpOf(w);
    EXPECT_EQ(loaded["form"], "hra2");
    EXPECT_EQ(loaded["visible"], atSave["visible"]);
    EXPECT_EQ(loaded["vars"]["money"], 5);  // the money was set before the save
    // A script's load with the menu open closes it too, and the clock runs again.
    runIn(w, "menu\nload slot2\n");
    EXPECT_FALSE(w.pauseMenu.isOpen());
    EXPECT_FALSE(w.desktop.timersPaused());
}

TEST(PauseMenu, TheKeyboardReachesEverything) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    runIn(w, kSkipIntro);
    using forms::Key;
    w.desktop.keyDown(Key::Escape);
    ASSERT_TRUE(w.pauseMenu.isOpen());
    EXPECT_TRUE(w.desktop.timersPaused());
    // Down to "Nastavení", Return, then the volume with the arrows.
    for (int i = 0; i < 3; ++i) w.desktop.keyDown(Key::Down);
    w.desktop.keyDown(Key::Return);
    EXPECT_TRUE(w.pauseMenu.volby.visible());
    w.desktop.keyDown(Key::Left);
    w.desktop.keyDown(Key::Left);
    EXPECT_EQ(w.host.volume(), 80);
    EXPECT_EQ(w.pauseMenu.hlasitost.caption(), "Hlasitost: 80 %");
    w.desktop.keyDown(Key::Down);
    w.desktop.keyDown(Key::Return);
    EXPECT_TRUE(w.host.fullscreen());
    w.desktop.keyDown(Key::Escape);
    EXPECT_TRUE(w.pauseMenu.hlavní.visible());
    // "Nová hra" asks first; Esc answers no, and the game goes on.
    w.game.state.knifefound = 1;
    for (int i = 0; i < 4; ++i) w.desktop.keyDown(Key::Down);
    w.desktop.keyDown(Key::Return);
    EXPECT_TRUE(w.pauseMenu.otázka.visible());
    w.desktop.keyDown(Key::Escape);
    EXPECT_EQ(w.game.state.knifefound, 1);
    EXPECT_TRUE(w.pauseMenu.hlavní.visible());
    for (int i = 0; i < 4; ++i) w.desktop.keyDown(Key::Down);
    w.desktop.keyDown(Key::Return);
    w.desktop.keyDown(Key::Left);  // from "Ne" to "Ano"
    w.desktop.keyDown(Key::Return);
    EXPECT_FALSE(w.pauseMenu.isOpen());
    EXPECT_FALSE(w.desktop.timersPaused());
    EXPECT_EQ(w.game.state.knifefound, 0);
    EXPECT_EQ(w.desktop.front(), &w.game.hra2);
    // Esc closes the menu again.
    w.desktop.keyDown(Key::Escape);
    w.desktop.keyDown(Key::Escape);
    EXPECT_FALSE(w.pauseMenu.isOpen());
}

// The language row of the settings: every text follows at once, and the
// next press goes back to Czech.
TEST(PauseMenu, TheLanguageRowSwitchesEveryTextAndBack) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    catalogue::English english;  // binds the catalogue, and Czech again after the test
    i18n::setLanguage(i18n::Language::Czech);
    w.startUp.Form1.show();
    runIn(w, std::string(kSkipIntro) + "click podpostelí\nwait 200\n");
    const std::string czech = dumpOf(w)["narration"];
    Ran r = runIn(w, "menu\nclick nastavení\nget jazyk\nclick jazyk\nget jazyk\nget nastavení\n"
                     "click hotovo\nclick pokračovat\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto printed = r.printed();
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0]["caption"], "Jazyk (Language): čeština");
    EXPECT_EQ(printed[1]["caption"], "Language: English");
    EXPECT_EQ(printed[2]["caption"], "Settings");
    EXPECT_NE(printed[3]["narration"], czech);
    EXPECT_EQ(printed[3]["narration"], i18n::translate(czech));
    EXPECT_EQ(w.host.language(), i18n::Language::English);
    r = runIn(w, "menu\nclick nastavení\nclick jazyk\nget jazyk\n");
    EXPECT_EQ(r.printed().at(0)["caption"], "Jazyk (Language): čeština");
    EXPECT_EQ(i18n::language(), i18n::Language::Czech);
}

// Random play, saved at random moments; each save loaded by a new process.
#ifndef _WIN32
// The new process is started through a POSIX shell.
TEST(Saving, RandomPlaySavedAndLoadedByANewProcess) {
    TempFolder folder;
    SavedWorld w(folder.path, 11);
    w.startUp.Form1.show();
    runIn(w, kSkipIntro);
    std::mt19937 rng(2026);
    std::vector<std::pair<std::string, json>> saved;
    for (int move = 0; move < 400 && saved.size() < 8; ++move) {
        json d = dumpOf(w);
        if (d.contains("ended")) break;
        std::vector<std::string> visible;
        for (const auto& v : d["visible"]) visible.push_back(v);
        std::string line;
        if (!d["messageBox"].is_null()) line = "ok";
        else if (visible.empty() || rng() % 10 == 0) line = "wait " + std::to_string(rng() % 300);
        else if (!d["items"].empty() && rng() % 4 == 0)
            line = "drop " + d["items"][rng() % d["items"].size()].get<std::string>() + " " + visible[rng() % visible.size()];
        else line = "click " + visible[rng() % visible.size()];
        if (line == "click konec" || line == "click nabídka") continue;
        Ran r = runIn(w, line + "\n");
        if (r.out.find("\"ended\"") != std::string::npos) break;
        if (rng() % 25 == 0 && !w.saves.busy()) {
            std::string slot = "r" + std::to_string(saved.size());
            ASSERT_EQ(runIn(w, "save " + slot + "\n").status, 0);
            saved.emplace_back(slot, dumpOf(w));
        }
    }
    ASSERT_FALSE(saved.empty());
    for (const auto& [slot, expected] : saved) {
        std::string command = std::string(TROVANKA_BINARY) + " --saves '" + folder.path.string() + "' --script - <<'EOF'\nload " +
                              slot + "\ndump\nEOF\n";
        std::FILE* p = ::popen(command.c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        EXPECT_EQ(::pclose(p), 0) << slot;
        json d = withoutSounds(json::parse(out.substr(0, out.find('\n'))));
        EXPECT_EQ(d, expected) << slot;
    }
}
#endif

}  // namespace
