// The menu's list of slots: what each slot tells about the game in it.
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "catalogue.h"
#include "core/save_file.h"
#include "platform/thumbnail.h"
#include "saved_world.h"

using nlohmann::json;

namespace {
const char* const kSkipToTheSlots = "click přeskoč\nok\n";
const std::string kNbsp = "\u00a0";
}  // namespace

// A player out of money picks a slot from before the money went: each slot
// shows its money as each language writes money (the English with commas).
TEST(SlotList, EachSlotShowsItsMoney) {
    struct Case {
        int money;
        std::string shown, english;
    };
    const Case cases[] = {
        {0, "0" + kNbsp + "Kč", "0" + kNbsp + "Kč"},
        {400, "400" + kNbsp + "Kč", "400" + kNbsp + "Kč"},
        {1250, "1" + kNbsp + "250" + kNbsp + "Kč", "1,250" + kNbsp + "Kč"},
        {350000, "350" + kNbsp + "000" + kNbsp + "Kč", "350,000" + kNbsp + "Kč"},
        {1234567, "1" + kNbsp + "234" + kNbsp + "567" + kNbsp + "Kč", "1,234,567" + kNbsp + "Kč"},
        {-40, "-40" + kNbsp + "Kč", "-40" + kNbsp + "Kč"},
    };
    TempFolder folder;
    {
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        std::string script = kSkipToTheSlots;
        for (std::size_t i = 0; i < std::size(cases); ++i)
            script += "set money " + std::to_string(cases[i].money) + "\nsave slot" + std::to_string(i + 1) + "\n";
        ASSERT_EQ(runIn(w, script).status, 0);
    }
    std::string list = std::string(kSkipToTheSlots) + "set money 5\nmenu\nclick nahrát\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) list += "get datum" + std::to_string(i + 1) + "\n";
    for (bool english : {false, true}) {
        std::optional<catalogue::English> inEnglish;
        if (english) inEnglish.emplace();
        SavedWorld w(folder.path, 8);
        w.startUp.Form1.show();
        Ran r = runIn(w, list);
        ASSERT_EQ(r.status, 0) << r.err;
        auto printed = r.printed();
        ASSERT_EQ(printed.size(), std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const std::string caption = printed[i]["caption"];
            EXPECT_EQ(caption.rfind((english ? cases[i].english : cases[i].shown) + " · ", 0), 0u)
                << cases[i].money << (english ? " in English: " : ": ") << caption;
        }
    }
}

namespace {
// The time zone of the test's own, as a player's TZ sets it; the one before comes back.
struct TimeZone {
    std::optional<std::string> before;
    explicit TimeZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) before = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (before) setenv("TZ", before->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};
}  // namespace

