// The menu's list of slots: what each slot tells about the game in it.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "catalogue.h"
#include "core/save_file.h"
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
