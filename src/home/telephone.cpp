#include "home/telephone.h"

#include <string>

#include "core/game.h"

namespace home {

namespace {
// A number is dialled as its plain decimal text: no leading zeros, no
// spaces, a minus sign once it has gone below zero. Typed text is never
// turned into a number, so "0815" does not reach 815.
bool dials(const std::string& typed, std::int32_t number) { return typed == std::to_string(number); }

constexpr const char* kHangmanCall =
    N_("Vytočil jsi číslo z papírku, co jsi našel v oběšencových útrobách. Ozval se chlap, co mluvil lámanou "
    "češtinou. Řekl jsi mu o oběšenci v lese a o tajemné obálce, co u něj byla. Hrozně se podivil, za obálku "
    "ti slíbil tučnou odměnu a řekl, že na tebe bude čekat před hospodou.");

constexpr const char* kMeaningOfLife =
    N_("Mimozemšťani ti prozradili smysl života: lidský život žádný smysl nemá. Člověk musí hledat pravdu, "
    "zkoumat vesmír a podporovat vědu, jinak zůstane navždy v té svojí louži. Zeptal ses jich, co je po "
    "smrti. Odpověděli, že totéž, co bylo před narozením. A co bylo před narozením? Nic, na co by sis "
    "vzpomněl, takže se nemáš čeho bát. Na Boha ses radši neptal. Pak ti ukázali Zemi z výšky, malou modrou kuličku ve tmě, a řekli, "
    "že všechny tvoje dluhy, hádky a trable se vejdou do jednoho zrnka prachu. Ty prachy pro vymahače už "
    "nikoho nezajímaj, ani tebe ne. Nakonec tě uložili na měkký lehátko, zhasli a popřáli ti sladký sny.");

// Friends who pick up when greeted by the right word.
struct Greeting {
    const char* word;
    const char* reply;
};
constexpr Greeting kGreetings[] = {
    {"ahoj", N_("Ahoj, tady Pepa! Zrovna nemůžu, jsem na pivu. Zavolej zejtra.")},
    {"nazdar", N_("Nazdar, tady Franta. Pořád mi dlužíš stovku, víš to?")},
    {"čau", N_("Čau, tady Jarda! Vyřiď Mařence, že jí to moc slušelo.")},
    {"čus", N_("Čus, tady Lojza. Jestli chceš půjčit, tak nejsem doma.")},
    {"zdar", N_("Zdar, tady Vašek. Kluci ze sklepa tě zdravej!")},
    {"servus", N_("Servus, tady strejda Karel. Už ses konečně oženil?")},
    {"haló", N_("Haló, tady Jarmila, tvoje spolužačka ze základky. Pozdravuj mámu!")},
    {"nazdárek", N_("Nazdárek, tady Božka z trafiky. Nový časopisy už přišly!")},
};
}  // namespace

Telephone::Telephone(core::Game& game) : Place(game) {
    // The field keeps what was typed last: nothing ever clears it.
    číslotelefon.setText("0");
    Command1.tooltip = N_("Volej (bal)");
    Command1.onClick = [this] { Command1_Click(); };
    číslotelefon.onEnter = [this] { Command1_Click(); };  // Return dials, as OK does
}

void Telephone::connect() {
    // What is inside the flat's dialling box.
    auto& box = g.flat.telefonování;
    box.add(Picture1);
    box.add(číslotelefon);
    box.add(Command1);
    box.add(Label1);
    for (forms::Line* line : {&Line2, &Line3, &Line4, &Line5}) box.add(*line);
}

// Every press of OK: the typed text is tried against both numbers and every
// code in turn; the last narration set is the one the player reads.
void Telephone::Command1_Click() {
    auto& s = g.state;
    auto& items = g.items;
    const std::string t = číslotelefon.text();

    g.narrate(N_("Nikam jsi se nedovolal."));
    if (dials(t, s.hangmannumber)) {
        g.narrate(kHangmanCall);
        g.pub.chlappředhospodou.show();
        items.číslopapírek.hide();
        s.hangmannumber = s.hangmannumber - 396;
    }
    if (dials(t, s.secretdoornumber)) {
        g.narrate(N_("Mluvil na tebe neznámý hlas. Dveře jsou otevřeny."));
        g.toilets.dveřesecret.hide();
        s.secretdoornumber = s.secretdoornumber - 256;
    }
    if (t == "mrakodrapovka") {
        items.kartaspecial.show();
        g.narrate(N_("Máš speciální kartu."));
        items.creditcard.hide();
    }
    if (t == "hrnecbezucha") {
        g.endings.prasárna.show();
        g.flat.bytclear.hide();
        g.narrate(N_("!SPECIAL zavzpomínal jsi na chvíle který se udály na tvojí pohovce SPECIAL!"));
    }
    if (t == "zelenypavoukvlak") g.narrate(N_("www.zelenypavouk-band.example"));
    if (t == "kamenolomvrchy") g.narrate(N_("www.kamenolom-rock.example"));
    for (const Greeting& greeting : kGreetings)
        if (t == greeting.word) g.narrate(greeting.reply);
    if (t == "444modrakocicasnih444") {
        g.narrate(N_("Někde ve městě se zjevil šotek. Zkus mu nabídnout něco dobrýho a on ti prozradí tajemství."));
        g.pub.šotek.show();
    }
    if (t == "tyrk") {
        g.endings.outrospecial.show();
        g.flat.bytclear.hide();
        // The long message needs the small type, which stays for the rest of the run.
        g.text.setFontSize(core::Game::kSmallNarrationSize);
        g.narrate(kMeaningOfLife);
    }
    g.flat.telefonování.hide();
}

}  // namespace home
