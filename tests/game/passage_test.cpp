// Down the ladder behind the secret door: the tunnel, the alien craft, the
// keys and the secret ending.
#include "ignored_drop.h"

using nlohmann::json;

namespace {
// From a new game to the opened secret door. The special card and the call
// that opens the door come from the telephone; here they are given.
const char* const kDoorOpened =
    "click klíče\nclick odejdiBYT\nclick jdiwc\nclick jdiwc2\nshow kartaspecial\ndrop kartaspecial otvor\n"
    "hide dveřesecret\n";

// What of the given scene a player can see besides the scene itself.
std::vector<std::string> shownOf(const json& visible, const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const std::string& n : names)
        if (Session::has(visible, n)) shown.push_back(n);
    return shown;
}
}  // namespace

TEST(Passage, FromTheToiletsToTheSecretEnding) {
    Session s;
    json d = s.after(std::string(kDoorOpened) + "click jdiTajnáchodba");
    EXPECT_TRUE(Session::has(d["visible"], "tajnáchodba"));
    EXPECT_FALSE(Session::has(d["visible"], "wc2clear"));
    std::string tunnel = narration(d);
    EXPECT_NE(tunnel.find("žebř"), std::string::npos) << tunnel;
    EXPECT_NE(tunnel.find("tunel"), std::string::npos) << tunnel;

    d = s.after("click jdiloď");
    EXPECT_TRUE(Session::has(d["visible"], "loď"));
    EXPECT_FALSE(Session::has(d["visible"], "tajnáchodba"));
    std::string craft = narration(d);
    EXPECT_NE(craft.find("Zemi"), std::string::npos) << craft;

    d = s.after("click klíčovádíra");
    EXPECT_EQ(d["narration"], "Podivná krabička na které je jakoby klíčová dírka. Vypadá to jako nějaký mechanismus.");
    EXPECT_NE(s.failure("click země").find("země"), std::string::npos) << "the Earth is not burning yet";

    d = s.after("drop keys klíčovádíra");
    EXPECT_EQ(d["narration"], "Otočil jsi v mechanismu 3. klíčem a Země zažehla.");
    EXPECT_TRUE(Session::has(d["visible"], "země"));
    EXPECT_FALSE(Session::has(d["visible"], "klíčovádíra"));
    EXPECT_EQ(d["items"], json::array({"keys"})) << "the keys stay";
    EXPECT_EQ(s.run("get země")[0]["tooltip"], "...DÁL...");

    d = s.after("click země");
    EXPECT_TRUE(Session::has(d["visible"], "outrospecial"));
    EXPECT_FALSE(Session::has(d["visible"], "loď"));
    std::string ending = narration(d);
    EXPECT_GT(ending.size(), 120u);
    EXPECT_EQ(ending.substr(ending.size() - 6), ">kód<");
    d = s.after("click outrospecial");
    EXPECT_TRUE(Session::has(d["visible"], "theend"));
    EXPECT_EQ(s.run("click theend").back(), json({{"ended", true}}));
}

TEST(Passage, NoWayBackAndWithoutKeysOnlyTheKeyhole) {
    Session s;
    // Enter without the keys: they are left lying in the flat.
    std::string noKeys(kDoorOpened);
    noKeys.erase(0, std::string("click klíče\n").size());
    json d = s.after(noKeys + "click jdiTajnáchodba");
    const std::vector<std::string> tunnelThings = {"jdiloď", "mapa", "wc2clear", "wcclear"};
    EXPECT_EQ(shownOf(d["visible"], tunnelThings), std::vector<std::string>{"jdiloď"});
    d = s.after("click jdiloď");
    const std::vector<std::string> craftThings = {"klíčovádíra", "země", "tajnáchodba", "jdiloď", "wc2clear", "mapa"};
    EXPECT_EQ(shownOf(d["visible"], craftThings), std::vector<std::string>{"klíčovádíra"});
    EXPECT_TRUE(d["items"].empty());
    // The strip comes down in the craft, with nothing to use but what is carried.
    d = s.after("move 400 2");
    EXPECT_TRUE(d["strip"]);
    d = s.after("move 400 300\nclick klíčovádíra");
    EXPECT_EQ(d["narration"], "Podivná krabička na které je jakoby klíčová dírka. Vypadá to jako nějaký mechanismus.");
}

TEST(Passage, KeyholeIgnoresEverythingButTheKeys) {
    for (const char* item : {"knife", "okena", "creditcard", "kabel", "sirky"}) {
        Session s;
        s.run(std::string(kDoorOpened) + "click jdiTajnáchodba\nclick jdiloď\nshow " + item);
        expectDropIgnored(s, item, "klíčovádíra");
    }
}
