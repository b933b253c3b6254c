// The telephone: the typed text against the two numbers and every code,
// compared as text, and what each call reaches in the rest of the town.
#include <SDL_ttf.h>

#include <cmath>
#include <set>

#include "platform/paths.h"
#include "session.h"

using nlohmann::json;

namespace {
// The narration for a call that matches nothing; the refused-text test compares against it
// exactly, so the game's wording and this text must stay equal.
const std::string kNobody = "Nikam jsi se nedovolal.";
// The narration of the secret door's number; it is also expected as the one narration left when
// both numbers are equal and dialled at once.
const std::string kDoorOpens = "Mluvil na tebe neznámý hlas. Dveře jsou otevřeny.";

// A working telephone with known numbers, the credit card and the number
// paper in the strip, and the secret door standing shut.
struct Phone : Session {
    // The defaults 5000 and 100 are the numbers the case table types; the kabel goes onto the
    // phone before anything is shown, and the two numbers are set last.
    Phone(int hangman = 5000, int door = 100) {
        run("show kabel\ndrop kabel tydlifun\nshow creditcard\nshow číslopapírek\nshow dveřesecret\n"
            "set hangmannumber " + std::to_string(hangman) + "\nset secretdoornumber " + std::to_string(door));
    }
    // Opens the box, types and presses OK, as a player does.
    json call(const std::string& typed) {
        // Returns the json that after() gives for the whole script; the tests read its narration,
        // vars, items, visible and sounds.
        return after("click použijtelefon\ntype číslotelefon " + typed + "\nclick Command1");
    }
    // A control's own visibility, wherever its place is.
    bool own(const std::string& name) {
        // Exactly one printed line is expected; when there is none, the failure is recorded and
        // the control counts as hidden rather than indexing an empty result.
        auto lines = run("get " + name);
        EXPECT_EQ(lines.size(), 1u) << err.str();
        return !lines.empty() && lines[0]["visible"];
    }
    std::string field() {
        // Empty text when nothing was printed, so a missing field shows as a mismatch instead of a
        // crash.
        auto lines = run("get číslotelefon");
        return lines.empty() ? "" : lines[0]["text"];
    }
};

bool startsWith(const json& narration, const std::string& start) {
    // Turning the json into a std::string throws nlohmann's type_error when the narration is not a
    // string, which fails the test at that call.
    return std::string(narration).starts_with(start);
}
}  // namespace

TEST(Telephone, EachNumberAndCodeReachesItsPeople) {
    struct Case {
        std::string typed;
        std::string narrationStart;
        std::vector<std::string> shown, hidden;
        // Codes leave both numbers as set, so only the two number cases give other values: 5000
        // falls to 4604 and 100 to -156.
        int hangman = 5000, door = 100;  // the numbers after the call
    };
    const Case cases[] = {
        {"5000", "Vytočil jsi číslo z papírku", {"chlappředhospodou"}, {"číslopapírek"}, 4604, 100},
        {"100", kDoorOpens, {}, {"dveřesecret"}, 5000, -156},
        {"mrakodrapovka", "Máš speciální kartu.", {"kartaspecial"}, {"creditcard"}},
        {"hrnecbezucha", "!SPECIAL zavzpomínal jsi na chvíle který se udály na tvojí pohovce SPECIAL!",
         {"prasárna"}, {"bytclear"}},
        {"444modrakocicasnih444",
         "Někde ve městě se zjevil šotek. Zkus mu nabídnout něco dobrýho a on ti prozradí tajemství.",
         {"šotek"}, {}},
        {"tyrk", "Mimozemšťani ti prozradili smysl života", {"outrospecial"}, {"bytclear"}},
    };
    for (const Case& c : cases) {
        // A fresh Phone for each case, so hidden items and lowered numbers from one call never
        // reach the next.
        Phone p;
        json d = p.call(c.typed);
        EXPECT_TRUE(startsWith(d["narration"], c.narrationStart)) << c.typed << ": " << d["narration"];
        for (const auto& name : c.shown) EXPECT_TRUE(p.own(name)) << c.typed << " shows " << name;
        for (const auto& name : c.hidden) EXPECT_FALSE(p.own(name)) << c.typed << " hides " << name;
        EXPECT_EQ(d["vars"]["hangmannumber"], c.hangman) << c.typed;
        EXPECT_EQ(d["vars"]["secretdoornumber"], c.door) << c.typed;
        EXPECT_FALSE(p.own("telefonování")) << c.typed << ": the box closes";
        EXPECT_EQ(p.field(), c.typed) << "the typed text stays for the next call";
        EXPECT_TRUE(d["sounds"].empty()) << c.typed;
    }
    // Only the aliens' message needs the small type.
    EXPECT_EQ(Phone().call("tyrk")["narrationSize"], 8.0);
    EXPECT_EQ(Phone().call("hrnecbezucha")["narrationSize"], 9.75);
}

