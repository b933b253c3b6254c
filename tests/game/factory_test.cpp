// The factory: the boss in the corridor, the two office doors, and the
// computer puzzle that decodes Eda's PIN. The cigarettes, the magazine and the
// cable come from the tobacconist; these tests hand them over with `show`.
#include <sstream>

#include "session.h"

using nlohmann::json;

namespace {

// Whether the dumped state lists the control as visible.
bool sees(const json& d, const std::string& name) { return Session::has(d["visible"], name); }
// Whether the dumped state lists the item as held.
bool holds(const json& d, const std::string& name) { return Session::has(d["items"], name); }

// From a new game: the keys from the flat, then into the corridor.
const std::string kToCorridor = "click klíče\nclick odejdiBYT\nclick jdifabrika\n";
// Boss gone and both doors open, by a player's gestures.
const std::string kDoorsOpen =
    kToCorridor + "show cigarety\ndrop cigarety šéf\ndrop keys dveřety\nclick dveřeeda\n";
// In the own office, the floppy still on the desk.
const std::string kInOwnOffice = kDoorsOpen + "click jditvojepracovna\n";
// In Eda's office with the floppy in hand and his computer on.
const std::string kAtEdasComputer =
    kInOwnOffice + "click seberdisketu\nclick odejdiTvojepracovna\nclick jdiedovapracovna\nclick turnoneda\n";

// Everything the factory's controls show, besides the strip.
const char* const kFactoryControls[] = {
    "šéf",       "dveřeeda",          "dveřety",    "seberdisketu", "monitorty",     "disketovkaty",
    "turnoffty", "disketovkatyempty", "turnonty",   "modemon",      "monitoreda",    "turnoffeda",
    "disketovkaeda", "modem",         "disketovkaedaempty", "turnoneda", "jditvojepracovna", "jdiedovapracovna"};

// Reduces a dump to the factory's visible controls, the items, the vars and the narration.
// Comparing two of these ignores the strip, the row and anything outside the factory.
json factoryState(const json& d) {
    json shown = json::array();
    for (const char* name : kFactoryControls)
        if (sees(d, name)) shown.push_back(name);
    // The factory's controls are gathered in the fixed order of kFactoryControls, so the same
    // visible set always gives equal arrays.
    return {{"shown", shown}, {"items", d["items"]}, {"vars", d["vars"]}, {"narration", d["narration"]}};
}

// In how many places the one floppy is: the desk, the strip, either drive,
// wherever the player stands. None once it is used up.
int floppies(Session& s) {
    // Counts how many of the four places show the floppy, by the visible flag of each get reply.
    // One floppy must never appear in two places at once.
    int places = 0;
    for (const json& c : s.run("get seberdisketu\nget disketa\nget disketovkaeda\nget disketovkaty"))
        places += c["visible"].get<bool>();
    return places;
}

}  // namespace

TEST(FactoryCorridor, BossShrugsOffTheKnifeAndLeavesForCigarettes) {
    Session s;
    // The boss stands in the corridor at the start, and a click on him only describes him.
    json d = s.after(kToCorridor + "click šéf");
    EXPECT_EQ(d["narration"], "Jentak stojí na chodbě, vypadá podrážděně.");

    // The knife changes nothing for the boss: he stays, the knife stays held, and no sound plays.
    d = s.after("show knife\ndrop knife šéf");
    EXPECT_EQ(d["narration"],
              "Bodnul si ho do břicha, ale ani to necejtil. Tohohle parchanta vodrovnáš jedině bouchačkou.");
    EXPECT_TRUE(sees(d, "šéf"));
    EXPECT_TRUE(holds(d, "knife"));
    EXPECT_TRUE(d["sounds"].empty());

    // A bought pack: the shop marks it sold; giving it away lets the shop restock.
    d = s.after("show cigarety\nset cigarettesbought 1\ndrop cigarety šéf");
    EXPECT_EQ(d["narration"],
              "Šéf: Jsem opravdu potěšen, Zděnku! (jakmile to dořekl, vrazil si cígo do držky a odporoučel se do "
              "kanclu)");
    EXPECT_FALSE(sees(d, "šéf"));
    EXPECT_FALSE(holds(d, "cigarety"));
    EXPECT_TRUE(holds(d, "knife"));
    EXPECT_EQ(d["vars"]["cigarettesbought"], 0);

    // He does not come back.
    d = s.after("click odejdifabrika\nclick jdifabrika");
    EXPECT_TRUE(sees(d, "fabrikaclear"));
    EXPECT_FALSE(sees(d, "šéf"));
}

