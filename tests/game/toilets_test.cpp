// The public toilets: the tap, the mirror, the cabins, Eda and the secret
// door, played from a new game as a player would.
#include "ignored_drop.h"

using nlohmann::json;

namespace {
const char* const kToFrontRoom = "click odejdiBYT\nclick jdiwc\n";
const char* const kToBackRoom = "click odejdiBYT\nclick jdiwc\nclick jdiwc2\n";
// The special card comes from the telephone; here it is simply handed over.
const char* const kSecretDoorUncovered = "click odejdiBYT\nclick jdiwc\nclick jdiwc2\nshow kartaspecial\n"
                                         "drop kartaspecial otvor\n";
}  // namespace

TEST(Toilets, WashedShirtLetsThePlayerIntoThePub) {
    Session s;
    // The bum has just vomited on the shirt.
    json d = s.after("click odejdiBYT\nset shirtdirty 1\nshow jdihospoda\nclick jdihospoda\nclick jdiHospodain");
    EXPECT_EQ(d["narration"], "S pozvraceným trikem od tuláka tě nevpustí dovnitř.");
    d = s.after("click odejdiHospoda\nclick jdiwc\nclick kohoutek");
    EXPECT_EQ(d["narration"], "umyl sis triko od somrákových zvratků.");
    EXPECT_EQ(d["vars"]["shirtdirty"], 0) << "one click washes it";
    d = s.after("click kohoutek");
    EXPECT_EQ(d["narration"],
              "když otočíš kohoutkem, začne vytékat chcánkově zabarvená voda... dalo by s ní umejt");
    EXPECT_EQ(d["vars"]["shirtdirty"], 0);
    d = s.after("click odejdiwc\nclick jdihospoda\nclick jdiHospodain");
    EXPECT_TRUE(Session::has(d["visible"], "hospodainclear"));
}

TEST(Toilets, ThingsToLookAt) {
    struct Look {
        const char* script;  // after entering the front or back room
        const char* narration;
    };
    const Look looks[] = {
        {"click kohoutek", "když otočíš kohoutkem, začne vytékat chcánkově zabarvená voda... dalo by s ní umejt"},
        {"click zrcadlo", "Pěkně zasviněný zrcadlo"},
        {"click výkal", "výkalová frajeřina"},
        {"click walloffame", "WALL OF FAME"},
        {"click jdiwc2\nclick dveře1", "Ty dveře jsou zavřený"},
        {"click jdiwc2\nclick otvor", "Podivný otvor"},
    };
    for (const Look& l : looks) {
        Session s;
        json d = s.after(std::string(kToFrontRoom) + l.script);
        EXPECT_EQ(d["narration"], l.narration) << l.script;
        EXPECT_TRUE(d["sounds"].empty()) << l.script;
    }
}

TEST(Toilets, MirrorCleanedWithTheWindowCleaner) {
    Session s;
    s.run(std::string(kToFrontRoom) + "show okena");
    EXPECT_NE(s.failure("click zrcadloclean").find("covered"), std::string::npos);
    json d = s.after("drop okena zrcadlo");
    EXPECT_EQ(d["narration"], "Smyl jsi špínu ze zrcadla, hle!");
    EXPECT_FALSE(Session::has(d["visible"], "zrcadlo"));
    EXPECT_TRUE(Session::has(d["visible"], "zrcadloclean"));
    EXPECT_EQ(d["items"], json::array({"okena"})) << "the bottle is kept";
    // The clean mirror only has its tip: a click changes nothing.
    d = s.after("click zrcadloclean");
    EXPECT_EQ(d["narration"], "Smyl jsi špínu ze zrcadla, hle!");
    EXPECT_EQ(s.run("get zrcadloclean")[0]["tooltip"], "Prohlédnou svoji podobu");
    // Coming back, the mirror stays clean.
    d = s.after("click odejdiwc\nclick jdiwc");
    EXPECT_FALSE(Session::has(d["visible"], "zrcadlo"));
}

TEST(Toilets, CabinsOpenOnAClickAndShowWhatIsBehind) {
    struct Cabin {
        const char* door;
        const char* behind;
        const char* opened;  // nullptr: the empty cabin, told in the game's own words
    };
    const Cabin cabins[] = {
        {"dveře2", "hajzl", nullptr},
        {"dveře3", "edahajzly",
         "Otevřel jsi dveře. Na hajzlíku sedí nějaký chlapisko. Čte si noviny a ani si tě nevšimnul."},
    };
    for (const Cabin& c : cabins) {
        Session s;
        s.run(kToBackRoom);
        EXPECT_NE(s.failure(std::string("click ") + c.behind).find("covered"), std::string::npos) << c.behind;
        json d = s.after(std::string("click ") + c.door);
        if (c.opened) EXPECT_EQ(d["narration"], c.opened);
        EXPECT_GT(narration(d).size(), 60u) << c.door;
        EXPECT_EQ(d["sounds"], json::array({"door.wav"})) << c.door;
        EXPECT_FALSE(Session::has(d["visible"], c.door));
        EXPECT_TRUE(Session::has(d["visible"], c.behind));
        // It stays open after leaving, and what is behind it can be clicked.
        d = s.after(std::string("click odejdiWC2\nclick jdiwc2\nclick ") + c.behind);
        EXPECT_FALSE(Session::has(d["visible"], c.door));
        EXPECT_NE(narration(d).size(), 0u);
    }
    Session s;
    json d = s.after(std::string(kToBackRoom) + "click dveře2\nclick hajzl");
    EXPECT_EQ(d["narration"], "Náramně sis ulevil do mísy (ne jako nějaký prase, který se vysere vedle mísy).");
}

