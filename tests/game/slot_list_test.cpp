// The menu's list of slots: what each slot tells about the game in it.
#include "catalogue.h"
#include "saved_world.h"

using nlohmann::json;

namespace {
const char* const kSkipIntro = "click přeskoč\nok\n";
const std::string kNbsp = "\u00a0";
}  // namespace

// A player out of money picks a slot from before the money went: each slot
// shows its money as the game writes money, in both languages.
TEST(SlotList, EachSlotShowsItsMoney) {
    struct Case {
        int money;
        std::string shown;
    };
    const Case cases[] = {
        {0, "0" + kNbsp + "Kč"},
        {400, "400" + kNbsp + "Kč"},
        {1250, "1" + kNbsp + "250" + kNbsp + "Kč"},
        {350000, "350" + kNbsp + "000" + kNbsp + "Kč"},
        {1234567, "1" + kNbsp + "234" + kNbsp + "567" + kNbsp + "Kč"},
        {-40, "-40" + kNbsp + "Kč"},
    };
    TempFolder folder;
    {
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        std::string script = kSkipIntro;
        for (std::size_t i = 0; i < std::size(cases); ++i)
            script += "set money " + std::to_string(cases[i].money) + "\nsave slot" + std::to_string(i + 1) + "\n";
        ASSERT_EQ(runIn(w, script).status, 0);
    }
    std::string list = std::string(kSkipIntro) + "set money 5\nmenu\nclick nahrát\n";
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
            EXPECT_EQ(caption.rfind(cases[i].shown + " · ", 0), 0u)
                << cases[i].money << (english ? " in English: " : ": ") << caption;
        }
    }
}
