// The forest: the hanged man's one-way states, the three finds and the heap.
#include "chain.h"
#include "ignored_drop.h"

using nlohmann::json;

namespace {
// From a new game through the pub to the forest, with the knife and the keys.
const std::string kToTheForest = std::string(kIntoThePub) + "\n" + kFromThePubToTheForest;
}  // namespace

TEST(Forest, TheHangedManInTheOrderThePlayerMustKeep) {
    // Each step from the state the previous ones left; `said` is the whole
    // line or, for the texts written around a find, a telling part of it.
    struct Step {
        const char* gesture;
        const char* said;
        bool whole;
        std::vector<const char*> shown;   // these are visible afterwards
        std::vector<const char*> hidden;  // and these are not
        std::vector<const char*> items;   // the strip afterwards
    };
    const std::vector<Step> steps = {
        {"click oběšenec", "Je nehumální šacovat ho když visí....", true, {"oběšenec"}, {"oběšeneczem"},
         {"keys", "knife"}},
        {"drop knife oběšenec", "Odříznul jsi toho nebožáka, jeho bezvládné tělo plesklo o zem jako šunka.", true,
         {"oběšeneczem"}, {"oběšenec", "oběšenecvyvrhnut"}, {"keys", "knife"}},
        {"drop knife oběšeneczem", "Nejdřív ho prohledej.", true, {"oběšeneczem"}, {"oběšenecvyvrhnut"},
         {"keys", "knife"}},
        {"click oběšeneczem", "obálku", false, {"oběšeneczem"}, {"oběšenecvyvrhnut"}, {"keys", "knife", "obálka"}},
        {"click oběšeneczem", "Nic dalšího jsi u něc nenašel.", true, {}, {"oběšenecvyvrhnut"},
         {"keys", "knife", "obálka"}},
        {"drop knife oběšeneczem", "Vyvrhnul jsi ho.", true, {"oběšeneczem", "oběšenecvyvrhnut"}, {},
         {"keys", "knife", "obálka"}},
        {"drop knife oběšeneczem", "Už jsi ho vyvrhnul.", true, {"oběšenecvyvrhnut"}, {},
         {"keys", "knife", "obálka"}},
        {"click oběšenecvyvrhnut", "V jeho útrobách jsi našel papírek s telefonním číslem.", true, {}, {},
         {"keys", "knife", "obálka", "číslopapírek"}},
        {"click oběšenecvyvrhnut", "Už jsi v něm nic víc nenašel.", true, {}, {},
         {"keys", "knife", "obálka", "číslopapírek"}},
        {"click hromada", "pornočasopis", false, {}, {}, {"keys", "knife", "pornáč", "obálka", "číslopapírek"}},
        {"click hromada", "Nic zajímavého jsi tam už nenašel.", true, {}, {},
         {"keys", "knife", "pornáč", "obálka", "číslopapírek"}},
    };
    Session s;
    s.run(kToTheForest + "\ndump");
    for (const Step& step : steps) {
        json d = s.after(step.gesture);
        if (step.whole)
            EXPECT_EQ(d["narration"], step.said) << step.gesture;
        else
            EXPECT_NE(narration(d).find(step.said), std::string::npos) << step.gesture << ": " << d["narration"];
        for (const char* name : step.shown) EXPECT_TRUE(Session::has(d["visible"], name)) << step.gesture << " " << name;
        for (const char* name : step.hidden)
            EXPECT_FALSE(Session::has(d["visible"], name)) << step.gesture << " " << name;
        EXPECT_EQ(d["items"], json(step.items)) << step.gesture;
        EXPECT_EQ(d["sounds"], json::array()) << "the forest is silent: " << step.gesture;
    }
    json d = s.dump();
    EXPECT_EQ(d["vars"]["hangmansearched"], 1);
    EXPECT_EQ(d["vars"]["organssearched"], 1);
    EXPECT_EQ(d["vars"]["pilesearched"], 1);
}

TEST(Forest, FindsAreToldInFull) {
    Session s;
    s.run(kToTheForest);
    std::string papers = narration(s.after("drop knife oběšenec\nclick oběšeneczem"));
    EXPECT_NE(papers.find("obálk"), std::string::npos) << papers;
    EXPECT_NE(papers.find("Bohumil Kaňka"), std::string::npos) << "his papers give his name: " << papers;
    std::string magazine = narration(s.after("click hromada"));
    EXPECT_NE(magazine.find("zvíře"), std::string::npos) << magazine;
    // The papers tell the number that the game drew for this run.
    json d = s.after("drop knife oběšeneczem\nclick oběšenecvyvrhnut\nclick číslopapírek");
    EXPECT_EQ(d["narration"], "Na papírku je napsáno telefonní číslo:" + std::to_string(int(d["vars"]["hangmannumber"])));
}

TEST(Forest, OtherItemsOnTheManChangeNothing) {
    Session s;
    s.run(kToTheForest);
    // Hanging, on the ground and searched, then opened: only the knife does anything,
    // and the opened belly itself takes nothing.
    struct Case {
        const char* setup;
        const char* item;
        const char* target;
    };
    const Case cases[] = {
        {"", "keys", "oběšenec"},
        {"drop knife oběšenec\nclick oběšeneczem", "keys", "oběšeneczem"},
        {"drop knife oběšeneczem", "keys", "oběšeneczem"},
        {"", "knife", "oběšenecvyvrhnut"},
        {"", "obálka", "oběšeneczem"},
    };
    for (const Case& c : cases) {
        s.run(c.setup);
        expectDropIgnored(s, c.item, c.target);
    }
}

TEST(Forest, ComingBackFindsTheBodyWhereItFell) {
    Session s;
    s.run(kToTheForest);
    json d = s.after("drop knife oběšenec\nclick odejdiles\nclick jdiles");
    EXPECT_EQ(d["narration"], "Stojíš v lese, na zemi tleje mršina.");
    EXPECT_TRUE(Session::has(d["visible"], "oběšeneczem"));
    EXPECT_FALSE(Session::has(d["visible"], "oběšenec"));
}
