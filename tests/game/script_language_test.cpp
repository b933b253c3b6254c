// One script language: the script mode and the replay in the window accept
// and refuse exactly the same lines, with the same words.
#include <set>
#include <sstream>

#include "platform/replay.h"
#include "session.h"

namespace {

// The replay played on the headless platform's virtual clock, fast.
std::string replayed(Session& s, const std::string& script) {
    platform::script::TextSource source(script);
    platform::Replay replay(s.desktop, s.hooks, source, 1000.0);
    int frames = 0;
    s.host.step = [&] {
        if (++frames > 200000) throw std::runtime_error("the replay never finished");
        s.host.advance(platform::Replay::kFrameMs, s.desktop);
        return true;
    };
    std::string stopped;
    try {
        s.host.runModal([&] { return replay.finished(); });
    } catch (const platform::ReplayError& e) {
        stopped = e.what();
    }
    s.host.step = nullptr;
    return stopped;
}

struct Case {
    std::string script;
    int line = 0;       // 0: the whole script is accepted
    std::string error;  // what is wrong with that line
};

// The device that swallows what is written to it.
#ifdef _WIN32
const std::string kNull = "NUL";
#else
const std::string kNull = "/dev/null";
#endif

std::vector<Case> cases() {
    const std::string longWord(60000, 'a');
    return {
        // Accepted: a byte-order mark, CR LF, comments, blank lines, every
        // shape of argument, and numbers read off the screen.
        {"\xEF\xBB\xBFwait 10\r\n# a comment\r\n\r\nwait 5"},
        {"move 10 20\npress 10 20\nrelease -5 1000000\nwait 0\nwait 86400000"},
        {"set money 500\nset money -3\nshow jdiles\nhide jdiles"},
        {"dump\nget knife\nget hra2.konec\nscreenshot " + kNull + "\nscreenshot " + kNull + " outlines"},
        {"set hangmannumber 389\nshow číslopapírek\nclick číslopapírek\nread paper text\nset money $paper\nwait $paper"},
        {"wait 1\n" + std::string(platform::script::kMaxLine - 2, '#') + "\nwait 1"},
        // The command word.
        {"# a comment\n\nfly away", 3, "unknown command fly"},
        {"Click knife", 1, "unknown command Click"},
        {" click knife", 1, "unknown command "},
        // The number of arguments, one space apart.
        {"click", 1, "click takes 1 argument(s)"},
        {"click knife polštář", 1, "click takes 1 argument(s)"},
        {"click ", 1, "click takes 1 argument(s)"},
        {"drop knife", 1, "drop takes 2 argument(s)"},
        {"move 1  2", 1, "move takes 2 argument(s)"},
        {"move 1 2 3", 1, "move takes 2 argument(s)"},
        {"read n", 1, "read takes 2 argument(s)"},
        {"set money", 1, "set takes 2 argument(s)"},
        {"wait", 1, "wait takes 1 argument(s)"},
        {"dump now", 1, "dump takes 0 argument(s)"},
        {"type", 1, "type takes a text box and a text"},
        {"ok now", 1, "ok takes no argument"},
        {"screenshot", 1, "screenshot takes a file and optionally the word outlines"},
        {"screenshot shot.png all", 1, "screenshot takes a file and optionally the word outlines"},
        {"screenshot shot.png outlines now", 1, "screenshot takes a file and optionally the word outlines"},
        // Numbers and their ranges.
        {"move x 2", 1, "not a number: x"},
        {"press 10 -2000000", 1, "a pixel must lie between -1000000 and 1000000"},
        {"wait -1", 1, "wait must lie between 0 and 86400000"},
        {"wait 1e3", 1, "not a number: 1e3"},
        {"wait 1 ", 1, "wait takes 1 argument(s)"},
        {"set money lots", 1, "not a number: lots"},
        {"set money 99999999999999999999", 1, "not a number: 99999999999999999999"},
        {"wait $unread", 1, "not a number: $unread"},
        // What the line names.
        {"click nikdo", 1, "no control named nikdo"},
        {"type knife hello", 1, "knife is not a text box"},
        {"set nothing 1", 1, "no variable named nothing"},
        {"read n-1 text", 1, "a name to read into is letters, digits and _: n-1"},
        {"ok", 1, "no message box is open"},
        // A line past the limit is refused as it comes, and an error quotes
        // only the head of what was written.
        {"wait 1\nclick " + std::string(platform::script::kMaxLine, 'a') + "\nwait 1", 2,
         "the line is longer than 131072 bytes"},
        {std::string(10 * platform::script::kMaxLine, 'x'), 1, "the line is longer than 131072 bytes"},
        {"click " + longWord, 1,
         "no control named " + std::string(60, 'a') + "… (60000 bytes)"},
        {"fly" + longWord, 1, "unknown command fly" + std::string(57, 'a') + "… (60003 bytes)"},
        {"wait " + longWord, 1, "not a number: " + std::string(60, 'a') + "… (60000 bytes)"},
    };
}

}  // namespace

TEST(ScriptLanguage, BothRunnersAcceptAndRefuseTheSameLines) {
    for (const Case& c : cases()) {
        const std::string shown = c.script.substr(0, 40);
        Session headless;
        headless.run(c.script);
        Session window;
        std::string stopped = replayed(window, c.script);
        if (c.line == 0) {
            EXPECT_EQ(headless.status, 0) << shown << ": " << headless.err.str();
            EXPECT_EQ(stopped, "") << shown;
            continue;
        }
        const std::string where = "line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(headless.status, 1) << shown;
        EXPECT_EQ(headless.err.str(), "error: " + where + c.error + "\n") << shown;
        EXPECT_EQ(stopped, "replay stopped at " + where + c.error) << shown;
    }
}

TEST(ScriptLanguage, EveryCommandHasOneSyntaxAndAnActionInBothRunners) {
    // Both runners check their actions against the language as they are made.
    Session s;
    platform::script::TextSource none("");
    EXPECT_NO_THROW(platform::Replay(s.desktop, s.hooks, none, 1.0));
    std::set<std::string_view> verbs;
    for (const auto& syntax : platform::script::commands())
        EXPECT_TRUE(verbs.insert(syntax.verb).second) << syntax.verb << " is listed twice";
    platform::script::Actions missing{{"click", [](const platform::script::Command&) {}}};
    EXPECT_THROW(platform::script::requireEveryCommand(missing, "a runner"), std::logic_error);
}

TEST(ScriptLanguage, AStreamIsCarriedOutLineByLine) {
    // A script typed or piped in line by line: each command runs before the
    // next line is read, so an over-long line comes after what went before.
    std::istringstream in("wait 100\ndump\n" + std::string(3 * platform::script::kMaxLine, 'a'));
    Session s;
    s.status = s.runner.run(in, s.err);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.err.str(), "error: line 3: the line is longer than 131072 bytes\n");
    EXPECT_NE(s.out.str().find("\"narration\""), std::string::npos) << "the dump before it ran";
    EXPECT_LT(in.tellg(), static_cast<std::streamoff>(2 * platform::script::kMaxLine))
        << "reading stopped soon after the limit";
}