TEST(Telephone, BandsAndFriendsAnswerWithTheirOwnLines) {
    // The two band codes and the eight greetings each get a line of their own.
    const std::string bands[] = {"zelenypavoukvlak", "kamenolomvrchy"};
    const std::string greetings[] = {"ahoj", "nazdar", "čau", "čus", "zdar", "servus", "haló", "nazdárek"};
    // Distinct lines only; the final size of 10 proves that the two bands and eight greetings each
    // got a line no other got.
    std::set<std::string> lines;
    Phone p;
    // The greetings are compared with this state from before any call; the band calls run first on
    // the same phone, so a band code that changed vars or items would fail those checks too.
    json before = p.dump();
    for (const auto& band : bands) {
        std::string line = p.call(band)["narration"];
        // Only the shape of a band's line is fixed here, not its text.
        EXPECT_TRUE(line.starts_with("www.") && line.ends_with(".example")) << band << ": " << line;
        lines.insert(line);
    }
    for (const auto& word : greetings) {
        json d = p.call(word);
        std::string line = d["narration"];
        EXPECT_NE(line, kNobody) << word;
        EXPECT_NE(line.find(", tady "), std::string::npos) << word << " is answered by a friend: " << line;
        lines.insert(line);
        EXPECT_EQ(d["vars"], before["vars"]) << word << " is only talk";
        EXPECT_EQ(d["items"], before["items"]) << word;
    }
    EXPECT_EQ(lines.size(), 10u);
}

TEST(Telephone, TextThatMatchesNothingReachesNobody) {
    // The numbers are 5000 and 100: only their exact plain decimal text dials them.
    const std::string refused[] = {
        "",          "05000",     "5000 ",         " 5000",         "50 00",    "+5000",
        "5000.0",    "5e3",       "4604",          "0100",          "-100",     "0",
        "-0",        "\xd9\xa5\xd9\xa0\xd9\xa0\xd9\xa0",  // 5000 in Arabic-Indic digits
        "Mrakodrapovka", "MRAKODRAPOVKA", "mrakodrapovka ", " tyrk", "Tyrk", "Ahoj", "ahoj ",
        "444MODRAKOCICASNIH444", "Hrnecbezucha", "\xff\xfe" "5000", std::string(100000, '5'),
    };
    // A new phone for each text, so a wrong match cannot hide behind a number already lowered by
    // an earlier one.
    for (const auto& typed : refused) {
        Phone p;
        json before = p.dump();
        json d = p.call(typed);
        // Only the first 20 bytes go into the messages, so the 100000-character case stays
        // readable; cutting there can split a multibyte letter, which affects only the message.
        std::string what = "typed [" + typed.substr(0, 20) + "]";
        EXPECT_EQ(d["narration"], kNobody) << what;
        EXPECT_EQ(d["vars"], before["vars"]) << what;
        EXPECT_EQ(d["items"], before["items"]) << what;
        EXPECT_TRUE(p.own("dveřesecret")) << what;
        EXPECT_FALSE(p.own("chlappředhospodou")) << what;
        EXPECT_FALSE(p.own("šotek")) << what;
        EXPECT_FALSE(p.own("telefonování")) << what;
        // bytclear still among the visible controls means the call left the scene as it was.
        EXPECT_TRUE(Session::has(d["visible"], "bytclear")) << what;
    }
}

