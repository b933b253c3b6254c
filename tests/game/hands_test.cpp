// The game without a mouse: a game pad, a finger, and the narration read
// aloud, each from a new game to the first money (the 500 Kč in the pillow).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "by_focus.h"
#include "i18n/i18n.h"
#include "platform/sdl_hands.h"
#include "saved_world.h"
#include "session.h"
#include "walkthroughs.h"

using nlohmann::json;

namespace {

// The first lines of a walkthrough, up to the first money.
std::string toFirstMoney() {
    std::ifstream in(kWalkthroughs / "aliens_code.script");
    EXPECT_TRUE(in) << kWalkthroughs;
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += line + "\n";
        if (line == "drop knife polštář") break;
    }
    return text + "dump\n";
}
}  // namespace

TEST(GamePad, PlaysFromANewGameToTheFirstMoney) {
    for (std::uint32_t seed : {1u, 2026u}) {
        FocusLog log;
        Played p = playBy(toFirstMoney(), seed, kPad, log);
        EXPECT_EQ(log.failure, "");
        std::string sent;
        for (const std::string& line : log.sent) sent += line + "; ";
        ASSERT_EQ(p.status, 0) << p.errors << sent;
        ASSERT_FALSE(p.printed.empty());
        EXPECT_EQ(p.printed.back()["money"], 900) << "400 Kč of a new game and the pillow's 500: " << sent;
        bool stripButton = false;
        for (const std::string& line : log.sent) {
            EXPECT_TRUE(line.starts_with("pad ") || line == "dump") << line;
            stripButton = stripButton || line == "pad x";
        }
        EXPECT_TRUE(stripButton) << "the knife was reached through X, which brings the strip";
    }
}

TEST(GamePad, BCancelsAHeldItemAndYAsksForAHint) {
    Session s;
    json d = s.after("click podpostelí\npad x");
    ASSERT_TRUE(d["strip"]);
    ASSERT_EQ(d["focus"], "knife");
    d = s.after("pad a");
    EXPECT_EQ(d["held"], "knife");
    d = s.after("pad b");
    EXPECT_FALSE(d.contains("held"));
    EXPECT_EQ(d["messageBox"], nullptr) << "B put the knife back and opened nothing";
    d = s.after("pad y");
    ASSERT_NE(d["messageBox"], nullptr);
    EXPECT_EQ(std::string(d["messageBox"]).find("Trovanka 2 se hraje"), std::string::npos)
        << "the hint itself, not the help: " << d["messageBox"];
    d = s.after("pad b");
    EXPECT_EQ(d["messageBox"], nullptr) << "B closes the box";
    EXPECT_EQ(s.failure("pad guide"), "error: line 1: the button guide does nothing in the game\n");
    EXPECT_EQ(s.failure("pad trigger"), "error: line 1: no game pad button named trigger\n");
}

// SDL's events as the window gets them, made up: what a pad or a finger sends.
struct Events {
    explicit Events(forms::Desktop& desktop) : hands(desktop, [](float x, float y) {
        return forms::Point{forms::toTwips(static_cast<int>(x * 800)), forms::toTwips(static_cast<int>(y * 600))};
    }) {}
    platform::SdlHands hands;
    std::uint64_t clock = 0;

    void button(const std::string& name) {
        SDL_Event e{};
        e.cbutton.button = static_cast<Uint8>(SDL_GameControllerGetButtonFromString(name.c_str()));
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            e.type = type;
            EXPECT_TRUE(hands.handle(e, ++clock)) << name;
        }
    }
    void stick(Sint16 x) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = x;
        hands.handle(e, clock);
    }
    // A finger at a point of the game's picture (twips), as a fraction of the window.
    void finger(Uint32 type, forms::Point p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = (static_cast<float>(forms::toPixels(p.x)) + 0.5f) / 800;
        e.tfinger.y = (static_cast<float>(forms::toPixels(p.y)) + 0.5f) / 600;
        EXPECT_TRUE(hands.handle(e, ++clock));
    }
};

TEST(GamePad, ControllerEventsPlayFromANewGameToTheFirstMoney) {
    platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
    app::Session game{host, 1u};
    game.startUp.Form1.show();
    FocusLog log;
    ByFocus by(toFirstMoney(), game, kPad, log);
    Events events(game.desktop);
    // The next button the player presses; a message box waits for it too.
    auto press = [&] {
        std::string line = by.next();
        if (line.empty()) return false;
        if (line.starts_with("pad ")) events.button(line.substr(4));
        return true;
    };
    host.step = press;
    while (press()) {
    }
    host.step = nullptr;
    EXPECT_EQ(log.failure, "");
    EXPECT_EQ(game.game.state.money, 900) << "400 Kč of a new game and the pillow's 500";
    // The stick: pushed right, the pointer glides right frame by frame; let go, it rests.
    const forms::Point before = game.desktop.mousePosition();
    events.stick(32767);
    for (int frame = 0; frame < 30; ++frame)
        if (auto at = events.hands.nextMove()) events.hands.move(events.clock = *at);
    EXPECT_GT(game.desktop.mousePosition().x, before.x);
    EXPECT_EQ(game.desktop.mousePosition().y, before.y);
    events.stick(0);
    events.hands.move(events.clock + 16);
    EXPECT_FALSE(events.hands.nextMove()) << "a stick at rest asks for no frames";
}