TEST(FactoryCorridor, EdasDoorWaitsForTheBossToLeave) {
    Session s;
    // While the boss stands there, Eda's door stays closed and plays no sound. The door control
    // covers the way into the office, so clicking the way fails.
    json d = s.after(kToCorridor + "click dveřeeda");
    EXPECT_EQ(d["narration"],
              "Se zámkem od Edovy pracovny by sis poradil, ale stojí tu šéf, takže by z toho byl průser.");
    EXPECT_TRUE(sees(d, "dveřeeda"));
    EXPECT_TRUE(d["sounds"].empty());
    EXPECT_NE(s.failure("click jdiedovapracovna").find("jdiedovapracovna is covered"), std::string::npos);

    // Once the boss has gone, the same click opens the door and plays door.wav.
    d = s.after("show cigarety\ndrop cigarety šéf\nclick dveřeeda");
    EXPECT_EQ(d["narration"], "Hravě si otevřel dveře Edovy pracovny");
    EXPECT_FALSE(sees(d, "dveřeeda"));
    EXPECT_EQ(d["sounds"], json::array({"door.wav"}));

    d = s.after("click jdiedovapracovna");
    EXPECT_TRUE(sees(d, "Edovapracovnaclear"));
    // Back in the corridor, and again from the map: the door stays open.
    d = s.after("click odejítEdovapracovna\nclick odejdifabrika\nclick jdifabrika");
    EXPECT_FALSE(sees(d, "dveřeeda"));
    EXPECT_TRUE(sees(s.after("click jdiedovapracovna"), "Edovapracovnaclear"));
}

TEST(FactoryCorridor, KeysOpenTheOwnDoorWhateverTheBoss) {
    Session s;
    // Without the keys dropped on it, the own door only reports that it is locked and covers the
    // way in.
    json d = s.after(kToCorridor + "click dveřety");
    EXPECT_EQ(d["narration"], "Máš zamčeno.");
    EXPECT_NE(s.failure("click jditvojepracovna").find("jditvojepracovna is covered"), std::string::npos);

    // The keys open the own door even with the boss present, and they stay held.
    d = s.after("drop keys dveřety");
    EXPECT_EQ(d["narration"], "Odemknul sis pracovnu");
    EXPECT_FALSE(sees(d, "dveřety"));
    EXPECT_TRUE(sees(d, "šéf"));
    EXPECT_TRUE(holds(d, "keys"));  // they open the craft's keyhole later
    EXPECT_EQ(d["sounds"], json::array({"door.wav"}));

    d = s.after("click jditvojepracovna");
    EXPECT_TRUE(sees(d, "tvojepracovnaclear"));
    EXPECT_EQ(s.after("click obraz")["narration"], "Toto je obraz tvé drahé matky, je jí asi 207");
    // The own door, like Eda's, stays open after leaving for the map.
    d = s.after("click odejdiTvojepracovna\nclick odejdifabrika\nclick jdifabrika");
    EXPECT_FALSE(sees(d, "dveřety"));
    EXPECT_TRUE(sees(d, "jditvojepracovna"));
}

