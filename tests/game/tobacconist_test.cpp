// The tobacconist: the shelf purchase, the two men, the killings and the body.
#include "session.h"

using nlohmann::json;

namespace {
// Into the shop from the map, with the given money.
std::string enterWith(int money) {
    // Leaves the flat, makes the shop's spot on the map visible, walks in, and only then sets the
    // money. The script ends in a newline so callers can append further commands straight after
    // it.
    return "click odejdiBYT\nshow jditrafika\nclick jditrafika\nset money " + std::to_string(money) + "\n";
}

// Reads the tooltip of the first entry that "get" returns, so the named control must exist for the
// lookup to have an entry to read.
std::string tooltip(Session& s, const std::string& name) { return s.run("get " + name)[0]["tooltip"]; }

// The four shelf controls; the killings test walks them to check that each keeps the "buy"
// pointer.
const char* const kShelf[] = {"kupcigarety", "kupsirky", "kupkabel", "kupčasopis"};
}  // namespace

// Each shelf item is tried one crown below its price and at exactly its price. Cigarettes cost 50,
// so 49 is refused and left untouched, while 50 buys them and leaves 0.
TEST(Tobacconist, ShelfPurchaseAtItsBoundaries) {
    struct Case {
        const char* shelf;
        const char* item;
        int money;
        const char* narration;
        int left;
        bool rings;  // buy.wav heard
    };
    // For the matches at 20 Kč: 20 - 10 = 10 left, which reaches the ringing threshold, so only
    // that row expects buy.wav.
    const Case cases[] = {
        {"kupcigarety", "cigarety", 49, "Nemáš na to prachy.", 49, false},
        {"kupcigarety", "cigarety", 50, "Koupil sis jedny cíga za 50Kč.", 0, true},
        {"kupčasopis", "časopis", 119, "Nemáš na to prachy.", 119, false},
        {"kupčasopis", "časopis", 120, "Koupil sis časopis o počítačích za 120Kč.", 0, true},
        {"kupkabel", "kabel", 699, "Nemáš na to prachy.", 699, false},
        {"kupkabel", "kabel", 700, "Koupil sis telefonní kabel za 700Kč.", 0, true},
        // The matches are paid for before the till rings: it rings only when
        // 10 Kč or more are left.
        {"kupsirky", "sirky", 9, "Nemáš na to prachy.", 9, false},
        {"kupsirky", "sirky", 10, "Koupil sis sirky přemrštěnou cenu - 10Kč.", 0, false},
        {"kupsirky", "sirky", 15, "Koupil sis sirky přemrštěnou cenu - 10Kč.", 5, false},
        {"kupsirky", "sirky", 19, "Koupil sis sirky přemrštěnou cenu - 10Kč.", 9, false},
        {"kupsirky", "sirky", 20, "Koupil sis sirky přemrštěnou cenu - 10Kč.", 10, true},
    };
    for (const Case& c : cases) {
        // A fresh session per case, so no purchase or money carries over between rows.
        Session s;
        s.run(enterWith(c.money) + "dump");
        json d = s.after(std::string("click ") + c.shelf);
        // A purchase is inferred from the money changing. This works because every price is above
        // zero: for example, 49 → 49 means refused, and 10 → 0 means bought.
        const bool bought = c.left != c.money;
        EXPECT_EQ(d["narration"], c.narration) << c.shelf << " with " << c.money;
        EXPECT_EQ(d["money"], c.left) << c.shelf << " with " << c.money;
        EXPECT_EQ(Session::has(d["items"], c.item), bought) << c.shelf << " with " << c.money;
        // A bought item leaves the shelf, so its control is no longer visible; a refused one
        // stays.
        EXPECT_EQ(Session::has(d["visible"], c.shelf), !bought) << c.shelf << " with " << c.money;
        EXPECT_EQ(d["sounds"], c.rings ? json::array({"buy.wav"}) : json::array()) << c.shelf << " with " << c.money;
        // The cigarette counter becomes 1 only after a successful cigarette purchase; every other
        // row expects 0.
        EXPECT_EQ(d["vars"]["cigarettesbought"], std::string(c.shelf) == "kupcigarety" && bought ? 1 : 0);
    }
}

// Starting with 400, the first pack leaves 350. The shelf stays empty while the player holds the
// pack, and it refills after the pack is handed over at the hospital. The second pack brings the
// money to 300.
TEST(Tobacconist, CigarettesComeBackAfterTheHandOver) {
    Session s;
    json d = s.after(enterWith(400) + "click kupcigarety\nclick odejditrafika\nclick jditrafika");
    EXPECT_FALSE(Session::has(d["visible"], "kupcigarety")) << "no second pack while the player holds one";
    d = s.after("click odejditrafika\nclick jdinemocnice\ndrop cigarety promluvchlapnemocnice\n"
                "click odejdiNemocnice\nclick jditrafika");
    EXPECT_TRUE(Session::has(d["visible"], "kupcigarety"));
    d = s.after("click kupcigarety");
    EXPECT_EQ(d["money"], 300);
    // The hand-over leaves aceton among the items, and the newly bought pack is listed ahead of
    // it.
    EXPECT_EQ(d["items"], json::array({"cigarety", "aceton"}));
    // Once restocked, the shelf shows its price tooltip again rather than a free-taking one.
    EXPECT_EQ(tooltip(s, "kupcigarety"), "Kup cigarety - 50Kč");
}

