// The pub: the shelf, the barman alive and dead, the sign, the strange man
// and the goblin.
#include "chain.h"
#include "ignored_drop.h"

using nlohmann::json;

namespace {
// A pub shelf item: the control clicked, the inventory item it yields, its price, and the
// narration when it is bought or, after the barman dies, taken for free.
struct Bottle {
    const char* shelf;
    const char* item;
    int price;
    const char* bought;
    const char* taken;
};
// Prices 100, 50 and 70 add to 220, which is why buying all three out of 350 leaves 130.
const Bottle kBottles[] = {
    {"kuprum", "rum", 100, "Koupil sis rumíček za kilíčko.", "Vzal sis rum"},
    {"kupokena", "okena", 50, "Nakoupil jsi iron, neboli oknočistič. Je dobrý s kolou (kofolou).", "Vzal sis iron"},
    {"kuplíh", "líh", 70, "Koupil sis technický líh (skwostně po něm pálí žáha).", "Vzal sis líh"},
};
}  // namespace

// Entering leaves 350 money with keys and knife; the forest part spends 100 on rum, yet the items
// end as they began because the rum does not stay in the inventory.
TEST(Pub, TheWholeChainFromANewGameThroughThePubToTheForest) {
    Session s;
    json d = s.after(kIntoThePub);
    EXPECT_TRUE(Session::has(d["visible"], "hospodainclear")) << d["narration"];
    EXPECT_EQ(d["money"], 350);
    EXPECT_EQ(d["items"], json::array({"keys", "knife"}));
    d = s.after(kFromThePubToTheForest);
    EXPECT_EQ(d["money"], 250) << "the rum cost a hundred";
    EXPECT_TRUE(Session::has(d["visible"], "lesclear"));
    EXPECT_NE(narration(d).find("somrák"), std::string::npos) << "he hangs there still: " << d["narration"];
    EXPECT_EQ(d["items"], json::array({"keys", "knife"})) << "the bum has the rum";
}

// A boundary test per bottle, each in a fresh session: price minus one is refused, exactly the
// price buys; e.g. rum with money 99 is refused, with 100 leaves 0.
TEST(Pub, ShelfSellsEachBottleAtItsPriceAndNotBelow) {
    for (const Bottle& b : kBottles) {
        Session s;
        s.run(kIntoThePub);
        // One crown short: refused, and nothing else happens.
        json before = s.after("set money " + std::to_string(b.price - 1));
        json d = s.after(std::string("click ") + b.shelf);
        EXPECT_EQ(d["narration"], "Nemáš na to prachy.") << b.shelf;
        EXPECT_EQ(d["money"], b.price - 1) << b.shelf;
        EXPECT_EQ(d["items"], before["items"]) << b.shelf;
        EXPECT_TRUE(Session::has(d["visible"], b.shelf)) << b.shelf;
        // sounds holds only what the after script played, so an empty array shows a refusal makes
        // no sound.
        EXPECT_EQ(d["sounds"], json::array()) << b.shelf;
        // Exactly the price: bought, and the money is gone.
        s.run("set money " + std::to_string(b.price));
        // The wait 100 comes before prachy is read; random play likewise expects prachy to match
        // money only after a wait of 100 or more.
        d = s.after(std::string("click ") + b.shelf + "\nwait 100");
        EXPECT_EQ(d["narration"], b.bought) << b.shelf;
        EXPECT_EQ(d["money"], 0) << b.shelf;
        EXPECT_EQ(d["prachy"], "0") << b.shelf;
        EXPECT_TRUE(Session::has(d["items"], b.item)) << b.shelf;
        EXPECT_FALSE(Session::has(d["visible"], b.shelf)) << b.shelf;
        EXPECT_EQ(d["sounds"], json::array({"buy.wav"})) << b.shelf;
        // The pub never restocks, not even after going out and back in.
        d = s.after("click odejdihospodain\nclick jdiHospodain");
        EXPECT_FALSE(Session::has(d["visible"], b.shelf)) << b.shelf;
    }
}

// No money is set here, so the three purchases come out of the 350 the chain leaves, and sounds
// collects one buy.wav per click in the same script.
TEST(Pub, AllThreeBottlesFromWhatIsLeftAfterTheCigarettes) {
    Session s;
    s.run(std::string(kIntoThePub) + "\ndump");
    json d = s.after("click kuprum\nclick kupokena\nclick kuplíh");
    EXPECT_EQ(d["narration"], "Koupil sis technický líh (skwostně po něm pálí žáha).");
    EXPECT_EQ(d["money"], 350 - 100 - 50 - 70);
    EXPECT_EQ(d["sounds"], json::array({"buy.wav", "buy.wav", "buy.wav"}));
    for (const char* item : {"rum", "okena", "líh"}) EXPECT_TRUE(Session::has(d["items"], item)) << item;
}

