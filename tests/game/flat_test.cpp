// The flat's puzzles: the knife, the pillow, the keys and the telephone.
#include "session.h"

using nlohmann::json;

// The first search under the bed yields the knife and sets knifefound to 1; the second returns
// only the dirt line and leaves the strip at one knife, so the find cannot repeat.
TEST(Flat, KnifeUnderTheBedOnce) {
    Session s;
    json d = s.after("click podpostelí");
    std::string found = d["narration"];
    EXPECT_NE(found.find("nůž"), std::string::npos);
    EXPECT_EQ(d["items"], json::array({"knife"}));
    EXPECT_EQ(d["vars"]["knifefound"], 1);
    d = s.after("click podpostelí");
    EXPECT_EQ(d["narration"], "Ať hledáš jak hledáš, nenacházíš nic než chuchvalce špíny.");
    EXPECT_EQ(d["items"], json::array({"knife"}));
}

TEST(Flat, PillowAndItsSlit) {
    Session s;
    EXPECT_EQ(s.after("click polštář")["narration"], "Obyčejnej žlutej polštář. Koupil si ho v bazaru pro teplouše.");
    // The knife must come from under the bed before it can cut the pillow; the money is checked
    // after a wait of 100.
    json d = s.after("click podpostelí\ndrop knife polštář\nwait 100");
    EXPECT_EQ(d["narration"], "Proříznul si svůj oblíbený žlutý polštář a vně našel ukrytých 500Kč");
    // The money is read as text: 900 is a new game's 400 plus the pillow's 500.
    EXPECT_EQ(d["prachy"], "900");
    // Once cut, the pillow is clicked through the slit's own control, polštářp, which has nothing
    // left in it.
    EXPECT_EQ(s.after("click polštářp")["narration"], "Tohle je díra kterou si vyříznul. Už v ní nic není....");
}

TEST(Flat, KeysArePickedUp) {
    Session s;
    json d = s.after("click klíče");
    EXPECT_NE(std::string(d["narration"]).find("klíč"), std::string::npos);
    EXPECT_EQ(d["items"], json::array({"keys"}));
    // Picking up the keys also takes them off the scene.
    EXPECT_FALSE(Session::has(d["visible"], "klíče"));
}

TEST(Flat, TelephoneRepairAndUnplugAnyNumberOfTimes) {
    Session s;
    EXPECT_EQ(s.after("click tydlifun")["narration"],
              "tohle je tvůj telekomunikační přísroj. Ze záhadných důvodů nefunguje.");
    s.run("show kabel");
    // Two rounds show that plugging in and unplugging the cable can each be done again.
    for (int round = 0; round < 2; ++round) {
        json d = s.after("drop kabel tydlifun");
        EXPECT_EQ(d["narration"], "Zpravil jsi telefon.");
        EXPECT_TRUE(Session::has(d["visible"], "tydlifunon"));
        EXPECT_FALSE(Session::has(d["items"], "kabel"));
        // While repaired, the working phone covers the broken one, so a click on tydlifun fails.
        EXPECT_NE(s.failure("click tydlifun").find("tydlifun is covered"), std::string::npos);
        d = s.after("click seberkabel");
        EXPECT_EQ(d["narration"], "Vzal jsi telefonní kabel.");
        EXPECT_FALSE(Session::has(d["visible"], "tydlifunon"));
        EXPECT_TRUE(Session::has(d["items"], "kabel"));
    }
    // Anything but the cable leaves the broken telephone alone.
    json before = s.after("click podpostelí");
    // The knife on the broken phone must leave the narration as the bed's search set it.
    json d = s.after("drop knife tydlifun");
    EXPECT_EQ(d["narration"], before["narration"]);
    EXPECT_FALSE(Session::has(d["visible"], "tydlifunon"));
}

TEST(Flat, DiallingBoxCoversCableAndKeys) {
    Session s;
    // The show line puts the cable straight into play, skipping the steps that would find it.
    json d = s.after("show kabel\ndrop kabel tydlifun\nclick použijtelefon");
    EXPECT_EQ(d["narration"], "Nyní můžeš telefonovat.");
    EXPECT_TRUE(Session::has(d["visible"], "telefonování"));
    EXPECT_NE(s.failure("click seberkabel").find("covered"), std::string::npos);
    EXPECT_NE(s.failure("click klíče").find("covered"), std::string::npos);
    // Leaving and coming back does not close it.
    d = s.after("click odejdiBYT\nclick jdibyt");
    EXPECT_TRUE(Session::has(d["visible"], "telefonování"));
}

TEST(Flat, PapersPrintWhatIsWrittenOnThem) {
    struct Case {
        int number;
        const char* text;
    };
    // Zero and a negative number are included to show the paper prints the stored value exactly as
    // the integer is written.
    for (Case c : {Case{4711, "Na papírku je napsáno telefonní číslo:4711"},
                   Case{7, "Na papírku je napsáno telefonní číslo:7"},
                   Case{0, "Na papírku je napsáno telefonní číslo:0"},
                   Case{-389, "Na papírku je napsáno telefonní číslo:-389"}}) {
        Session s;
        json d = s.after("show číslopapírek\nset hangmannumber " + std::to_string(c.number) + "\nclick číslopapírek");
        EXPECT_EQ(d["narration"], c.text);
    }
    Session s;
    EXPECT_EQ(s.after("show pinpapír\nclick pinpapír")["narration"],
              "S tímto papírkem není třeba manipulovat. Stačí ho mít v inventáři.");
}

TEST(Flat, DiallingBoxClosesOnOkAndKeepsTheText) {
    Session s;
    json d = s.after("show kabel\ndrop kabel tydlifun\nclick použijtelefon\nget číslotelefon");
    EXPECT_TRUE(Session::has(d["visible"], "číslotelefon"));
    // Typing a number and pressing OK closes the box with no connection.
    d = s.after("type číslotelefon 12 34\nclick Command1");
    EXPECT_FALSE(Session::has(d["visible"], "telefonování"));
    EXPECT_EQ(d["narration"], "Nikam jsi se nedovolal.");
    d = s.after("click klíče\nclick použijtelefon");
    EXPECT_TRUE(Session::has(d["items"], "keys")) << "the keys are reachable again";
    // Reopening the box keeps the text that was typed before.
    EXPECT_EQ(s.run("get číslotelefon")[0]["text"], "12 34");
}
