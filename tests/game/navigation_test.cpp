// Walking the town: the map, every walk-in and exit, and the conditional ways.
#include "session.h"

using nlohmann::json;

namespace {
// Where each map destination leads, and the exit back out of it.
struct Place {
    // The control clicked on the map to walk in; after the click the test expects its scene shown
    // and mapa hidden.
    const char* mapHotspot;
    const char* scene;
    const char* arrival;  // nullptr: only checked to be non-empty
    // The control clicked inside the place to walk out; the test expects it to bring mapa back and
    // hide the scene.
    const char* exit;
};
// EveryPlaceAndBack walks these in order within one session, so every exit must leave the map
// shown or the next entry's click finds no hotspot.
const Place kPlaces[] = {
    {"jdifabrika", "fabrikaclear", "Přišel jsi na chodbu", "odejdifabrika"},
    {"jdihospoda", "hospodaclear", nullptr, "odejdiHospoda"},
    {"jdinemocnice", "nemocniceCLEAR", nullptr, "odejdiNemocnice"},
    {"jdipark", "parkclear", nullptr, "odejdipark"},
    {"jdiwc", "wcclear", nullptr, "odejdiwc"},
    {"jdiles", "lesclear", nullptr, "odejdiles"},
    {"jditrafika", "trafikaclear", nullptr, "odejditrafika"},
    {"jdibyt", "bytclear", "Přišel jsi domů... je tu smrad", "odejdiBYT"},
};
}  // namespace

// A new game needs odejdiBYT to reach the map on form hra2; the forest, pub and tobacconist start
// hidden, which is why other tests reveal them with the show aid first.
TEST(Navigation, MapStartsWithFiveDestinations) {
    Session s;
    json d = s.after("click odejdiBYT");
    EXPECT_EQ(d["form"], "hra2");
    EXPECT_TRUE(Session::has(d["visible"], "mapa"));
    EXPECT_FALSE(Session::has(d["visible"], "bytclear"));
    for (const char* shown : {"jdiwc", "jdifabrika", "jdipark", "jdibyt", "jdinemocnice"})
        EXPECT_TRUE(Session::has(d["visible"], shown)) << shown;
    for (const char* hidden : {"jdiles", "jdihospoda", "jditrafika"})
        EXPECT_FALSE(Session::has(d["visible"], hidden)) << hidden;
}

// One session visits all eight places in turn, so a broken exit makes every later entry fail too.
TEST(Navigation, EveryPlaceAndBack) {
    Session s;
    // The show aid reveals the three destinations the map starts without, so their entries can be
    // clicked.
    s.run("click odejdiBYT\nshow jdiles\nshow jdihospoda\nshow jditrafika");
    for (const Place& p : kPlaces) {
        json in = s.after(std::string("click ") + p.mapHotspot);
        EXPECT_TRUE(Session::has(in["visible"], p.scene)) << p.scene;
        EXPECT_FALSE(Session::has(in["visible"], "mapa")) << p.scene;
        // Entries with nullptr arrival skip the exact text check; every entry must still narrate
        // more than 20 bytes, counted in UTF-8 bytes, not letters.
        if (p.arrival) EXPECT_EQ(in["narration"], p.arrival);
        std::string arrival = in["narration"];
        EXPECT_GT(arrival.size(), 20u) << p.scene;
        json out = s.after(std::string("click ") + p.exit);
        EXPECT_TRUE(Session::has(out["visible"], "mapa")) << p.exit;
        EXPECT_FALSE(Session::has(out["visible"], p.scene)) << p.exit;
        // Walking out writes no narration of its own: the arrival line stays, so the exit's check
        // compares against what was read on entry.
        EXPECT_EQ(out["narration"], arrival) << "going to the map leaves the narration";
    }
}

// Each way starts a fresh session, so doors hidden or hotspots shown by one script cannot carry
// over into the next.
TEST(Navigation, WaysInsidePlaces) {
    struct Way {
        const char* script;  // from the map
        const char* scene;
        const char* narration;
    };
    // The office doors are opened with the aid; the factory's own tests open them by hand.
    const Way ways[] = {
        {"click jdipark\nclick jdipark2", "park2clear", "Přišel jsi k lavičce, na který leží somrák!"},
        {"click jdipark\nclick jdipark2\nclick odejdipark2", "parkclear", "Vrátil ses zpět."},
        {"click jdiwc\nclick jdiwc2", "wc2clear", "Přišel do zadní částí záchodků. Jsou zde 3 kabinky."},
        {"click jdiwc\nclick jdiwc2\nclick odejdiWC2", "wcclear", "Vrátil ses k pissoárům."},
        {"click jdifabrika\nhide dveřety\nclick jditvojepracovna", "tvojepracovnaclear",
         "Vešel jsi do svojí pracovny, je tu cítit zatuchlina."},
        {"click jdifabrika\nhide dveřety\nclick jditvojepracovna\nclick odejdiTvojepracovna", "fabrikaclear",
         "Vrátil ses na chodbu"},
        {"click jdifabrika\nhide dveřeeda\nclick jdiedovapracovna", "Edovapracovnaclear",
         "Vstoupil jsi do Edovy pracovny, voní to tu. Kancelář vypadá udržovaně."},
        {"click jdifabrika\nhide dveřeeda\nclick jdiedovapracovna\nclick odejítEdovapracovna", "fabrikaclear",
         "Vrátil ses na chodbu"},
        {"show jdihospoda\nclick jdihospoda\nclick jdiHospodain", "hospodainclear",
         "Vstoupil jsi do hospody. Je to taková útulná knajpa. Hospodskej je nějakej dredař (buřič)."},
        {"show jdihospoda\nclick jdihospoda\nclick jdiHospodain\nclick odejdihospodain", "hospodaclear",
         "Vyšel jsi před putyku."},
    };
    // Every script is prefixed with odejdiBYT because each way is written from the map, not from
    // the flat.
    for (const Way& w : ways) {
        Session s;
        json d = s.after(std::string("click odejdiBYT\n") + w.script);
        EXPECT_TRUE(Session::has(d["visible"], w.scene)) << w.script;
        EXPECT_EQ(d["narration"], w.narration) << w.script;
        // Counts visible scenes by name: any control containing clear, or mapa; e.g. park2clear
        // still shown beside parkclear would count 2 and fail.
        int scenes = 0;
        for (const auto& name : d["visible"])
            if (std::string(name).find("clear") != std::string::npos || name == "mapa") ++scenes;
        EXPECT_EQ(scenes, 1) << "exactly one place at a time: " << w.script;
    }
}