// The saves keep the date in UTC; the list shows it in the player's own time.
TEST(SlotList, DatesAreInThePlayersLocalTime) {
#ifdef _WIN32
    // The zones are set through POSIX TZ, which Windows' C library reads in
    // its own way or not at all; the conversion is the same code everywhere.
    GTEST_SKIP() << "TZ is a POSIX setting";
#endif
    struct Case {
        const char* zone;
        const char* saved;
        const char* shown;
    };
    const Case cases[] = {
        {"UTC0", "2026-12-31T22:00:00Z", "2026-12-31 22:00"},
        {"CET-1", "2026-12-31T23:30:59Z", "2027-01-01 00:30"},  // past midnight, into the next year
        {"IST-5:30", "2026-03-01T20:45:00Z", "2026-03-02 02:15"},
        {"EST5", "2026-03-01T02:00:00Z", "2026-02-28 21:00"},
        {"CET-1", "zítra", "zítra"},  // not the game's own form: as it stands
        {"CET-1", "2026-02-30T10:00:00Z", "2026-02-30T10:00:00Z"},
    };
    for (const Case& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(core::localDate(c.saved), c.shown) << c.zone << ", " << c.saved;
    }
    // The menu's list of a game saved now, half an hour's zone away from UTC.
    TimeZone zone("IST-5:30");
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    Ran r = runIn(w, std::string(kSkipToTheSlots) + "save slot1\nmenu\nclick nahrát\nget datum1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string utc = core::SaveFolder(folder.path).read("slot1").info.date;
    const std::string shown = r.printed().back()["caption"];
    EXPECT_TRUE(shown.ends_with(" · " + core::localDate(utc))) << shown;
    EXPECT_EQ(shown.find(utc.substr(11, 5)), std::string::npos) << "the UTC time " << utc << " in " << shown;
}

namespace {
// The slot 1 saved in the flat, its thumbnail then replaced by `thumbnail`.
void saveWithThumbnail(const std::filesystem::path& folder, const std::string& thumbnail) {
    {
        SavedWorld w(folder, 7);
        w.startUp.Form1.show();
        ASSERT_EQ(runIn(w, std::string(kSkipToTheSlots) + "save slot1\n").status, 0);
    }
    json saved = json::parse(fileText(folder / "slot1.json"));
    saved["thumbnail"] = core::base64Encode(thumbnail);
    std::ofstream(folder / "slot1.json", std::ios::binary) << saved.dump(1);
}

std::string pngOf(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    std::string png = platform::encodePng(s);
    SDL_FreeSurface(s);
    return png;
}
}  // namespace

// A thumbnail that cannot be drawn (a letter of it changed, none at all as
// when the picture could not be made, no PNG, or larger than the game makes
// them) costs the slot its picture, never the game: both pages open and draw,
// and the slot is saved into and loaded as any other.
TEST(SlotList, AThumbnailThatCannotBeDrawnCostsOnlyThePicture) {
    std::string changed;
    {
        TempFolder folder;
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        ASSERT_EQ(runIn(w, std::string(kSkipToTheSlots) + "save real\n").status, 0);
        std::string text = core::base64Encode(core::SaveFolder(folder.path).read("real").info.thumbnail);
        char& letter = text[text.size() / 2];  // inside the picture's data
        letter = letter == 'A' ? 'B' : 'A';
        changed = *core::base64Decode(text);
    }
    struct Case {
        const char* what;
        std::string thumbnail;
        bool pictureDefined;  // the slot still names a picture (only drawing tells it is damaged)
    };
    const Case cases[] = {
        {"a letter changed", changed, true},
        {"empty", "", false},
        {"no PNG", "GIF89a\x01\x00\x01\x00", false},
        {"larger than 160 × 120", pngOf(1600, 1200), false},
        {"cut after its header", pngOf(160, 120).substr(0, 40), true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        saveWithThumbnail(folder.path, c.thumbnail);
        SavedWorld w(folder.path, 8);
        w.startUp.Form1.show();
        const std::string shot = (folder.path / "shot.png").string();
        Ran r = runIn(w, std::string(kSkipToTheSlots) + "menu\nclick nahrát\nscreenshot " + shot +
                             "\nget popis1\nclick zpět\nclick uložit\nscreenshot " + shot + "\n");
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_EQ(r.printed().at(0)["caption"], "Byt") << c.what;
        EXPECT_EQ(!w.pauseMenu.slots[0]->náhled.picture().empty(), c.pictureDefined) << c.what;
        r = runIn(w, "click pozice1\nget stav\nclick zpět\nclick nahrát\nclick pozice1\ndump\n");
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_EQ(r.printed().at(0)["caption"], "Hra uložena.") << c.what;
        EXPECT_EQ(r.printed().at(1)["form"], "hra2") << c.what;
    }
}

// Each opening of the list shows the slots' pictures anew without keeping
// the ones it showed before.
TEST(SlotList, OpeningTheListAgainKeepsOnePictureASlot) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.startUp.Form1.show();
    std::string script = kSkipToTheSlots;
    for (int i = 1; i <= 6; ++i) script += "save slot" + std::to_string(i) + "\n";
    for (int i = 0; i < 10; ++i) script += "menu\nclick nahrát\nclick zpět\nclick uložit\nclick zpět\nclick pokračovat\n";
    ASSERT_EQ(runIn(w, script).status, 0);
    EXPECT_LE(w.host.definedPictures(), 6u);
}

// A damaged slot whose backup is whole offers the backup; a click puts it
// back into the slot, which then loads as any other.
TEST(SlotList, ADamagedSlotOffersItsWholeBackup) {
    enum class Backup { Whole, Missing, Damaged };
    struct Case {
        Backup backup;
        const char* caption;
        const char* english;
    };
    const Case cases[] = {
        {Backup::Whole, "poškozená, obnovit zálohu?", "Damaged; restore the backup?"},
        {Backup::Missing, "poškozená pozice", "Damaged slot"},
        {Backup::Damaged, "poškozená pozice", "Damaged slot"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        {
            SavedWorld w(folder.path, 7);
            w.startUp.Form1.show();
            ASSERT_EQ(runIn(w, std::string(kSkipToTheSlots) + "save slot1\nclick odejdiBYT\nsave slot1\n").status, 0);
        }
        const std::filesystem::path bak = folder.path / "slot1.json.bak";
        const std::string backup = fileText(bak);
        if (c.backup == Backup::Missing) std::filesystem::remove(bak);
        if (c.backup == Backup::Damaged) std::ofstream(bak, std::ios::binary) << backup.substr(0, 100);
        std::ofstream(folder.path / "slot1.json", std::ios::binary) << "{\"format\": 1, \"ga";
        for (bool english : {false, true}) {
            std::optional<catalogue::English> inEnglish;
            if (english) inEnglish.emplace();
            SavedWorld w(folder.path, 8);
            w.startUp.Form1.show();
            Ran r = runIn(w, std::string(kSkipToTheSlots) + "menu\nclick uložit\nget popis1\nclick zpět\nclick nahrát\nget popis1\n");
            ASSERT_EQ(r.status, 0) << r.err;
            for (int page : {0, 1}) EXPECT_EQ(r.printed()[page]["caption"], english ? c.english : c.caption);
        }
        SavedWorld w(folder.path, 8);
        w.startUp.Form1.show();
        Ran r = runIn(w, std::string(kSkipToTheSlots) + "menu\nclick nahrát\nclick pozice1\nget stav\nget popis1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        if (c.backup != Backup::Whole) {
            EXPECT_EQ(r.printed()[0]["caption"], "Tahle pozice je poškozená, nahrát ji nejde.");
            continue;
        }
        EXPECT_EQ(r.printed()[0]["caption"], "Záloha obnovena.");
        EXPECT_EQ(r.printed()[1]["caption"], "Byt");
        EXPECT_TRUE(fileText(folder.path / "slot1.json") == backup) << "the slot holds the backup";
        r = runIn(w, "click pozice1\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.printed()[0]["form"], "hra2");
        EXPECT_FALSE(w.pauseMenu.isOpen());
    }
}