TEST(Telephone, EachCallLowersItsNumberSoTheSameDigitsWorkOnce) {
    // Each dial the tests trace lowers the hanged man's number by 396 (5000 to 4604) and the
    // door's by 256 (100 to -156), so the same digits reach nobody the second time.
    Phone p(5000, 100);
    EXPECT_TRUE(startsWith(p.call("5000")["narration"], "Vytočil jsi číslo z papírku"));
    json d = p.call("5000");
    EXPECT_EQ(d["narration"], kNobody) << "the number has moved on";
    EXPECT_EQ(d["vars"]["hangmannumber"], 4604);

    // The door's number goes below zero; then only the minus sign dials it.
    EXPECT_EQ(p.call("100")["narration"], kDoorOpens);
    // The first door call hid the door; showing it again lets the next checks see whether 156 or
    // -156 opens it.
    p.run("show dveřesecret");
    EXPECT_EQ(p.call("156")["narration"], kNobody);
    EXPECT_TRUE(p.own("dveřesecret"));
    d = p.call("-156");
    EXPECT_EQ(d["narration"], kDoorOpens);
    EXPECT_FALSE(p.own("dveřesecret"));
    // -156 minus 256 gives -412, so -156 no longer dials the door.
    EXPECT_EQ(d["vars"]["secretdoornumber"], -412);
    EXPECT_EQ(p.call("-156")["narration"], kNobody);

    // The hanged man's number below zero, read off the paper as a player does.
    Phone q(200, 9999);
    EXPECT_TRUE(startsWith(q.call("200")["narration"], "Vytočil jsi číslo z papírku"));
    // The first dial hid the paper, so it is shown again before it is clicked; it then reads -196,
    // that is 200 - 396, with no space after the colon.
    q.run("show číslopapírek");
    EXPECT_EQ(q.after("click číslopapírek")["narration"], "Na papírku je napsáno telefonní číslo:-196");
    d = q.call("-196");
    EXPECT_TRUE(startsWith(d["narration"], "Vytočil jsi číslo z papírku"));
    EXPECT_EQ(d["vars"]["hangmannumber"], -592);
}

TEST(Telephone, BothNumbersEqualReachBothAndTheDoorSpeaksLast) {
    // With both at 777, one call has both effects and lowers both numbers: 777 - 396 = 381 and 777
    // - 256 = 521.
    Phone p(777, 777);
    json d = p.call("777");
    EXPECT_EQ(d["narration"], kDoorOpens);
    EXPECT_TRUE(p.own("chlappředhospodou"));
    EXPECT_FALSE(p.own("číslopapírek"));
    EXPECT_FALSE(p.own("dveřesecret"));
    EXPECT_EQ(d["vars"]["hangmannumber"], 381);
    EXPECT_EQ(d["vars"]["secretdoornumber"], 521);
}

TEST(Telephone, UntouchedZeroDialsOnlyANumberThatIsZero) {
    for (int hangman : {0, 1}) {
        Phone p(hangman, 4321);
        // OK is pressed without typing, so the field's starting text "0" is what gets compared; at
        // 4321, the door's number cannot match it.
        json d = p.after("click použijtelefon\nclick Command1");
        EXPECT_EQ(p.field(), "0");
        if (hangman == 0) EXPECT_TRUE(startsWith(d["narration"], "Vytočil jsi číslo z papírku"));
        else EXPECT_EQ(d["narration"], kNobody);
    }
}