// Every drop the factory does not name changes nothing and says nothing; the
// door of Eda's office and the own screen take no drops at all.
TEST(Factory, UnnamedDropsChangeNothing) {
    // Each case is a setup script, then one drop of an item on a target that the factory does not
    // name.
    struct Case {
        std::string setup;
        const char* item;
        const char* target;
    };
    // Setup that ends inside Eda's office with the boss gone and both doors open.
    const std::string edas = kDoorsOpen + "click jdiedovapracovna\n";
    const Case cases[] = {
        {kToCorridor, "keys", "dveřeeda"},
        {kToCorridor + "show cigarety\ndrop cigarety šéf\n", "keys", "dveřeeda"},
        {kToCorridor + "show cigarety\n", "cigarety", "dveřeeda"},
        {kToCorridor, "keys", "šéf"},
        {kToCorridor + "show kabel\n", "kabel", "šéf"},
        {kToCorridor + "show knife\n", "knife", "dveřety"},
        {kToCorridor + "show cigarety\n", "cigarety", "dveřety"},
        {kInOwnOffice + "click turnonty\nshow časopis\n", "časopis", "monitorty"},
        {kInOwnOffice + "click turnonty\nclick seberdisketu\n", "disketa", "monitorty"},
        {kInOwnOffice + "click turnonty\nshow kabel\n", "kabel", "disketovkatyempty"},
        {kInOwnOffice, "keys", "disketovkatyempty"},
        {kInOwnOffice + "show knife\n", "knife", "seberdisketu"},
        {edas, "keys", "modem"},
        {edas + "show časopis\n", "časopis", "modem"},
        {edas + "show disketa\n", "disketa", "modem"},
        {edas + "show kabel\ndrop kabel modem\nshow časopis\n", "časopis", "modemon"},
        {edas + "click turnoneda\nshow kabel\n", "kabel", "monitoreda"},
        {edas + "click turnoneda\nshow disketa\n", "disketa", "monitoreda"},
        {edas + "click turnoneda\nshow časopis\n", "časopis", "disketovkaedaempty"},
        {edas + "click turnoneda\n", "keys", "disketovkaedaempty"},
        {edas + "click turnoneda\nshow disketa\ndrop disketa disketovkaedaempty\n", "keys", "disketovkaeda"},
        {edas + "click turnoneda\nshow disketa\n", "disketa", "turnoffeda"},
    };
    // A fresh session per case, so that one case's state cannot leak into another.
    for (const Case& c : cases) {
        Session s;
        json before = s.after(c.setup);
        json d = s.after(std::string("drop ") + c.item + " " + c.target);
        // The drop must leave the factory state exactly as before and play no sound.
        EXPECT_EQ(factoryState(d), factoryState(before)) << c.item << " on " << c.target;
        EXPECT_TRUE(d["sounds"].empty()) << c.item << " on " << c.target;
    }
}

// The two computers switch the same way; only the old one starts silently.
struct Computer {
    const char* name;
    // Script from a new game into the room with the floppy already picked up from the desk.
    std::string enter;  // from a new game to the room, the floppy in hand
    const char* on;
    const char* off;
    const char* screen;
    // For both machines this is the off switch, which shows only while the machine runs.
    const char* lamp;  // what shows the machine is running, besides the screen
    const char* drive;
    // The drive's control while no floppy is in it; the drop target for inserting.
    const char* empty;
    const char* onText;
    const char* offText;
    // Only Eda's machine plays a sound when it starts; the own one starts silently.
    const char* onSound;  // nullptr: none
    const char* insertText;
    const char* ejectText;
};

// The own computer first, then Eda's. Both enter scripts start from kInOwnOffice and take the
// floppy from the desk.
const Computer kComputers[] = {
    {"own", kInOwnOffice + "click seberdisketu\n", "turnonty", "turnoffty", "monitorty", "turnoffty",
     "disketovkaty", "disketovkatyempty", "zapnul jsi počítač... po pěti dnech naběhl", "Mašina je vypnuta", nullptr,
     "Narval jsi disketu do disketovky.", "Vyndal jsi disketu."},
    {"Eda's", kInOwnOffice + "click seberdisketu\nclick odejdiTvojepracovna\nclick jdiedovapracovna\n", "turnoneda",
     "turnoffeda", "monitoreda", "turnoffeda", "disketovkaeda", "disketovkaedaempty", "Zapnul jsi stroj.",
     "Vypnul jsi počítač", "compstart.wav", "Vložil jsi disketu do disketovky.", "Vyjmul jsi disketu."},
};

TEST(FactoryComputers, PowerSwitchesAnyNumberOfTimes) {
    for (const Computer& c : kComputers) {
        Session s;
        json d = s.after(c.enter);
        EXPECT_FALSE(sees(d, c.screen)) << c.name;
        // Two rounds check that switching on again after switching off behaves the same as the
        // first time.
        for (int round = 0; round < 2; ++round) {
            d = s.after(std::string("click ") + c.on);
            EXPECT_EQ(d["narration"], c.onText) << c.name;
            EXPECT_TRUE(sees(d, c.screen) && sees(d, c.lamp)) << c.name;
            EXPECT_FALSE(sees(d, c.on)) << c.name;
            // The expected sounds are exactly the start sound or nothing, so an extra sound on
            // either machine fails.
            EXPECT_EQ(d["sounds"], c.onSound ? json::array({c.onSound}) : json::array()) << c.name;

            // Off with an empty drive: the drive stays as it was.
            d = s.after(std::string("click ") + c.off);
            EXPECT_EQ(d["narration"], c.offText) << c.name;
            EXPECT_FALSE(sees(d, c.screen) || sees(d, c.lamp)) << c.name;
            EXPECT_TRUE(sees(d, c.on) && sees(d, c.empty)) << c.name;
            EXPECT_TRUE(holds(d, "disketa")) << c.name;
            EXPECT_TRUE(d["sounds"].empty()) << c.name;
        }
    }
}