TEST(Toilets, EdaKilledAndSearchedOnce) {
    Session s;
    s.run(std::string("click podpostelí\nclick klíče\n") + kToBackRoom + "click dveře3");
    // He can be looked at again and again while he lives.
    json look = s.after("click edahajzly");
    std::string text = narration(look);
    EXPECT_NE(text.find("Ed"), std::string::npos);
    EXPECT_GT(text.size(), 180u);
    EXPECT_EQ(s.after("click edahajzly")["narration"], text);
    // The keys do nothing to him.
    json d = s.after("drop keys edahajzly");
    EXPECT_EQ(d["narration"], text);
    EXPECT_TRUE(d["sounds"].empty());
    d = s.after("drop knife edahajzly");
    EXPECT_EQ(d["narration"], "Zaříznul si ho jak čuně.");
    EXPECT_EQ(d["sounds"], json::array({"stab.wav"}));
    EXPECT_TRUE(Session::has(d["visible"], "edadeath"));
    EXPECT_FALSE(Session::has(d["visible"], "edahajzly"));
    EXPECT_TRUE(Session::has(d["items"], "knife")) << "the knife is kept";

    d = s.after("click edadeath");
    EXPECT_EQ(d["narration"], "Prohledal jsi ho a našel jsi u něj kreditku.");
    EXPECT_TRUE(Session::has(d["items"], "creditcard"));
    EXPECT_EQ(d["vars"]["edasearched"], 1);
    for (int again = 0; again < 2; ++again) {
        d = s.after("click edadeath");
        EXPECT_EQ(d["narration"], "Už u sebe nic nemá.");
    }
    // Spending the card does not bring a second one.
    d = s.after("hide creditcard\nclick edadeath");
    EXPECT_EQ(d["narration"], "Už u sebe nic nemá.");
    EXPECT_FALSE(Session::has(d["items"], "creditcard"));
    // The knife on the body does nothing more.
    d = s.after("drop knife edadeath");
    EXPECT_EQ(d["narration"], "Už u sebe nic nemá.");
    EXPECT_TRUE(d["sounds"].empty());
}

TEST(Toilets, FirstDoorMocksTheKeysAndTakesOnlyTheSpecialCard) {
    Session s;
    s.run(std::string("click klíče\n") + kToBackRoom);
    json d = s.after("drop keys dveře1");
    EXPECT_EQ(d["narration"], "Vidíš tu snad někde zámek ?");
    EXPECT_TRUE(Session::has(d["visible"], "dveře1"));
    EXPECT_FALSE(Session::has(d["visible"], "dveřesecret"));
    // The plate and the ladder are out of reach behind the closed cabin.
    EXPECT_NE(s.failure("click secretdveřeOKNO").find("secretdveřeOKNO"), std::string::npos);
    EXPECT_NE(s.failure("click jdiTajnáchodba").find("covered"), std::string::npos);

    // The credit card does not fit, nor the special card anywhere but the hole.
    s.run("show creditcard\nclick dveře3");
    expectDropIgnored(s, "creditcard", "otvor");
    expectDropIgnored(s, "keys", "otvor");
    s.run("hide creditcard\nshow kartaspecial");
    for (const char* elsewhere : {"dveře1", "dveře2", "edahajzly"}) expectDropIgnored(s, "kartaspecial", elsewhere);

    d = s.after("drop kartaspecial otvor");
    EXPECT_EQ(d["narration"], "Vložil jsi kartu do otvoru a dveře se jako zázrakem otevřely.");
    EXPECT_EQ(d["sounds"], json::array({"door.wav"}));
    EXPECT_FALSE(Session::has(d["items"], "kartaspecial")) << "the card stays in the hole";
    for (const char* gone : {"dveře1", "otvor", "secretdveřeOKNOclean"})
        EXPECT_FALSE(Session::has(d["visible"], gone)) << gone;
    for (const char* shown : {"dveřesecret", "secretdveřeOKNO"}) EXPECT_TRUE(Session::has(d["visible"], shown)) << shown;
    d = s.after("click dveřesecret");
    EXPECT_EQ(d["narration"], "Dveře nejdou otevřít");
    EXPECT_NE(s.failure("click jdiTajnáchodba").find("covered"), std::string::npos);
}

