// Scripts read numbers off the screen as a player does, and type them later.
#include "session.h"

using nlohmann::json;

TEST(ScriptNumbers, ReadOffThePaperAndTyped) {
    Session s;
    // The number is negative so the test shows that read keeps its minus sign; the paper is later
    // read as -389.
    s.run("set hangmannumber -389\nshow číslopapírek\nshow kabel\ndrop kabel tydlifun");
    json d = s.after("click číslopapírek\nread paper text\nclick použijtelefon\n"
                     "type číslotelefon $paper $papers $ $nothing US$5");
    // Only the exact token $paper becomes -389; $papers, a lone $, the unread $nothing and US$5
    // are typed unchanged.
    EXPECT_EQ(s.run("get číslotelefon")[0]["text"], "-389 $papers $ $nothing US$5")
        << "only a name read so far is replaced, and only whole";
    // The phone field is retyped with only the number read, and Command1's narration must confirm
    // it was dialled.
    d = s.after("type číslotelefon $paper\nclick Command1");
    EXPECT_TRUE(std::string(d["narration"]).starts_with("Vytočil jsi číslo z papírku")) << d["narration"];
}

TEST(ScriptNumbers, RefusedWhereAPlayerCouldNotReadOne) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"read n text", "error: line 1: text shows no number"},
        {"read n bytclear", "error: line 1: bytclear shows no text"},
        {"read n číslotelefon", "error: line 1: číslotelefon is hidden"},
        {"read n-1 prachy", "error: line 1: a name to read into is letters, digits and _: n-1"},
        {"read n", "error: line 1: read takes 2 argument(s)"},
        {"read n nowhere", "error: line 1: no control named nowhere"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh session, so one refused read cannot affect the next.
        Session s;
        // failure returns the whole error stream, so the expected text ends with its newline.
        EXPECT_EQ(s.failure(c.script), std::string(c.error) + "\n") << c.script;
    }
}