TEST(FactoryComputers, DrivesTakeTheFloppyOnlyWhileRunning) {
    for (const Computer& c : kComputers) {
        Session s;
        s.after(c.enter);
        const std::string insert = std::string("drop disketa ") + c.empty;

        // Before the machine is on, the drive refuses the floppy: the floppy stays held and the
        // drive stays empty.
        json d = s.after(insert);
        EXPECT_EQ(d["narration"], "Nejdřív musíš zapnout počítač.") << c.name;
        EXPECT_TRUE(holds(d, "disketa") && sees(d, c.empty) && !sees(d, c.drive)) << c.name;

        // Switching on and dropping again puts the floppy into the drive: it leaves the items and
        // the empty drive control hides.
        d = s.after(std::string("click ") + c.on + "\n" + insert);
        EXPECT_EQ(d["narration"], c.insertText) << c.name;
        EXPECT_TRUE(sees(d, c.drive)) << c.name;
        EXPECT_FALSE(holds(d, "disketa") || sees(d, c.empty)) << c.name;

        // Ejected by a click on it...
        d = s.after(std::string("click ") + c.drive);
        EXPECT_EQ(d["narration"], c.ejectText) << c.name;
        EXPECT_TRUE(holds(d, "disketa") && sees(d, c.empty) && !sees(d, c.drive)) << c.name;

        // ...or by switching the machine off, which then tells of the switch.
        d = s.after(insert + "\nclick " + c.off);
        EXPECT_EQ(d["narration"], c.offText) << c.name;
        EXPECT_TRUE(holds(d, "disketa") && sees(d, c.empty) && !sees(d, c.drive)) << c.name;
        // After all these moves, the floppy must be in exactly one place.
        EXPECT_EQ(floppies(s), 1) << c.name;
    }
}

TEST(FactoryComputers, EmptyDrivesAndTheFloppyOnTheDesk) {
    Session s;
    // A click on the own empty drive only gives a remark.
    EXPECT_EQ(s.after(kInOwnOffice + "click disketovkatyempty")["narration"], "Tak sem se strká........ehm... disketa");
    json d = s.after("click seberdisketu");
    EXPECT_EQ(d["narration"], "Chopil ses diskety.");
    EXPECT_FALSE(sees(d, "seberdisketu"));
    EXPECT_TRUE(holds(d, "disketa"));
    // Eda's empty drive gives a different remark.
    EXPECT_EQ(s.after("click odejdiTvojepracovna\nclick jdiedovapracovna\nclick disketovkaedaempty")["narration"],
              "obyčejná disketovka");
}

// The cable moves between strip and modem twice, and the second round runs with the computer on to
// show that the power makes no difference.
TEST(FactoryComputers, CableGoesBetweenModemAndStripAnyNumberOfTimes) {
    Session s;
    json d = s.after(kDoorsOpen + "click jdiedovapracovna\nclick modem");
    EXPECT_EQ(d["narration"], "Tak tohle je externí modem - bez kabelu.");
    s.run("show kabel");
    for (int round = 0; round < 2; ++round) {
        // The computer's power does not matter.
        if (round == 1) s.run("click turnoneda");
        d = s.after("drop kabel modem");
        EXPECT_EQ(d["narration"], "Zapojil jsi modem, teď můžeš na internet.");
        EXPECT_TRUE(sees(d, "modemon"));
        EXPECT_FALSE(holds(d, "kabel"));
        // The plugged-in modemon covers the bare modem, so a scripted click on modem fails as
        // covered.
        EXPECT_NE(s.failure("click modem").find("modem is covered"), std::string::npos);

        d = s.after("click modemon");
        EXPECT_EQ(d["narration"], "vzal sis kabel");
        EXPECT_FALSE(sees(d, "modemon"));
        EXPECT_TRUE(holds(d, "kabel"));
    }
}