// A finger on the glass, in the flat: the bed's tip first, then its click;
// the strip from its edge; the knife dragged, or picked up and put down.
TEST(Touch, FingerEventsPlayFromANewGameToTheFirstMoney) {
    for (bool drag : {true, false}) {
        Session s;
        const auto before = s.game.state.money;
        Events events(s.desktop);
        auto& flat = s.game.flat;
        auto at = [&](const forms::Control& c) {
            auto p = forms::reachablePoint(s.game.hra2, c);
            EXPECT_TRUE(p) << c.name();
            return p.value_or(forms::Point{});
        };
        auto tap = [&](forms::Point p) {
            events.finger(SDL_FINGERDOWN, p);
            events.finger(SDL_FINGERUP, p);
        };
        tap(at(flat.podpostelí));
        EXPECT_FALSE(s.game.items.knife.visible()) << "the first touch only shows what it is";
        ASSERT_TRUE(s.desktop.tooltip());
        EXPECT_EQ(s.desktop.tooltip()->text, flat.podpostelí.tooltip);
        tap(at(flat.podpostelí));
        EXPECT_TRUE(s.game.items.knife.visible());
        // The top edge of the picture, over the room itself.
        forms::Point edge{forms::toTwips(400), forms::toTwips(2)};
        ASSERT_EQ(forms::Desktop::hitTest(s.game.hra2, edge), &flat.bytclear);
        tap(edge);
        ASSERT_TRUE(s.game.strip.inventory.shown());
        const forms::Point knife = at(s.game.items.knife);
        events.finger(SDL_FINGERDOWN, knife);
        if (drag) {
            events.finger(SDL_FINGERMOTION, at(flat.polštář));
            events.finger(SDL_FINGERUP, at(flat.polštář));
        } else {
            events.finger(SDL_FINGERUP, knife);
            EXPECT_EQ(s.desktop.held(), &s.game.items.knife) << "held still: picked up";
            tap(at(flat.polštář));
        }
        EXPECT_EQ(s.game.state.money, before + 500) << (drag ? "dragged" : "picked up and put down");
        EXPECT_EQ(s.desktop.held(), nullptr);
    }
}

TEST(Speech, ReadsTheFocusTheNarrationBoxesAndTheMenuOnlyWhenOn) {
    Session s;
    json d = s.after("key Up");
    EXPECT_FALSE(d.contains("spoken")) << "off until the player turns it on";
    d = s.after("key F2\nkey Down");
    ASSERT_TRUE(d.contains("focus"));
    ASSERT_TRUE(d.contains("spoken"));
    const json& spoken = d["spoken"];
    const forms::Control& focus = *s.desktop.find(d["focus"].get<std::string>());
    EXPECT_TRUE(Session::has(spoken, i18n::translate(focus.tooltip))) << focus.name() << ": " << spoken;
    EXPECT_TRUE(Session::has(spoken, d["narration"].get<std::string>())) << "the first scene's narration: " << spoken;
    d = s.after("click help");
    ASSERT_NE(d["messageBox"], nullptr);
    EXPECT_TRUE(Session::has(d["spoken"], d["messageBox"].get<std::string>())) << d["spoken"];
    d = s.after("ok\nkey F2\nkey Up\nkey Left");
    EXPECT_FALSE(d.contains("spoken")) << "off again";
}

TEST(Menu, IsReadAloudItsSettingsSwitchAndPadAndSpaceWork) {
    TempFolder folder;
    SavedWorld w(folder.path, 7);
    w.game.hra2.show();
    Ran r = runIn(w, "key F2\nmenu\nkey Down\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Session::has(r.printed().back()["spoken"], "Uložit")) << r.out;
    // The three rows of the settings, each a switch the platform keeps.
    r = runIn(w, "click nastavení\nclick zvedání\nclick písmo\nclick předčítání\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(w.host.pickUpByClick());
    EXPECT_TRUE(w.desktop.pickUpOnClick) << "the mouse picks up at once";
    EXPECT_TRUE(w.host.bigText());
    EXPECT_FALSE(w.host.speech());
    EXPECT_EQ(w.pauseMenu.písmo.caption(), "Větší písmo: ano");
    // A pad's B goes back as Esc does; Space presses the choice as Return does.
    r = runIn(w, "pad b\n");
    EXPECT_TRUE(w.pauseMenu.hlavní.visible());
    r = runIn(w, "key Space\n");
    EXPECT_FALSE(w.pauseMenu.isOpen()) << "Pokračovat, the first choice, pressed";
}

// The menu opened over an item picked up by the pad or the keys: the item
// goes back, and the menu's first click does what it says.
TEST(HeldItem, TheMenuOverItTakesItsFirstClick) {
    struct Case {
        const char* pickUp;
        const char* click;
        const char* shows;  // a control the click brings up
        const char* form;   // in front afterwards
    };
    const Case cases[] = {
        {"pad a", "pokračovat", "bytclear", "hra2"},
        {"key Return", "nastavení", "volby", "menu"},
        {"pad a", "uložit", "ukládání", "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pickUp) + ", then " + c.click);
        TempFolder folder;
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        Ran r = runIn(w, std::string("click přeskoč\nok\nclick podpostelí\npad x\n") + c.pickUp + "\ndump\nmenu\ndump\n" +
                             "click " + c.click + "\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto d = r.printed();
        ASSERT_EQ(d.size(), 3u);
        ASSERT_EQ(d[0]["held"], "knife");
        EXPECT_FALSE(d[1].contains("held")) << "put back as the menu opened";
        EXPECT_EQ(d[2]["form"], c.form);
        EXPECT_TRUE(Session::has(d[2]["visible"], c.shows)) << d[2]["visible"];
    }
}
