// The town's people: the worker at the building site, the bum and the couple
// in the park, the cash machine, and the errand chain that ties them together.
#include "session.h"

using nlohmann::json;

namespace {
// Reads a json string value as std::string so that find and rfind can be used on narration;
// nlohmann throws type_error if the value is not a string.
std::string str(const json& j) { return j.get<std::string>(); }

// What is shown in the scene, leaving out the strip that a drop brings up.
json scene(const json& dump) {
    // Copies dump["visible"] in order and drops the run from "inventory" through "Line1", both
    // ends included; ["a","inventory","x","Line1","b"] gives ["a","b"], and if "Line1" never
    // follows, everything after "inventory" is dropped.
    json shown = json::array();
    bool inStrip = false;
    for (const auto& name : dump["visible"]) {
        if (name == "inventory") inStrip = true;
        if (!inStrip) shown.push_back(name);
        if (name == "Line1") inStrip = false;
    }
    return shown;
}

// The same rebuke is expected for the knife on the bum, both before and after the acetone makes
// him sick.
const char* const kSpareTheBum = "Nech toho chudáka na pokoji. Tuláky vražděj jenom největší zbabělci.";
}  // namespace

// A new game played by clicks and drops only, from the flat to the pub door.
TEST(Town, ErrandChainFromANewGameToThePubDoor) {
    Session s;
    // The worker's first talk moves hospitalmanstage from its start to 1, and that is what later
    // makes the shop's way appear on the map.
    json d = s.after("click odejdiBYT\nclick jdinemocnice\nclick promluvchlapnemocnice");
    EXPECT_EQ(d["narration"],
              "Chlap: Nazdar mladej! Hele, zrovna máme přestávku... skoč mi pro cíga do trafiky! (říká ti kde je "
              "trafika)");
    EXPECT_EQ(d["vars"]["hospitalmanstage"], 1);

    d = s.after("click odejdiNemocnice");
    EXPECT_TRUE(Session::has(d["visible"], "jditrafika")) << "the worker told the way to the shop";
    EXPECT_FALSE(Session::has(d["visible"], "jdihospoda"));

    // A pack costs 50 from the starting 400, so "prachy" reads "350"; it is compared as a string
    // here, while "money" in the next test is an integer.
    d = s.after("click jditrafika\nclick kupcigarety\nwait 100");
    EXPECT_EQ(d["narration"], "Koupil sis jedny cíga za 50Kč.");
    EXPECT_EQ(d["items"], json::array({"cigarety"}));
    EXPECT_EQ(d["prachy"], "350");
    EXPECT_EQ(d["sounds"], json::array({"buy.wav"}));

    d = s.after("click odejditrafika\nclick jdinemocnice\ndrop cigarety promluvchlapnemocnice");
    // rfind with position 0 returns 0 only when the narration starts with the prefix, so this is a
    // starts-with check.
    EXPECT_EQ(str(d["narration"]).rfind("Chlap:", 0), 0u);
    EXPECT_NE(str(d["narration"]).find("aceton"), std::string::npos);
    EXPECT_EQ(d["items"], json::array({"aceton"}));
    EXPECT_EQ(d["vars"]["hospitalmanstage"], 2);
    // Handing the pack over raises the stage to 2 and sets cigarettesbought back to 0.
    EXPECT_EQ(d["vars"]["cigarettesbought"], 0);
    EXPECT_EQ(s.after("click promluvchlapnemocnice")["narration"], "Chlap: Díky mladej, už nic nepotřebuju");

    d = s.after("click odejdiNemocnice\nclick jdipark\nclick jdipark2\nclick promluvsomrák");
    EXPECT_EQ(d["narration"], "Somrák: Dobrej den pane... almužničku!");
    d = s.after("drop aceton promluvsomrák");
    EXPECT_EQ(str(d["narration"]).rfind("Somrák:", 0), 0u);
    EXPECT_NE(str(d["narration"]).find("hospod"), std::string::npos);
    // Taking the acetone sets shirtdirty and brings up the sick bum, tulákzblitej; the acetone is
    // used up, so nothing is left in hand.
    EXPECT_EQ(d["vars"]["shirtdirty"], 1);
    EXPECT_TRUE(Session::has(d["visible"], "tulákzblitej"));
    EXPECT_EQ(d["items"], json::array());
    EXPECT_EQ(s.after("click tulákzblitej")["narration"], "Somrák: blurp... je mi blbě");

    d = s.after("click odejdipark2\nclick odejdipark");
    EXPECT_TRUE(Session::has(d["visible"], "jdihospoda")) << "the bum showed the pub";
    // The forest is still hidden: it only appears after the rum, as BumAfterTheRumShowsTheForest
    // checks.
    EXPECT_FALSE(Session::has(d["visible"], "jdiles"));
    d = s.after("click jdihospoda\nclick jdiHospodain");
    // The pub door is the end of this chain because the dirty shirt set by the bum blocks entry.
    EXPECT_EQ(d["narration"], "S pozvraceným trikem od tuláka tě nevpustí dovnitř.");
}