TEST(Toilets, HoleAndPlateSitOnTheirDoors) {
    // The hole and the plate are placed within their doors: a press at the
    // door's place plus their own reaches them.
    Session s;
    s.run(kToBackRoom);
    EXPECT_EQ(s.after("press 202 420\nrelease 202 420")["narration"], "Podivný otvor");
    s.run("show kartaspecial\ndrop kartaspecial otvor");
    EXPECT_EQ(s.after("press 147 117\nrelease 147 117")["narration"],
              "Tabulka je něčim zaprasená, takže jí nemůžeš přečíst");
    // Hidden with its door, the plate no longer shows, though it is not hidden itself.
    json d = s.after("hide dveřesecret");
    EXPECT_FALSE(Session::has(d["visible"], "secretdveřeOKNO"));
    EXPECT_EQ(s.run("get secretdveřeOKNO")[0]["visible"], true);
}

TEST(Toilets, CleanPlateReadsTheCurrentNumber) {
    Session s;
    s.run(kSecretDoorUncovered);
    json d = s.after("show okena\nclick secretdveřeOKNO");
    EXPECT_EQ(d["narration"], "Tabulka je něčim zaprasená, takže jí nemůžeš přečíst");
    d = s.after("drop okena secretdveřeOKNO");
    EXPECT_EQ(d["narration"], "Pomocí okeny si smyl tu špínu (doma to nezkoušejte)");
    EXPECT_FALSE(Session::has(d["visible"], "secretdveřeOKNO"));
    EXPECT_TRUE(Session::has(d["visible"], "secretdveřeOKNOclean"));
    EXPECT_TRUE(Session::has(d["items"], "okena"));

    const std::string plate = "Na tabulce je napsáno: v případě, že dveře nejdou otevřít manuálně, zavolejte toto číslo ";
    // The number drawn at the start, then whatever the telephone has left of it.
    int drawn = d["vars"]["secretdoornumber"];
    EXPECT_EQ(s.after("click secretdveřeOKNOclean")["narration"], plate + std::to_string(drawn));
    struct Case {
        int number;
        const char* shown;
    };
    for (Case c : {Case{4711, "4711"}, Case{9999, "9999"}, Case{42, "42"}, Case{7, "7"}, Case{0, "0"},
                   Case{-214, "-214"}, Case{-256, "-256"}}) {
        d = s.after("set secretdoornumber " + std::to_string(c.number) + "\nclick secretdveřeOKNOclean");
        EXPECT_EQ(d["narration"], plate + c.shown) << c.number;
    }
}

TEST(Toilets, DoorOpenedBeforeTheCardShowsClosedOnceTheCardIsIn) {
    Session s;
    // The right call made while the cabin is still shut: nothing to see yet.
    json d = s.after(std::string(kToBackRoom) + "hide dveřesecret");
    EXPECT_TRUE(Session::has(d["visible"], "dveře1"));
    d = s.after("show kartaspecial\ndrop kartaspecial otvor");
    EXPECT_TRUE(Session::has(d["visible"], "dveřesecret"));
    EXPECT_NE(s.failure("click jdiTajnáchodba").find("covered"), std::string::npos);
}

TEST(Toilets, UnnamedItemsChangeNothing) {
    // Every drop target of the toilets with an item it does not name.
    struct Drop {
        const char* setup;  // from the front room
        const char* item;
        const char* target;
    };
    const Drop drops[] = {
        {"", "knife", "zrcadlo"},
        {"", "kabel", "zrcadlo"},
        {"", "okena", "kohoutek"},
        {"", "okena", "walloffame"},
        {"click jdiwc2\n", "knife", "dveře1"},
        {"click jdiwc2\n", "okena", "dveře1"},
        {"click jdiwc2\n", "knife", "otvor"},
        {"click jdiwc2\n", "okena", "otvor"},
        {"click jdiwc2\nclick dveře3\n", "okena", "edahajzly"},
        {"click jdiwc2\nclick dveře3\n", "kartaspecial", "edahajzly"},
        {"click jdiwc2\nclick dveře2\n", "knife", "hajzl"},
        {"click jdiwc2\nshow kartaspecial\ndrop kartaspecial otvor\n", "knife", "secretdveřeOKNO"},
        {"click jdiwc2\nshow kartaspecial\ndrop kartaspecial otvor\n", "keys", "secretdveřeOKNO"},
        {"click jdiwc2\nshow kartaspecial\ndrop kartaspecial otvor\n", "okena", "dveřesecret"},
        {"click jdiwc2\nshow kartaspecial\ndrop kartaspecial otvor\nshow okena\n"
         "drop okena secretdveřeOKNO\n",
         "knife", "secretdveřeOKNOclean"},
    };
    for (const Drop& c : drops) {
        Session s;
        s.run(std::string(kToFrontRoom) + c.setup + "show " + c.item);
        expectDropIgnored(s, c.item, c.target);
    }
}
