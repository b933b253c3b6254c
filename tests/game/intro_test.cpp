// The start-up window: the title cards, the five slides, the warning and the
// hand-over to the game, played click by click as a player would.
#include <SDL_ttf.h>

#include <cmath>

#include "intro/start_up.h"
#include "session.h"

using nlohmann::json;
using intro::StartUp;

namespace {

// A game started as the program starts it: at the start-up window.
struct StartUpSession : Session {
    StartUp& startUp = app.startUp;
    StartUpSession() : Session(Unshown{}) { startUp.Form1.show(); }

    // The warning blocks inside the click's handler, so a script that stops
    // before OK leaves the handler unfinished: the click, a dump during the
    // warning, OK and a dump after it are one script.
    std::pair<json, json> throughWarning(const std::string& click) {
        auto lines = run(click + "\ndump\nok\ndump");
        EXPECT_EQ(status, 0) << err.str();
        if (lines.size() != 2) return {};
        return {lines[0], lines[1]};
    }
};

// What covers the window: the top-most shown card or slide.
std::string onTop(const json& d) {
    for (const char* name : {"úvod", "intro05", "intro04", "intro03", "Fabrika", "intro01"})
        if (Session::has(d["visible"], name)) return name;
    return "nothing";
}

const std::string kOpening =
    "Zvednul ses ze země, šíleně tě bolí hlava a na obličeji máš zaschlou krev. Musíš sehnat ty prachy!";

// Clicks that bring the sequence to a given point, from the first card.
const std::string kToSlide1 = "click text1\nclick text1\nclick text1\n";
const std::string kToSlide3 = kToSlide1 + "click intro01\nclick Fabrika\n";
const std::string kToLastCard = kToSlide3 + "click intro03\nclick intro04\nclick intro05\n";

}  // namespace

TEST(Intro, StartsAtTheFirstTitleCardWithNoGameYet) {
    StartUpSession s;
    json d = s.dump();
    EXPECT_EQ(d["form"], "Form1");
    EXPECT_EQ(d["forms"], json::array({"Form1"}));
    EXPECT_EQ(s.startUp.text1.caption(), "Zorvan Pelk opět uwádí hru...");
    EXPECT_EQ(onTop(d), "úvod");
    EXPECT_TRUE(Session::has(d["visible"], "intro01")) << "slide 1 waits under the card";
    EXPECT_FALSE(s.game.hra2.loaded()) << "no game is set up before the hand-over";
    EXPECT_EQ(d["messageBox"], nullptr);
    // No control sets a pointer of its own; the buttons carry their tool-tips.
    for (const forms::Control* c : s.startUp.Form1.declared()) EXPECT_EQ(c->pointer, forms::Pointer::Default);
    EXPECT_EQ(s.startUp.přeskoč.tooltip, "ukončit hru");
    EXPECT_EQ(s.startUp.konec.tooltip, "ukončit hru");
}

