/*
 * Sets up the game's end screens and the one joke picture. The two outro pictures lead, click by
 * click, to theend; the special outro goes straight there. A click on theend, on the caught screen
 * or on the dead screen ends the program. The prasárna picture is the exception: a click on it
 * leads back to the flat. The three hint labels sit one on each ending screen and always get the
 * same caption from showHintsTaken.
 */
#include "home/endings.h"

#include <string>

#include "core/game.h"

namespace home {

namespace {
constexpr const char* kCollectorsWaited =
    N_("...Nastal večer. Vymahači už na tebe čekali u tebe v bytě a jeden z nich držel v ruce bouchačku, "
    "připravenej tě oddělat. Jenže když jsi vytáhl prachy, oběma se ksichty roztáhly do úsměvu. Ten "
    "tlustší tě poplácal po rameni, že jsi docela schopnej chlapík a že by pro tebe jejich šéf mohl mít "
    "menší kšeft...");
constexpr const char* kIslandLife =
    N_("...Kšeft přišel a ty ses osvědčil. Vydělal sis slušnej balík, odstěhoval ses na ostrov a koupil "
    "si luxusní vilu. Teď se jen válíš, kouříš doutníky a užíváš si života. Asi po šesti letech "
    "připlul na ostrov i tvůj bejvalej kolega z fabriky, ten, co sedával se ženou v parku, a stali se "
    "z vás kámoši.");
constexpr const char* kOfficialEnding =
    N_("Tohle byl oficiální konec. Stejně jako minulý díl má ale i tahle hra ještě jeden, mnohem "
    "strašidelnější konec. Kdo chce hru dohrát jinak, ať napíše do okénka na telefonní čísla kód "
    "speciální karty: mrakodrapovka");
constexpr const char* kFinalText =
    N_("Tak tohle je opravdu konec. Nebo možná ne... Kdo se dostal až sem, je fakt borec! Napiš autorům na "
    "tym@trovanka.example a dostaneš od nich osobní uznání a čestný místo na nástěnce.");
}  // namespace

Endings::Endings(core::Game& game) : Place(game) {
    // Each hint label is placed inside its own ending picture, so it is shown and hidden together
    // with that screen.
    theend.add(nápovědytheend);
    chycen.add(nápovědychycen);
    mrtev.add(nápovědymrtev);
    // Until a count is given, the labels show the caption for no hints taken.
    showHintsTaken(0);
    Label3.setCaption(kCollectorsWaited);
    Label4.setCaption(kIslandLife);
    outro1.add(Label3);
    outro2.add(Label4);

    // Each step shows the next picture before it hides itself.
    outro1.onClick = [this] {
        outro2.show();
        outro1.hide();
    };
    outro2.onClick = [this] {
        theend.show();
        outro2.hide();
        // The narration changes as theend appears. The same picture closes both the official
        // ending and the special one.
        g.narrate(kOfficialEnding);
    };
    outrospecial.onClick = [this] {
        outrospecial.hide();
        theend.show();
        g.narrate(kFinalText);
    };
    theend.onClick = [this] { g.desktop.endProgram(); };
    // Caught or dead: a click ends the game (the game keeps the strip away
    // from every ending).
    for (forms::PictureBox* screen : {&chycen, &mrtev}) screen->onClick = [this] { g.desktop.endProgram(); };
    prasárna.onClick = [this] {
        // Not an ending: a click goes back to the flat's room picture.
        prasárna.hide();
        g.flat.bytclear.show();
    };
}

void Endings::showHintsTaken(int taken) {
    // Czech counts in three forms: 1 nápověda, 2 to 4 nápovědy, 5 and more nápověd.
    std::string caption = N_("Dohráno bez jediné nápovědy. Tohle se počítá!");
    // The separate ranges choose the form. For example, taken 3 passes only the 2-to-4 test, and
    // taken 7 only the last one. Zero, and anything below it, keeps the first caption.
    if (taken == 1) caption = N_("Vzal sis jednu nápovědu.");
    if (taken >= 2 && taken <= 4) caption = i18n::compose(N_("Vzal sis %s nápovědy."), std::to_string(taken));
    if (taken >= 5) caption = i18n::compose(N_("Vzal sis %s nápověd."), std::to_string(taken));
    for (forms::Label* label : {&nápovědytheend, &nápovědychycen, &nápovědymrtev}) label->setCaption(caption);
}

}  // namespace home