// The barman dies before anyone else, which sets witnessescaped to 1 and turns leaving the pub
// into the arrest.
TEST(Pub, KillingTheBarmanBeforeTheRegulars) {
    Session s;
    s.run(kIntoThePub);
    std::string talk = narration(s.after("click barman"));
    EXPECT_NE(talk.find("Kubě"), std::string::npos) << talk;
    // Anything but the knife leaves him be.
    expectDropIgnored(s, "keys", "barman");

    // The knife is used up: it leaves the items and barman is swapped for barmandeath, with
    // stab.wav as the only sound.
    json d = s.after("drop knife barman");
    std::string killing = narration(d);
    EXPECT_NE(killing.find("zad"), std::string::npos) << killing;
    EXPECT_FALSE(Session::has(d["visible"], "barman"));
    EXPECT_TRUE(Session::has(d["visible"], "barmandeath"));
    EXPECT_EQ(d["vars"]["witnessescaped"], 1);
    EXPECT_EQ(d["sounds"], json::array({"stab.wav"}));
    EXPECT_FALSE(Session::has(d["items"], "knife")) << "the knife stays in his back";
    // failure returns the runner's error, which names barman because the hidden control can no
    // longer be clicked.
    EXPECT_NE(s.failure("click barman").find("barman"), std::string::npos) << "he is gone for good";

    EXPECT_EQ(s.after("click barmandeath")["narration"], "Je rozvalenej přes pult s nožem v zádech - idyla.");
    expectDropIgnored(s, "keys", "barmandeath");

    // Leaving goes to chycen, not the pub's front, and the arrest text speaks of a life sentence.
    d = s.after("click odejdihospodain");
    EXPECT_TRUE(Session::has(d["visible"], "chycen"));
    EXPECT_FALSE(Session::has(d["visible"], "hospodaclear"));
    EXPECT_NE(narration(d).find("doživotí"), std::string::npos);
}

// After the kill every shelf click gives the taken line with no sound, and money stays 350 through
// all three bottles.
TEST(Pub, BottlesAreFreeOnceTheBarmanIsDead) {
    Session s;
    s.run(std::string(kIntoThePub) + "\ndrop knife barman\ndump");
    for (const Bottle& b : kBottles) {
        json d = s.after(std::string("click ") + b.shelf);
        EXPECT_EQ(d["narration"], b.taken) << b.shelf;
        EXPECT_EQ(d["money"], 350) << "nothing taken for " << b.shelf;
        EXPECT_TRUE(Session::has(d["items"], b.item)) << b.shelf;
        EXPECT_FALSE(Session::has(d["visible"], b.shelf)) << b.shelf;
        EXPECT_EQ(d["sounds"], json::array()) << b.shelf;
    }
}

// The sign is clicked outside, after walking out of the pub.
TEST(Pub, TheSign) {
    Session s;
    std::string sign = narration(s.after(std::string(kIntoThePub) + "\nclick odejdihospodain\nclick cedule"));
    EXPECT_NE(sign.find("„U Zlatého Mloka“"), std::string::npos) << sign;
}

// The setup cuts open the hanged man in the forest to get obálka, then the aid shows the strange
// man in front of the pub.
TEST(Pub, TheStrangeManBuysTheEnvelope) {
    Session s;
    // The envelope from the hanged man, as a player gets it; the telephone
    // call that summons the man is not part of this game yet.
    s.run(std::string(kIntoThePub) + "\n" + kFromThePubToTheForest +
          "\ndrop knife oběšenec\nclick oběšeneczem\ndrop knife oběšeneczem\nclick oběšenecvyvrhnut"
          "\nclick odejdiles\nclick jdihospoda\nshow chlappředhospodou");
    EXPECT_EQ(s.after("click chlappředhospodou")["narration"], "Vypadá tak nějak podivně...");
    expectDropIgnored(s, "keys", "chlappředhospodou");

    json before = s.dump();
    // The knife is refused without effect: it stays in the items, the man stays, and money is
    // unchanged.
    json d = s.after("drop knife chlappředhospodou");
    EXPECT_EQ(d["narration"], "To není moudré!");
    EXPECT_TRUE(Session::has(d["items"], "knife"));
    EXPECT_TRUE(Session::has(d["visible"], "chlappředhospodou"));
    EXPECT_EQ(d["money"], before["money"]);

    // The envelope sells for 40000 added to the money before it, e.g. 250 would become 40250 with
    // prachy reading 40250, and both the man and obálka disappear.
    d = s.after("drop obálka chlappředhospodou\nwait 100");
    std::string thanks = narration(d);
    EXPECT_NE(thanks.find("40 000"), std::string::npos) << thanks;
    EXPECT_EQ(d["money"], int(before["money"]) + 40000);
    EXPECT_EQ(d["prachy"], std::to_string(int(before["money"]) + 40000));
    EXPECT_FALSE(Session::has(d["visible"], "chlappředhospodou"));
    EXPECT_FALSE(Session::has(d["items"], "obálka"));

    // Back in the forest the body, already opened, must be searched again
    // before the knife is let in: the envelope is what the knife asks for.
    d = s.after("click odejdiHospoda\nclick jdiles\ndrop knife oběšeneczem");
    EXPECT_EQ(d["narration"], "Nejdřív ho prohledej.");
    EXPECT_TRUE(Session::has(d["visible"], "oběšenecvyvrhnut"));
    EXPECT_EQ(s.after("click oběšeneczem")["narration"], "Nic dalšího jsi u něc nenašel.");
}

// Rum is bought alongside the spirit so the test can show the goblin takes líh and leaves rum;
// knife, rum and keys are each ignored.
TEST(Pub, TheGoblinTakesOnlyTheSpirit) {
    Session s;
    s.run(std::string(kIntoThePub) + "\nclick kuprum\nclick kuplíh\nshow šotek");
    EXPECT_EQ(s.after("click šotek")["narration"], "To je šotek!");
    for (const char* other : {"knife", "rum", "keys"}) expectDropIgnored(s, other, "šotek");
    json d = s.after("drop líh šotek");
    std::string speech = narration(d);
    // rfind from position 0 returning 0 means the speech begins with the goblin's name.
    EXPECT_EQ(speech.rfind("Šotek:", 0), 0u) << speech;
    EXPECT_NE(speech.find("pernikovahvezda"), std::string::npos) << speech;
    EXPECT_FALSE(Session::has(d["items"], "líh"));
    EXPECT_TRUE(Session::has(d["visible"], "šotek")) << "the goblin stays";
    EXPECT_TRUE(Session::has(d["items"], "rum"));
}