// The plugged-in modem covers the bare one to its very first pixel column,
// so no click on it can say that the cable is missing.
TEST(FactoryComputers, PluggedModemCoversTheBareOneCompletely) {
    Session s;
    s.run(kDoorsOpen + "click jdiedovapracovna\nshow kabel");
    json modem = s.run("get modem").at(0);
    // The modem's left edge divided by 15 gives its first pixel column; row is the pixel row of
    // its vertical middle.
    int leftPixel = modem["left"].get<int>() / 15;
    int row = (modem["top"].get<int>() + modem["height"].get<int>() / 2) / 15;
    // The first three pixel columns are tried. Each click takes the cable back, so every round
    // plugs it in again first.
    for (int x = leftPixel; x < leftPixel + 3; ++x) {
        ASSERT_TRUE(sees(s.after("drop kabel modem"), "modemon"));
        std::ostringstream at;
        at << x << " " << row;
        json d = s.after("press " + at.str() + "\nrelease " + at.str());
        // Each click must hit modemon and take the cable back, never reach the bare modem's text.
        EXPECT_EQ(d["narration"], "vzal sis kabel") << "pixel column " << x;
    }
}

TEST(FactoryComputers, EdasScreenTellsOneOfFiveThings) {
    const std::string encoded =
        "Eda má na počítači napsanej PIN ke svý kreditce, jenže zakódovanej, samý klikyháky a nesmyslný čísla. "
        "Rozluštit se dá jedině programem, kterej by sis musel stáhnout z internetu.";
    const std::string online = "Teď jsi připojenej na internet, ale nevíš kde to najít.";
    const std::string tooFast =
        "K sakru, bohužel ten program nefunguje. Tenhle počítač je na to moc rychlej - zkus to nahrát na tom svym";
    const std::string copied = "Nahrál jsi to na disketu.";
    const std::string done = "Na tomhle počítači už je všechno vyřízený.";
    struct Case {
        const char* steps;
        std::string reads;
        int stage;
        int downloaded;
    };
    // Each case adds steps before a final click on Eda's screen. Without the magazine the screen
    // reads encoded, or online once the cable is in. The magazine moves the stage to 1. A floppy
    // in the drive, before or after the magazine, copies the program and moves the stage to 2.
    // After that the screen reads done, even with the floppy ejected.
    const Case cases[] = {
        {"", encoded, 0, 0},
        {"drop disketa disketovkaedaempty\n", encoded, 0, 0},
        {"show kabel\ndrop kabel modem\n", online, 0, 0},
        {"show kabel\ndrop kabel modem\ndrop disketa disketovkaedaempty\n", online, 0, 0},
        {"show časopis\ndrop časopis monitoreda\n", tooFast, 1, 0},
        {"show kabel\ndrop kabel modem\nshow časopis\ndrop časopis monitoreda\n", tooFast, 1, 0},
        {"show časopis\ndrop časopis monitoreda\ndrop disketa disketovkaedaempty\n", copied, 2, 1},
        {"drop disketa disketovkaedaempty\nshow časopis\ndrop časopis monitoreda\n", copied, 2, 1},
        {"show časopis\ndrop časopis monitoreda\ndrop disketa disketovkaedaempty\nclick monitoreda\n", done, 2, 1},
        {"show časopis\ndrop časopis monitoreda\ndrop disketa disketovkaedaempty\nclick monitoreda\n"
         "click disketovkaeda\nclick monitoreda\n",
         done, 2, 1},
    };
    for (const Case& c : cases) {
        Session s;
        // Every case starts with Eda's computer on and the floppy in hand, and ends with one click
        // on the screen. reads is the narration of that click.
        json d = s.after(kAtEdasComputer + c.steps + "click monitoreda");
        EXPECT_EQ(d["narration"], c.reads) << c.steps;
        EXPECT_EQ(d["vars"]["edacomputerstage"], c.stage) << c.steps;
        EXPECT_EQ(d["vars"]["programdownloaded"], c.downloaded) << c.steps;
        // Eda's computer never decodes the PIN; pindecoded stays 0 in every case.
        EXPECT_EQ(d["vars"]["pindecoded"], 0) << c.steps;
    }
}

TEST(FactoryComputers, MagazineOnEdasScreenWithOrWithoutTheModem) {
    for (const char* modem : {"", "show kabel\ndrop kabel modem\n"}) {
        Session s;
        // Dropping the magazine on the screen gives the same text and stage 1 with the modem
        // plugged in or not. The magazine is used up and the screen stays shown.
        json d = s.after(kAtEdasComputer + modem + "show časopis\ndrop časopis monitoreda");
        EXPECT_EQ(d["narration"], "Takže si to stáhnul...");
        EXPECT_EQ(d["vars"]["edacomputerstage"], 1);
        EXPECT_FALSE(holds(d, "časopis"));
        EXPECT_TRUE(sees(d, "monitoreda"));
    }
}