TEST(Town, WorkerTakesEveryPackAndTheShopRestocks) {
    Session s;
    s.run("click odejdiBYT\nclick jdinemocnice\nclick promluvchlapnemocnice");
    // At stage 1 a second talk only repeats the question.
    EXPECT_EQ(s.after("click promluvchlapnemocnice")["narration"], "Chlap: Už máš ty cíga, mladej?");
    EXPECT_EQ(s.dump()["vars"]["hospitalmanstage"], 1) << "a second talk changes nothing";
    // The shop sells again and the worker takes both packs, paying acetone each time; money goes
    // 400 to 350 to 300.
    for (int pack = 1; pack <= 2; ++pack) {
        json d = s.after("click odejdiNemocnice\nclick jditrafika");
        EXPECT_TRUE(Session::has(d["visible"], "kupcigarety")) << "pack " << pack;
        d = s.after("click kupcigarety\nclick odejditrafika\nclick jdinemocnice\ndrop cigarety promluvchlapnemocnice");
        EXPECT_EQ(d["items"], json::array({"aceton"})) << "pack " << pack;
        EXPECT_EQ(d["vars"]["hospitalmanstage"], 2);
        EXPECT_EQ(d["money"], 400 - 50 * pack);
        // After the first pack the acetone goes to the bum, and the walk back leaves the player at
        // the hospital, where the second round starts.
        if (pack == 1) s.run("click odejdiNemocnice\nclick jdipark\nclick jdipark2\ndrop aceton promluvsomrák\n"
                             "click odejdipark2\nclick odejdipark\nclick jdinemocnice");
    }
    // With the bum already sick, the second acetone has nowhere to go.
    json before = s.after("click odejdiNemocnice\nclick jdipark\nclick jdipark2");
    // The sick bum accepts nothing, so the narration stays as the park left it and the acetone
    // stays in hand.
    json d = s.after("drop aceton tulákzblitej");
    EXPECT_EQ(d["narration"], before["narration"]);
    EXPECT_EQ(d["items"], json::array({"aceton"}));
    // With the bum sick his talk spot can no longer be clicked, and the failure text says it is
    // covered.
    EXPECT_NE(s.failure("click promluvsomrák").find("covered"), std::string::npos);
}

TEST(Town, KnifeOnTheWorkerEndsTheGame) {
    for (int stage : {0, 1, 2}) {
        Session s;
        // podpostelí yields the knife, and "set" forces the worker's stage, so the killing is
        // checked at every stage of the errand.
        json d = s.after("click podpostelí\nclick odejdiBYT\nclick jdinemocnice\nset hospitalmanstage " +
                         std::to_string(stage) + "\ndrop knife promluvchlapnemocnice");
        EXPECT_TRUE(Session::has(d["visible"], "mrtev")) << stage;
        EXPECT_FALSE(Session::has(d["visible"], "nemocniceCLEAR"));
        EXPECT_TRUE(Session::has(d["visible"], "text")) << "the death text shows under the screen";
        std::string text = d["narration"];
        EXPECT_NE(text.find("sekerou"), std::string::npos) << text;
        EXPECT_NE(text.find("nemocnice"), std::string::npos) << text;
        // Clicking the death screen ends the game: the last output of the run is {"ended": true}.
        EXPECT_EQ(s.run("click mrtev").back(), json({{"ended", true}}));
    }
}

TEST(Town, BumAfterTheRumShowsTheForest) {
    Session s;
    // "show" puts acetone and rum in hand directly, without running the errands that normally
    // yield them.
    s.run("click odejdiBYT\nclick jdipark\nclick jdipark2\nshow aceton\ndrop aceton promluvsomrák\nshow rum");
    json d = s.after("drop rum tulákzblitej");
    EXPECT_EQ(str(d["narration"]).rfind("Somrák:", 0), 0u);
    EXPECT_NE(str(d["narration"]).find("les"), std::string::npos);
    EXPECT_EQ(d["items"], json::array());
    d = s.after("click odejdipark2\nclick odejdipark");
    EXPECT_TRUE(Session::has(d["visible"], "jdiles"));
}