TEST(Intro, EachClickMovesOneStepWithItsSounds) {
    StartUpSession s;
    struct Step {
        std::string click, top, caption;
        std::vector<std::string> sounds;
    };
    // Clicks on the card's text and beside it alternate: both run the same step.
    const Step steps[] = {
        {"text1", "úvod", StartUp::kThisTime, {}},
        {"úvod", "úvod", StartUp::kTitle, {"uvod.wav"}},
        {"text1", "intro01", StartUp::kTitle, {}},
        {"intro01", "Fabrika", StartUp::kTitle, {}},
        {"Fabrika", "intro03", StartUp::kTitle, {}},
        {"intro03", "intro04", StartUp::kTitle, {"introhit.wav"}},
        {"intro04", "intro05", StartUp::kTitle, {}},
        {"intro05", "úvod", StartUp::kMorning, {}},
    };
    for (const Step& st : steps) {
        json d = s.after("click " + st.click);
        EXPECT_EQ(onTop(d), st.top) << st.click;
        EXPECT_EQ(s.startUp.text1.caption(), st.caption) << st.click;
        EXPECT_EQ(d["sounds"], json(st.sounds)) << st.click;
        EXPECT_EQ(d["form"], "Form1") << st.click;
        EXPECT_EQ(d["messageBox"], nullptr) << st.click;
    }
    // The last card: the warning first, and nothing else reacts to the mouse.
    s.run("click text1\ndump\nclick konec");
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.err.str().find("a message box blocks konec"), std::string::npos);
    StartUpSession t;
    t.run(kToLastCard);
    auto [during, d] = t.throughWarning("click text1");
    EXPECT_EQ(during["messageBox"], StartUp::kWarning);
    EXPECT_EQ(during["form"], "Form1");
    EXPECT_EQ(during["money"], 0) << "the game waits for OK";
    // OK: a new game in the flat, and the start-up window is hidden.
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_EQ(d["forms"], json::array({"hra2"}));
    EXPECT_EQ(d["narration"], kOpening);
    EXPECT_EQ(d["money"], 400);
    EXPECT_TRUE(Session::has(d["visible"], "bytclear"));
}

TEST(Intro, CaptionsDoNotAdvanceTheSlides) {
    StartUpSession s;
    s.run(kToSlide1);
    const std::pair<const char*, const char*> slides[] = {
        {"intro01", "text"}, {"Fabrika", "Label2"}, {"intro03", "Label3"}, {"intro04", "Label4"}, {"intro05", "Label5"}};
    s.dump();
    for (auto [slide, caption] : slides) {
        json d = s.after(std::string("click ") + caption + "\nclick " + caption);
        EXPECT_EQ(onTop(d), slide) << caption;
        EXPECT_TRUE(d["sounds"].empty()) << caption;
        s.after(std::string("click ") + slide);
    }
    EXPECT_EQ(s.startUp.text1.caption(), StartUp::kMorning);
}

TEST(Intro, SkipFromAnyPointShowsTheWarningThenANewGame) {
    for (const std::string& before : {std::string(), std::string("click text1\n"), kToSlide1, kToSlide3,
                                      kToSlide3 + "click intro03\n", kToLastCard}) {
        StartUpSession s;
        s.after(before);
        auto [during, d] = s.throughWarning("click přeskoč");
        EXPECT_EQ(during["messageBox"], StartUp::kWarning) << before;
        EXPECT_EQ(during["form"], "Form1") << before;
        EXPECT_EQ(during["money"], 0) << before << "no game before OK";
        EXPECT_EQ(d["form"], "hra2") << before;
        EXPECT_EQ(d["forms"], json::array({"hra2"})) << before << "the start-up window is hidden";
        EXPECT_EQ(d["narration"], kOpening) << before;
        EXPECT_EQ(d["money"], 400) << before;
        EXPECT_EQ(d["sounds"], json::array()) << before;
    }
}

TEST(Intro, ExitEndsTheProgramFromAnyPointWithoutTheWarning) {
    for (const std::string& before :
         {std::string(), std::string("click text1\nclick text1\n"), kToSlide3, kToLastCard + "click úvod\nok\n"}) {
        StartUpSession s;
        s.run(before);
        if (s.desktop.front() != &s.startUp.Form1) s.desktop.bringToFront(s.startUp.Form1);
        auto lines = s.run("click konec\ndump");
        EXPECT_EQ(s.status, 0) << before;
        ASSERT_EQ(lines.size(), 1u) << before << "nothing runs after the end";
        EXPECT_EQ(lines[0], json({{"ended", true}})) << before;
        EXPECT_FALSE(s.desktop.messageBoxText()) << before;
    }
}