TEST(Tobacconist, PeopleAnswerClicks) {
    Session s;
    s.run(enterWith(400));
    EXPECT_EQ(s.after("click prodavač")["narration"], "Prodavač: Co tady okouníte?");
    std::string look = s.after("click trafikachlap")["narration"];
    // Only a fragment of the customer's description is checked, not the whole sentence.
    EXPECT_NE(look.find("tvrd"), std::string::npos) << look;
}

// Who dies first decides whether a witness escapes. If the customer was first sent away with the
// magazine, nobody sees the shopkeeper killed.
TEST(Tobacconist, Killings) {
    struct Case {
        const char* name;
        const char* script;  // in the shop, holding the knife
        const char* narration;
        int witness;
        int customergone;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"shopkeeper before the customer", "drop knife prodavač",
         "Zamordoval jsi prodavače, ale ten chlap stihnul uprchnout", 1, 0, {"prodavačdeath"},
         {"prodavač", "trafikachlap", "trafikachlapdeath"}},
        {"shopkeeper alone", "show pornáč\ndrop pornáč trafikachlap\ndrop knife prodavač",
         "Utnul jsi prodavači tipec. Nikdo to neviděl.", 0, 1, {"prodavačdeath"},
         {"prodavač", "trafikachlap", "trafikachlapdeath"}},
        {"customer before the shopkeeper", "drop knife trafikachlap",
         "Zaříznul si toho chlápka. Svalil se na zem jak pytel brambor. Bohužel prodavač stačil pláchnout.", 1, 0,
         {"trafikachlapdeath"}, {"prodavač", "prodavačdeath", "trafikachlap"}},
    };
    for (const Case& c : cases) {
        Session s;
        // Picks up the knife from under the bed, then buys the matches before the killing. That
        // way the shelf tooltips below are also checked for an item already sold.
        s.run("click podpostelí\n" + enterWith(400) + "click kupsirky\ndump");
        json d = s.after(c.script);
        EXPECT_EQ(d["narration"], c.narration) << c.name;
        EXPECT_EQ(d["vars"]["witnessescaped"], c.witness) << c.name;
        EXPECT_EQ(d["vars"]["customergone"], c.customergone) << c.name;
        EXPECT_EQ(d["sounds"], json::array({"stab.wav"})) << c.name;
        EXPECT_TRUE(Session::has(d["items"], "knife")) << "the knife stays: " << c.name;
        for (const char* name : c.shown) EXPECT_TRUE(Session::has(d["visible"], name)) << c.name << ": " << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Session::has(d["visible"], name)) << c.name << ": " << name;
        // Every shelf item says the goods are free, the sold matches too.
        EXPECT_EQ(tooltip(s, "kupsirky"), "Seber sirky") << c.name;
        EXPECT_EQ(tooltip(s, "kupcigarety"), "Seber cigarety") << c.name;
        EXPECT_EQ(tooltip(s, "kupčasopis"), "Seber časopis") << c.name;
        EXPECT_EQ(tooltip(s, "kupkabel"), "seber kabel") << c.name;
        // The pointer stays "buy" on every shelf, even though the tips now say the goods are free.
        for (const char* shelf : kShelf) EXPECT_EQ(s.run(std::string("get ") + shelf)[0]["pointer"], "buy");
        // The witness, if any, has gone for the police.
        d = s.after("click odejditrafika");
        // After leaving, an escaped witness means the caught screen shows; otherwise the player
        // reaches the map.
        EXPECT_EQ(Session::has(d["visible"], "chycen"), c.witness == 1) << c.name;
        EXPECT_EQ(Session::has(d["visible"], "mapa"), c.witness == 0) << c.name;
    }
}