TEST(FactoryComputers, OwnScreenEmptyFloppyThenDecoderThenNothing) {
    Session s;
    // Without a floppy in the drive, the running own computer has nothing to do.
    json d = s.after(kInOwnOffice + "click seberdisketu\nclick turnonty\nclick monitorty");
    EXPECT_EQ(d["narration"], "Na tvém počítači není potřeba nic dělat");

    // With the floppy in the drive but no program copied, the screen reports an empty floppy and
    // decodes nothing.
    d = s.after("drop disketa disketovkatyempty\nclick monitorty");
    EXPECT_EQ(d["narration"], "Disketa je prázdná");
    EXPECT_TRUE(sees(d, "disketovkaty"));
    EXPECT_EQ(d["vars"]["pindecoded"], 0);
    EXPECT_FALSE(holds(d, "pinpapír"));

    // The decoder on the floppy (copied in Eda's office in a real game).
    d = s.after("set programdownloaded 1\nclick monitorty");
    EXPECT_EQ(d["narration"], "Rozluštil jsi Edův pin");
    EXPECT_TRUE(holds(d, "pinpapír"));
    EXPECT_EQ(d["vars"]["pindecoded"], 1);
    EXPECT_EQ(floppies(s), 0);
    EXPECT_FALSE(sees(d, "disketovkatyempty"));

    // Used up: the drive is no longer a place to click, even after a restart.
    d = s.after("click monitorty\nclick turnoffty\nclick turnonty\nclick monitorty");
    EXPECT_EQ(d["narration"], "Na tvém počítači není potřeba nic dělat");
    EXPECT_EQ(floppies(s), 0);
    EXPECT_FALSE(sees(d, "disketovkatyempty") || sees(d, "disketovkaty"));
    EXPECT_NE(s.failure("click disketovkatyempty").find("is hidden"), std::string::npos);
}

// The whole factory from a new game, both orders of magazine and floppy and
// both ways of getting the floppy back; the floppy is in one place throughout.
TEST(FactoryComputers, WholePuzzleFromANewGame) {
    // The magazine comes before the floppy, and the floppy is taken back by a click on the drive.
    const char* const magazineFirst[] = {"show časopis", "drop časopis monitoreda", "drop disketa disketovkaedaempty",
                                         "click monitoreda", "click disketovkaeda"};
    // The floppy comes before the magazine, and switching the machine off ejects it.
    const char* const floppyFirst[] = {"drop disketa disketovkaedaempty", "show časopis", "drop časopis monitoreda",
                                       "click monitoreda", "click turnoffeda"};
    // The loop runs over pointers to the two arrays, so std::begin and std::end on *order cover
    // each full sequence.
    for (const auto* order : {&magazineFirst, &floppyFirst}) {
        std::vector<std::string> steps = {
            "click klíče", "click odejdiBYT", "click jdifabrika", "show cigarety", "drop cigarety šéf",
            "drop keys dveřety", "click dveřeeda", "click jditvojepracovna", "click seberdisketu",
            "click odejdiTvojepracovna", "click jdiedovapracovna", "click turnoneda"};
        // The chosen order goes after the common steps that reach Eda's running computer, and then
        // the steps back to the own computer.
        steps.insert(steps.end(), std::begin(*order), std::end(*order));
        for (const char* step : {"click odejítEdovapracovna", "click jditvojepracovna", "click turnonty",
                                 "drop disketa disketovkatyempty", "click monitorty"})
            steps.push_back(step);

        Session s;
        json d;
        for (const std::string& step : steps) {
            d = s.after(step);
            ASSERT_EQ(s.status, 0) << step << ": " << s.err.str();
            // The floppy must be in exactly one place after every step but the last, which uses it
            // up.
            if (step != steps.back()) EXPECT_EQ(floppies(s), 1) << "after " << step;
        }
        EXPECT_EQ(floppies(s), 0);
        EXPECT_EQ(d["narration"], "Rozluštil jsi Edův pin");
        EXPECT_TRUE(holds(d, "pinpapír"));
        EXPECT_EQ(d["vars"]["pindecoded"], 1);
        EXPECT_EQ(d["vars"]["programdownloaded"], 1);
        EXPECT_EQ(d["vars"]["edacomputerstage"], 2);
        // The magazine and the cigarettes are used up along the way, while the keys stay held.
        EXPECT_FALSE(holds(d, "časopis") || holds(d, "cigarety"));
        EXPECT_TRUE(holds(d, "keys"));
    }
}
