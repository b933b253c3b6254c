// What the start-up window offers from the saved games: "Pokračovat" for a
// game that has not ended, "Nahrát" whenever a slot holds a game, and the
// list of slots straight from there.
#include <optional>

#include "catalogue.h"
#include "menu/start_offers.h"
#include "saved_world.h"

using nlohmann::json;

namespace {

const char* const kOffersPastIntro = "click přeskoč\nok\n";
const char* const kDeathAtTheSite =
    "click podpostelí\nclick odejdiBYT\nclick jdinemocnice\ndrop knife promluvchlapnemocnice\n";

enum class Autosave { None, Unfinished, Finished };

// The saves folder as a player leaves it: the last game and the slot 1.
void prepare(const std::filesystem::path& folder, Autosave autosave, bool slot) {
    SavedWorld w(folder, 7, autosave != Autosave::None);
    w.startUp.Form1.show();
    std::string script = kOffersPastIntro;
    if (slot) script += "click podpostelí\nclick odejdiBYT\nclick jdinemocnice\nsave slot1\n";
    if (autosave == Autosave::Finished) script += slot ? "drop knife promluvchlapnemocnice\n" : kDeathAtTheSite;
    Ran r = runIn(w, script);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(w.saves.finished(), autosave == Autosave::Finished);
}


bool has(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TEST(StartOffers, PokračovatForAGameGoingOnNahrátForTheSlotsSideBySide) {
    struct Case {
        Autosave autosave;
        bool slot;
        int pokračovat, nahrát;  // where each button starts, 0 when not offered
    };
    const Case cases[] = {
        {Autosave::None, false, 0, 0},
        {Autosave::Unfinished, false, 8280, 0},
        {Autosave::None, true, 0, 8280},
        {Autosave::Finished, false, 0, 0},
        {Autosave::Finished, true, 0, 8280},  // after an ending: the slots, where Pokračovat would be
        {Autosave::Unfinished, true, 8280, 6600},
    };
    for (const Case& c : cases) {
        const std::string what = "autosave " + std::to_string(static_cast<int>(c.autosave)) + ", slot " +
                                 std::to_string(c.slot);
        TempFolder folder;
        prepare(folder.path, c.autosave, c.slot);
        SavedWorld w(folder.path, 8);
        menu::offerSavedGames(w.startUp, w.saves, w.pauseMenu, w.desktop);
        for (auto [button, left] : {std::pair{&w.startUp.pokračovat, c.pokračovat}, {&w.startUp.nahrát, c.nahrát}}) {
            EXPECT_EQ(button->visible(), left != 0) << what << ": " << button->name();
            if (left) EXPECT_EQ(button->rect().left, left) << what << ": " << button->name();
        }
    }
}

TEST(StartOffers, NahrátAfterAnEndingOpensTheSlotsAndALoadedSlotIsPlayed) {
    TempFolder folder;
    prepare(folder.path, Autosave::Finished, true);
    SavedWorld w(folder.path, 8);
    menu::offerSavedGames(w.startUp, w.saves, w.pauseMenu, w.desktop);
    w.startUp.Form1.show();
    // The list for loading, over the start-up window; back (Esc or Zpět) returns there.
    for (const char* back : {"key Escape", "click zpět"}) {
        Ran r = runIn(w, std::string("click nahrát\ndump\nget nadpispozic\n") + back + "\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.printed();
        EXPECT_EQ(d[0]["form"], "menu");
        EXPECT_TRUE(has(d[0]["visible"], "ukládání"));
        EXPECT_FALSE(has(d[0]["visible"], "hlavní")) << "no main page on the way";
        EXPECT_EQ(d[1]["caption"], "Nahrát hru");
        EXPECT_EQ(d[2]["form"], "Form1") << back;
        EXPECT_FALSE(w.pauseMenu.isOpen()) << back;
    }
    // A slot goes straight into the game, past the intro and the warning.
    Ran r = runIn(w, "click nahrát\nclick pozice1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    json d = r.printed().back();
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_TRUE(d["messageBox"].is_null());
    EXPECT_TRUE(has(d["visible"], "nemocniceCLEAR"));
    EXPECT_EQ(d["items"], json::array({"knife"}));
    EXPECT_FALSE(w.pauseMenu.isOpen());
    EXPECT_FALSE(w.desktop.timersPaused()) << "the game's clock runs";
}

// The start-up window is a pixel narrower than the menu: a screenshot of the
// list takes a canvas of its own, which must know the slots' thumbnails too.
TEST(StartOffers, TheListOverTheStartUpWindowIsDrawnWithItsThumbnails) {
    TempFolder folder;
    prepare(folder.path, Autosave::None, true);
    SavedWorld w(folder.path, 8);
    menu::offerSavedGames(w.startUp, w.saves, w.pauseMenu, w.desktop);
    w.startUp.Form1.show();
    const std::string start = (folder.path / "start.png").string(), list = (folder.path / "list.png").string();
    Ran r = runIn(w, "screenshot " + start + "\nclick nahrát\nscreenshot " + list + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(list));
}

// A damaged autosave whose backup is whole: "Pokračovat" stays and continues
// from the backup, the game before the last change of place.
TEST(StartOffers, ADamagedAutosaveContinuesFromItsBackup) {
    TempFolder folder;
    {
        SavedWorld w(folder.path, 7, true);
        w.startUp.Form1.show();
        ASSERT_EQ(runIn(w, std::string(kOffersPastIntro) + "click odejdiBYT\n").status, 0);
    }
    ASSERT_TRUE(std::filesystem::exists(folder.path / "autosave.json.bak"));
    std::ofstream(folder.path / "autosave.json", std::ios::binary) << "{\"format\": 1, \"ga";
    SavedWorld w(folder.path, 8);
    menu::offerSavedGames(w.startUp, w.saves, w.pauseMenu, w.desktop);
    EXPECT_TRUE(w.startUp.pokračovat.visible());
    w.startUp.Form1.show();
    Ran r = runIn(w, "click pokračovat\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    json d = r.printed().back();
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_TRUE(d["messageBox"].is_null()) << d["messageBox"];
    EXPECT_TRUE(has(d["visible"], "podpostelí")) << "back in the flat";
}

// A game to continue that cannot be loaded after all is told in the player's
// language alone; the technical reason goes to standard error.
TEST(StartOffers, AGameThatCannotBeContinuedIsToldWithoutTheTechnicalReason) {
    TempFolder folder;
    prepare(folder.path, Autosave::Unfinished, false);
    json saved = json::parse(fileText(folder.path / "autosave.json"));
    saved["state"]["random"] = "1 2 3";
    std::ofstream(folder.path / "autosave.json", std::ios::binary) << saved.dump();
    for (bool english : {false, true}) {
        std::optional<catalogue::English> inEnglish;
        if (english) inEnglish.emplace();
        SavedWorld w(folder.path, 8);
        std::vector<std::string> told;
        w.saves.report = [&](const std::string& what) { told.push_back(what); };
        menu::offerSavedGames(w.startUp, w.saves, w.pauseMenu, w.desktop);
        w.startUp.Form1.show();
        Ran r = runIn(w, "click pokračovat\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.printed().back()["messageBox"],
                  english ? "The game in progress could not be loaded." : "Rozehranou hru se nepodařilo nahrát.");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("random"), std::string::npos) << told[0];
    }
}