TEST(Town, CashMachine) {
    struct Case {
        const char* card;
        int pindecoded;
        const char* narration;
        int money;
        json items;  // what the player holds afterwards
    };
    // With pindecoded 0 the card is refused and both items stay; with 1 the credit card pays 20000
    // on top of 400, giving 20400, and both items are used up; the special card never fits, so
    // nothing changes.
    const Case cases[] = {
        {"creditcard", 0, "Neznáš Edův pin", 400, json::array({"creditcard", "pinpapír"})},
        {"creditcard", 1, "Hurá, vybral jsi 20.000Kč", 20400, json::array()},
        {"kartaspecial", 1, "Tahle karta do bankomatu nepasuje.", 400, json::array({"kartaspecial", "pinpapír"})},
    };
    for (const Case& c : cases) {
        Session s;
        EXPECT_EQ(s.after("click odejdiBYT\nclick jdipark\nclick bankomat")["narration"], "Obyčejnej bankomat");
        json d = s.after(std::string("show ") + c.card + "\nshow pinpapír\nset pindecoded " +
                         std::to_string(c.pindecoded) + "\ndrop " + c.card + " bankomat");
        EXPECT_EQ(d["narration"], c.narration) << c.card;
        EXPECT_EQ(d["money"], c.money) << c.card;
        EXPECT_EQ(d["items"], c.items) << c.card;
    }
}

TEST(Town, TheKnifeOnlyDrawsARebukeInThePark) {
    struct Case {
        const char* way;
        const char* target;
        const char* narration;
    };
    const Case cases[] = {
        {"", "párek", "Bože ty jsi ale kruťák! Nemůžeš jentak vraždit zamilovaný lidi."},
        {"click jdipark2\n", "promluvsomrák", kSpareTheBum},
        {"click jdipark2\nshow aceton\ndrop aceton promluvsomrák\n", "tulákzblitej", kSpareTheBum},
    };
    for (const Case& c : cases) {
        Session s;
        // Each case adds its own way after the first park screen; an empty way keeps the player
        // beside the couple.
        json before = s.after(std::string("click podpostelí\nclick odejdiBYT\nclick jdipark\n") + c.way);
        json d = s.after(std::string("drop knife ") + c.target);
        EXPECT_EQ(d["narration"], c.narration) << c.target;
        EXPECT_EQ(d["vars"], before["vars"]) << c.target;
        // scene() leaves out the strip that the drop brings up, so only a real change in the scene
        // would fail this check.
        EXPECT_EQ(scene(d), scene(before)) << c.target;
        EXPECT_EQ(d["items"], json::array({"knife"}));
    }
    Session s;
    // Without the knife, clicking the couple only identifies them.
    EXPECT_EQ(s.after("click odejdiBYT\nclick jdipark\nclick párek")["narration"],
              "Toho chlapa poznáváš! Dělá u vás ve fabrice... a tohle je jeho žena. Vypadají šťastně.");
}

// Every person takes only the items named for him; anything else dropped on
// him changes nothing and says nothing.
TEST(Town, UnnamedItemsChangeNothing) {
    struct Case {
        const char* way;  // from the map
        const char* target;
        std::vector<const char*> items;
    };
    // The hospital and park cases start from the map. The shop's way is shown by hand because no
    // worker has told it yet, and the sick-bum case first gives the acetone.
    const Case cases[] = {
        {"click jdinemocnice", "promluvchlapnemocnice", {"keys", "aceton", "rum", "sirky", "creditcard", "pornáč"}},
        {"click jdipark", "bankomat", {"keys", "knife", "cigarety", "okena", "disketa"}},
        {"click jdipark", "párek", {"keys", "cigarety", "pornáč", "rum", "aceton"}},
        {"click jdipark\nclick jdipark2", "promluvsomrák", {"keys", "cigarety", "rum", "líh", "okena", "obálka"}},
        {"click jdipark\nclick jdipark2\nshow aceton\ndrop aceton promluvsomrák", "tulákzblitej",
         {"keys", "cigarety", "líh", "okena", "pornáč"}},
        {"show jditrafika\nclick jditrafika", "prodavač", {"keys", "cigarety", "pornáč", "kabel", "creditcard"}},
        {"show jditrafika\nclick jditrafika", "trafikachlap", {"keys", "časopis", "cigarety", "rum", "sirky"}},
    };
    for (const Case& c : cases) {
        Session s;
        std::string give;
        for (const char* item : c.items) give += std::string("show ") + item + "\n";
        // The baseline is taken after every item is in hand, so each drop must leave all five
        // fields as they were, including not using up an item needed by a later drop.
        json before = s.after("click odejdiBYT\n" + std::string(c.way) + "\n" + give);
        for (const char* item : c.items) {
            json d = s.after(std::string("drop ") + item + " " + c.target);
            EXPECT_EQ(d["narration"], before["narration"]) << item << " on " << c.target;
            EXPECT_EQ(d["vars"], before["vars"]) << item << " on " << c.target;
            EXPECT_EQ(d["items"], before["items"]) << item << " on " << c.target;
            EXPECT_EQ(scene(d), scene(before)) << item << " on " << c.target;
            // A drop that is refused must also play no sound.
            EXPECT_EQ(d["sounds"], json::array()) << item << " on " << c.target;
        }
    }
}