// The ending at home needs money of at least 350000: 349999 shows bytclear with its usual line,
// while 350000 and 360900 show outro1 instead; the map is hidden in every case.
TEST(Navigation, GoingHomeWithOrWithoutTheMoney) {
    struct Case {
        int money;
        bool ending;
    };
    for (Case c : {Case{349999, false}, Case{350000, true}, Case{360900, true}}) {
        Session s;
        json d = s.after("click odejdiBYT\nset money " + std::to_string(c.money) + "\nclick jdibyt");
        EXPECT_FALSE(Session::has(d["visible"], "mapa"));
        EXPECT_EQ(Session::has(d["visible"], "outro1"), c.ending) << c.money;
        EXPECT_EQ(Session::has(d["visible"], "bytclear"), !c.ending) << c.money;
        if (!c.ending) EXPECT_EQ(d["narration"], "Přišel jsi domů... je tu smrad");
    }
}

// shirtdirty is set only after reaching the pub's front, and clearing it in the same session lets
// the same click through, so a refusal leaves nothing behind that blocks later entry.
TEST(Navigation, PubDoorRefusesADirtyShirt) {
    Session s;
    json d = s.after("click odejdiBYT\nshow jdihospoda\nclick jdihospoda\nset shirtdirty 1\nclick jdiHospodain");
    EXPECT_EQ(d["narration"], "S pozvraceným trikem od tuláka tě nevpustí dovnitř.");
    EXPECT_TRUE(Session::has(d["visible"], "hospodaclear"));
    EXPECT_FALSE(Session::has(d["visible"], "hospodainclear"));
    d = s.after("set shirtdirty 0\nclick jdiHospodain");
    EXPECT_TRUE(Session::has(d["visible"], "hospodainclear"));
}

// A held pack hides kupcigarety and picks a greeting; the shelf comes back only after both
// cigarettesbought 0 and customergone 1 are set before going in again.
TEST(Navigation, TobacconistGreetsAndRestocks) {
    Session s;
    s.run("click odejdiBYT\nshow jditrafika");
    json d = s.after("set cigarettesbought 1\nclick jditrafika");
    EXPECT_FALSE(Session::has(d["visible"], "kupcigarety")) << "the player holds a pack";
    std::string greeting = d["narration"];
    EXPECT_NE(greeting.find("ještě jeden chlap"), std::string::npos);
    d = s.after("click odejditrafika\nset cigarettesbought 0\nset customergone 1\nclick jditrafika");
    EXPECT_TRUE(Session::has(d["visible"], "kupcigarety")) << "back on the shelf";
    EXPECT_EQ(d["narration"], "Vešel jsi do trafiky.");
}

// witnessescaped is set inside the place just before leaving; the exit then goes to chycen instead
// of the map, from both the tobacconist and the pub.
TEST(Navigation, WitnessedKillingEndsInArrestOnLeaving) {
    struct Case {
        const char* way;
        const char* leave;
        const char* place;
        const char* words;  // a bit of the arrest text
    };
    const Case cases[] = {
        {"show jditrafika\nclick jditrafika", "odejditrafika", "trafikaclear", "elektrický křeslo"},
        {"show jdihospoda\nclick jdihospoda\nclick jdiHospodain", "odejdihospodain", "hospodainclear", "doživotí"},
    };
    for (const Case& c : cases) {
        Session s;
        json d = s.after(std::string("click odejdiBYT\n") + c.way + "\nset witnessescaped 1\nclick " + c.leave);
        EXPECT_TRUE(Session::has(d["visible"], "chycen")) << c.leave;
        EXPECT_FALSE(Session::has(d["visible"], "mapa")) << "never the map";
        EXPECT_FALSE(Session::has(d["visible"], c.place));
        EXPECT_NE(std::string(d["narration"]).find(c.words), std::string::npos) << d["narration"];
        EXPECT_TRUE(Session::has(d["visible"], "text")) << "the arrest text stays readable";
    }
}

// The forest's arrival line depends on whether oběšenec is shown; hiding it with the aid and
// walking in again gives the line about the carcass.
TEST(Navigation, ForestArrivalFollowsTheHangedMan) {
    Session s;
    json d = s.after("click odejdiBYT\nshow jdiles\nclick jdiles");
    EXPECT_NE(std::string(d["narration"]).find("somrák"), std::string::npos);
    d = s.after("click odejdiles\nhide oběšenec\nclick jdiles");
    EXPECT_EQ(d["narration"], "Stojíš v lese, na zemi tleje mršina.");
}

// A move to y 2 brings the strip down; leaving the flat keeps it down, and only a later move to
// 100 100 over the map reports it up.
TEST(Navigation, MapHidesTheStrip) {
    Session s;
    json d = s.after("move 700 2\nclick odejdiBYT");
    EXPECT_TRUE(d["strip"]) << "leaving leaves the strip as it was";
    d = s.after("move 100 100");
    EXPECT_FALSE(d["strip"]) << "until the pointer moves over the map";
}
