// The script mode must never let a step pass without doing what it says: a
// command either acts as a player's hands would or fails on its own line and
// leaves the game as it was.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "session.h"

using nlohmann::json;

namespace {

std::string centreOf(const forms::Control& c) {
    forms::Rect r = c.rectOnForm();
    return std::to_string((r.left + r.width / 2) / 15) + " " + std::to_string((r.top + r.height / 2) / 15);
}

}  // namespace

TEST(Script, RefusedCommandsFailOnTheirLineAndChangeNothing) {
    struct Case {
        std::string script, error;
    };
    const Case cases[] = {
        // Controls that are clicked, not dragged: no help box, no ending.
        {"dump\ndrop help bytclear", "error: line 2: help cannot be dragged"},
        {"drop konec bytclear", "error: line 1: konec cannot be dragged"},
        {"drop knife polštář", "error: line 1: knife is hidden"},
        {"show knife\ndrop knife mapa", "error: line 2: mapa is hidden"},
        // Coordinates far outside any window would overflow the twips.
        {"move 143165577 10", "error: line 1: a pixel must lie between -1000000 and 1000000"},
        {"press 10 -2000000", "error: line 1: a pixel must lie between -1000000 and 1000000"},
        {"wait 10000000000", "error: line 1: wait must lie between 0 and 86400000"},
        {"wait -1", "error: line 1: wait must lie between 0 and 86400000"},
        {"set knifefound 70000", "error: line 1: 70000 does not fit in knifefound"},
        {"set money 99999999999", "error: line 1: 99999999999 does not fit in money"},
    };
    for (const Case& c : cases) {
        Session s;
        json before = s.dump();
        EXPECT_EQ(s.failure(c.script), c.error + "\n") << c.script;
        json after = s.dump();
        EXPECT_EQ(after["messageBox"], nullptr) << c.script;
        EXPECT_EQ(after["money"], before["money"]) << c.script;
        EXPECT_EQ(after["vars"], before["vars"]) << c.script;
        EXPECT_EQ(after["form"], "hra2") << c.script << ": the game goes on";
    }
}

TEST(Script, AHeldButtonIsLetGoBeforeTheNextGesture) {
    // The knife is pressed and held in the strip; a click on the pillow must
    // not carry it there.
    Session s;
    s.run("click podpostelí\nmove 700 2");
    json held = s.after("press " + centreOf(s.game.items.knife));
    ASSERT_EQ(s.desktop.dragged(), &s.game.items.knife);
    json d = s.after("click polštář");
    EXPECT_EQ(d["money"], 400) << "the pillow was not cut";
    EXPECT_EQ(d["narration"], "Obyčejnej žlutej polštář. Koupil si ho v bazaru pro teplouše.");
    EXPECT_EQ(s.desktop.dragged(), nullptr);

    // A held knife then a drop of the same knife: one clean drag.
    Session t;
    t.run("click podpostelí\nmove 700 2");
    t.run("press " + centreOf(t.game.items.knife));
    EXPECT_EQ(t.after("drop knife polštář")["money"], 900);
}

TEST(Script, LongWaitsJumpAndLateTimersFireOnce) {
    Session s;
    int ticks = 0;
    s.game.Timer1.onTimer = [&] { ++ticks; };
    s.run("wait 1000");
    EXPECT_EQ(ticks, 10) << "short waits step through every tick";
    ticks = 0;
    s.run("wait 86400000");
    EXPECT_EQ(s.status, 0);
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, 1001) << "a day of game time must not run 864 000 ticks";
}

TEST(Script, ByteOrderMarkAndLineEndings) {
    Session s;
    auto lines = s.run("\xEF\xBB\xBF" "dump\r\nget knife\r\n");
    EXPECT_EQ(s.status, 0) << s.err.str();
    EXPECT_EQ(lines.size(), 2u);
}

TEST(Script, ScreenshotsThatCannotBeWrittenFail) {
    Session s;
    std::string full = s.failure("screenshot /dev/full");
    EXPECT_EQ(full.rfind("error: line 1: cannot write /dev/full: ", 0), 0u) << full;
    std::string nowhere = s.failure("screenshot /nonexistent-folder/shot.png");
    EXPECT_EQ(nowhere.rfind("error: line 1: cannot write /nonexistent-folder/shot.png", 0), 0u) << nowhere;
}

TEST(Script, ALongNumberStaysVisibleInTheTelephoneField) {
    // Much wider than any texture may be: the field must still show its end.
    Session s;
    s.game.flat.tydlifunon.show();
    s.run("click použijtelefon\ntype číslotelefon " + std::string(4096, 'W'));
    ASSERT_EQ(s.status, 0) << s.err.str();
    auto file = std::filesystem::temp_directory_path() / ("trovanka-field-" + std::to_string(::getpid()) + ".png");
    s.run("screenshot " + file.string());
    ASSERT_EQ(s.status, 0) << s.err.str();
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(shot);
    forms::Rect r = s.game.telephone.číslotelefon.rectOnForm();
    int dark = 0;
    for (int y = r.top / 15 + 3; y < (r.top + r.height) / 15 - 3; ++y)
        for (int x = r.left / 15 + 3; x < (r.left + r.width) / 15 - 3; ++x) {
            Uint32 p = static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x];
            if (((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80) ++dark;
        }
    SDL_FreeSurface(rgb);
    EXPECT_GT(dark, 50) << "the field shows letters, not an empty box";
}