TEST(Intro, FinishingOnTheTextHidesTheStartUpWindowBesideItLeavesItBehind) {
    StartUpSession onText;
    json d = onText.after(kToLastCard + "click text1\nok");
    EXPECT_EQ(d["forms"], json::array({"hra2"}));

    StartUpSession beside;
    d = beside.after(kToLastCard + "click úvod\nok");
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_EQ(d["forms"], json::array({"hra2", "Form1"})) << "the start-up window stays open behind the game";
    EXPECT_EQ(d["narration"], kOpening);
    // Behind the game it is bare black with its two buttons.
    beside.desktop.bringToFront(beside.startUp.Form1);
    d = beside.dump();
    EXPECT_EQ(d["visible"], json::array({"přeskoč", "konec"}));
}

TEST(Intro, ASecondShowOfTheGameWindowStartsNoNewGame) {
    StartUpSession s;
    s.run(kToLastCard + "click úvod\nok\nclick podpostelí\nset money 1234");
    json playing = s.dump();
    // The player brings the start-up window forward and skips again.
    s.desktop.bringToFront(s.startUp.Form1);
    auto [during, d] = s.throughWarning("click přeskoč");
    EXPECT_EQ(during["messageBox"], StartUp::kWarning);
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_EQ(d["forms"], json::array({"hra2"}));
    EXPECT_EQ(d["narration"], playing["narration"]);
    EXPECT_EQ(d["vars"], playing["vars"]) << "money, flags and numbers are kept";
    EXPECT_EQ(d["items"], json::array({"knife"}));
}

TEST(Intro, TheSeedFixesTheNumbersDrawnAtTheHandOver) {
    StartUpSession a, b;
    EXPECT_EQ(a.after("click přeskoč\nok")["vars"], b.after(kToLastCard + "click text1\nok")["vars"]);
}

// Every caption fits its label, and the warning its box, without clipping:
// measured with the game's own font as the window wraps them.
TEST(Intro, TextsFitTheirLabels) {
    ASSERT_EQ(TTF_Init(), 0);
    auto linesNeeded = [](const forms::Font& f, const std::string& s, int wrap, int& lineSkip) {
        std::string file = std::string(TROVANKA_DATA_DIR) + "/fonts/LiberationSans-" + (f.bold ? "Bold" : "Regular") + ".ttf";
        TTF_Font* font = TTF_OpenFont(file.c_str(), static_cast<int>(std::lround(f.size * 96.0 / 72.0)));
        EXPECT_NE(font, nullptr) << file;
        if (!font) return 99;
        lineSkip = TTF_FontLineSkip(font);
        auto width = [&](const std::string& t) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, t.c_str(), &w, &h);
            return w;
        };
        int lines = 1;
        std::string line;
        for (std::size_t i = 0; i <= s.size();) {
            std::size_t sp = std::min(s.find(' ', i), s.size());
            std::string word = s.substr(i, sp - i);
            EXPECT_LE(width(word), wrap) << word;
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && width(candidate) > wrap) {
                ++lines;
                line = word;
            } else {
                line = candidate;
            }
            i = sp + 1;
        }
        TTF_CloseFont(font);
        return lines;
    };
    StartUpSession s;
    auto& u = s.startUp;
    std::vector<std::pair<const forms::Label*, std::string>> labels = {
        {&u.text, ""}, {&u.Label2, ""}, {&u.Label3, ""}, {&u.Label4, ""}, {&u.Label5, ""}};
    for (const char* card : {StartUp::kPresents, StartUp::kThisTime, StartUp::kTitle, StartUp::kMorning})
        labels.push_back({&u.text1, card});
    for (auto [label, caption] : labels) {
        const std::string& text = caption.empty() ? label->caption() : caption;
        int skip = 0;
        int lines = linesNeeded(label->font(), text, forms::toPixels(label->rect().width), skip);
        EXPECT_LE(lines * skip, forms::toPixels(label->rect().height)) << label->name() << ": " << text;
    }
    // The message box wraps at 380 pixels and must stay inside the window.
    int skip = 0;
    int lines = linesNeeded({.size = 9.75}, StartUp::kWarning, 380, skip);
    EXPECT_LE(24 + 20 + lines * skip + 20 + 23 + 14, 600);
    TTF_Quit();
}