TEST(Telephone, CodesWorkAgainAndAgain) {
    Phone p;
    // The special card comes back even after it was used up.
    for (int round = 0; round < 2; ++round) {
        // Each round hides the card afterwards, so the second round checks that the code gives it
        // again.
        EXPECT_TRUE(Session::has(p.call("mrakodrapovka")["items"], "kartaspecial"));
        p.run("hide kartaspecial");
    }
    // The joke picture, back to the flat with the box closed, and again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Session::has(p.call("hrnecbezucha")["visible"], "prasárna"));
        // Clicking the picture brings back bytclear with the phone box closed, which the second
        // round needs before it can call again.
        json d = p.after("click prasárna");
        EXPECT_TRUE(Session::has(d["visible"], "bytclear"));
        EXPECT_FALSE(Session::has(d["visible"], "telefonování"));
    }
    // The first call shows the šotek; the second must still answer with the same line and not with
    // kNobody.
    p.call("444modrakocicasnih444");
    EXPECT_EQ(p.call("444modrakocicasnih444")["narration"],
              "Někde ve městě se zjevil šotek. Zkus mu nabídnout něco dobrýho a on ti prozradí tajemství.");
    EXPECT_TRUE(p.own("šotek"));
}

TEST(Telephone, AliensEndTheGameInSmallType) {
    Phone p;
    p.call("tyrk");
    json d = p.after("click outrospecial");
    EXPECT_TRUE(Session::has(d["visible"], "theend"));
    EXPECT_EQ(d["narrationSize"], 8.0) << "the small type stays for the final text";
    // Clicking theend makes the last printed line {"ended": true}, the end of the game.
    EXPECT_EQ(p.run("click theend").back(), json({{"ended", true}}));
}

// The long messages are wrapped at spaces into the narration line as the
// window draws it; every line must fit its height.
TEST(Telephone, LongMessagesFitTheNarrationLine) {
    // SDL_ttf has to be initialised before a font can be opened; the TTF_Quit at the end pairs
    // with it.
    ASSERT_EQ(TTF_Init(), 0);
    struct Message {
        const char* typed;
        int hangman;
    };
    for (const Message& m : {Message{"5000", 5000}, Message{"tyrk", 1}}) {
        Phone p(m.hangman, 100);
        json d = p.call(m.typed);
        const std::string text = d["narration"];
        const double points = d["narrationSize"];
        const auto& line = p.game.text;
        const int width = forms::toPixels(line.rect().width), height = forms::toPixels(line.rect().height);
        auto file = platform::fontPath(TROVANKA_DATA_DIR, true, false);
        // Points become pixels at 96 per inch: 8 points gives lround(10.67) = 11 pixels.
        TTF_Font* font = TTF_OpenFont(file.string().c_str(), static_cast<int>(std::lround(points * 96.0 / 72.0)));
        ASSERT_NE(font, nullptr) << file;
        // Only the width decides a break; the height is judged afterwards by the font's line skip.
        auto fits = [&](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, s.c_str(), &w, &h);
            return w <= width;
        };
        int lines = 1;
        std::string current;
        // Greedy wrapping at single spaces: the loop stops once i passes the end, so the last word
        // is counted, and a word too wide even alone still takes a line of its own.
        for (std::size_t i = 0; i <= text.size();) {
            std::size_t sp = std::min(text.find(' ', i), text.size());
            std::string word = text.substr(i, sp - i);
            std::string candidate = current.empty() ? word : current + " " + word;
            if (!current.empty() && !fits(candidate)) {
                ++lines;
                current = word;
            } else {
                current = candidate;
            }
            i = sp + 1;
        }
        // Each wrapped line takes one line skip, so all of them together must fit the control's
        // height in pixels.
        EXPECT_LE(lines * TTF_FontLineSkip(font), height)
            << m.typed << ": " << lines << " lines at " << points << " points";
        // Over 250 bytes, so the message is long enough for wrapping to matter at all.
        EXPECT_GT(text.size(), 250u) << m.typed;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