// Money is set to 0 on entry, so every successful take proves the goods cost nothing. Both
// killings are tried, each in its own session.
TEST(Tobacconist, GoodsAreFreeOnceTheShopkeeperIsGone) {
    struct Case {
        const char* shelf;
        const char* item;
        const char* take;
    };
    const Case cases[] = {
        {"kupcigarety", "cigarety", "Vzal sis cíčka"},
        {"kupčasopis", "časopis", "Vzal sis časopis"},
        {"kupkabel", "kabel", "Vzal sis kabel"},
        {"kupsirky", "sirky", "Vzal sis sirky"},
    };
    for (const char* killing : {"drop knife prodavač", "drop knife trafikachlap"}) {
        Session s;
        s.run("click podpostelí\n" + enterWith(0) + killing + "\ndump");
        for (const Case& c : cases) {
            json d = s.after(std::string("click ") + c.shelf);
            EXPECT_EQ(d["narration"], c.take) << killing;
            EXPECT_TRUE(Session::has(d["items"], c.item)) << c.item;
            EXPECT_FALSE(Session::has(d["visible"], c.shelf)) << c.shelf;
            EXPECT_EQ(d["money"], 0) << "free: " << c.shelf;
            EXPECT_EQ(d["sounds"], json::array()) << c.shelf;
        }
        // Taking the cigarettes for free still sets the cigarette counter to 1, the same as buying
        // them.
        EXPECT_EQ(s.dump()["vars"]["cigarettesbought"], 1);
    }
    // A pack handed over is back on the shelf next time, free and saying so.
    Session s;
    // With no witness (the customer left with the magazine), the pack is taken, handed over at the
    // hospital, and the shop is entered again.
    s.run("click podpostelí\n" + enterWith(0) + "show pornáč\ndrop pornáč trafikachlap\ndrop knife prodavač\n"
          "click kupcigarety\nclick odejditrafika\nclick jdinemocnice\ndrop cigarety promluvchlapnemocnice\n"
          "click odejdiNemocnice\nclick jditrafika");
    EXPECT_EQ(tooltip(s, "kupcigarety"), "Seber cigarety");
    json d = s.after("click kupcigarety");
    EXPECT_EQ(d["narration"], "Vzal sis cíčka");
    EXPECT_TRUE(Session::has(d["items"], "cigarety"));
}

TEST(Tobacconist, CustomerLeavesWithThePornMagazine) {
    Session s;
    json d = s.after(enterWith(400) + "show pornáč\ndrop pornáč trafikachlap");
    // rfind from position 0 checks only that the narration begins with the customer's speaker tag.
    EXPECT_EQ(std::string(d["narration"]).rfind("Chlap:", 0), 0u);
    EXPECT_EQ(d["vars"]["customergone"], 1);
    EXPECT_EQ(d["vars"]["witnessescaped"], 0);
    EXPECT_FALSE(Session::has(d["visible"], "trafikachlap"));
    EXPECT_FALSE(Session::has(d["visible"], "trafikachlapdeath"));
    EXPECT_FALSE(Session::has(d["items"], "pornáč"));
    // The shopkeeper is alive, so the price still applies: 400 - 50 = 350.
    EXPECT_EQ(s.after("click kupcigarety")["money"], 350) << "the shop still sells";
    d = s.after("click odejditrafika\nclick jditrafika");
    // Coming back shows only the plain entry line; the customer does not reappear.
    EXPECT_EQ(d["narration"], "Vešel jsi do trafiky.");
}

// All the steps share one session, so each search sees the money the previous step left. Read
// together, the expectations pay out 300000 whenever the player holds less than 300000. From 400
// the first search gives 300400 and the second gives nothing. At 299999 it pays again, giving
// 599999; at 300000 it pays nothing; from 0 it gives 300000.
TEST(Tobacconist, SearchingTheShopkeepersBody) {
    Session s;
    s.run("click podpostelí\n" + enterWith(400) + "drop knife prodavač");
    struct Step {
        int money;  // set before the search; -1 keeps what the player has
        const char* narration;
        int after;
    };
    const Step steps[] = {
        {-1, "Našel jsi u něj neuvěřitelných 300.000 KČ!", 300400},
        {-1, "Už u sebe nic nemá.", 300400},
        {299999, "Našel jsi u něj neuvěřitelných 300.000 KČ!", 599999},
        {300000, "Už u sebe nic nemá.", 300000},
        {0, "Našel jsi u něj neuvěřitelných 300.000 KČ!", 300000},
    };
    for (const Step& step : steps) {
        // The -1 sentinel adds no set command, so the search runs on the money left by the
        // previous step.
        std::string set = step.money < 0 ? "" : "set money " + std::to_string(step.money) + "\n";
        json d = s.after(set + "click prodavačdeath");
        EXPECT_EQ(d["narration"], step.narration) << step.money;
        EXPECT_EQ(d["money"], step.after) << step.money;
    }
    // The customer's body is searched in a separate session: it yields nothing and leaves the 400
    // untouched.
    Session t;
    t.run("click podpostelí\n" + enterWith(400) + "drop knife trafikachlap");
    json d = t.after("click trafikachlapdeath");
    EXPECT_EQ(d["narration"], "Nic si u toho prasáckýho nýmanda nenašel.");
    EXPECT_EQ(d["money"], 400);
}
