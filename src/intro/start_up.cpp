#include "intro/start_up.h"

#include "core/game.h"

namespace intro {

const char* const StartUp::kSlide1 =
    N_("Tohle jsi ty před rokem. Feťák, co se v tom vezl až po uši. Naštěstí ses z toho nakonec dostal...");
const char* const StartUp::kSlide2 =
    N_("Postavil ses zase na nohy a dokonce tě vzali zpátky do starý práce. Děláš v kanceláři týhle fabriky.");
const char* const StartUp::kSlide3 =
    N_("Tohle jsi ty teď. Ještě včera jsi takhle seděl v křesle a čuměl na bednu, když se najednou ozvala "
    "šílená rána a dveře vyletěly z pantů...");
const char* const StartUp::kSlide4 =
    N_("...do bytu vtrhli nějací chlápci, naštěstí tví kamarádi, a jen tak mezi řečí ti připomněli, že "
    "jejich šéfovi pořád dlužíš 350\u00a0000\u00a0Kč...");
const char* const StartUp::kSlide5 =
    N_("...na znamení přátelství ti uřízli ušní lalůček a ten tlustší ti slíbil, že jestli do zítřka do "
    "večera nebudeš mít prachy, až si pro ně přijdou, zabijou tě jako psa. Pak tě pro jistotu ještě "
    "jednou kopnul do obličeje a odešli. Chvíli jsi koukal na strop a pak ses propadl do tmy...");
const char* const StartUp::kWarning =
    N_("VAROVÁNÍ! Tahle hra není pro přecitlivělé jedince, děti ani feministky. Obsahuje několik "
    "brutálních scén (i když jenom kreslených) a pěknou řádku sprostých slov. Komu se to nelíbí, ať ji "
    "nehraje, hned ji smaže a pak ať maže někam hodně daleko. Každý si musí sám posoudit, jestli je pro "
    "něj tahle hra vhodná. Autor nenese žádnou odpovědnost za případné ztráty rodinných příslušníků, "
    "nervů ani dobrého vkusu. Kliknutím na OK potvrzuješ, že hraješ na vlastní nebezpečí.");

StartUp::StartUp(core::Game& game) : g(game) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&přeskoč, &konec, &pokračovat, &nahrát, &úvod, &intro05, &intro04,
                                                                    &intro03, &Fabrika, &intro01})
        Form1.add(*c);
    úvod.add(text1);
    intro05.add(Label5);
    intro04.add(Label4);
    intro03.add(Label3);
    Fabrika.add(Label2);
    intro01.add(text);
    přeskoč.tooltip = N_("ukončit hru");
    pokračovat.tooltip = N_("vrátit se do rozehrané hry");
    pokračovat.hide();
    nahrát.tooltip = N_("nahrát uloženou hru");
    nahrát.hide();
    konec.tooltip = N_("ukončit hru");
    Form1.icon = "Form1";
    g.desktop.addForm(Form1);

    // Only the pictures advance; a click on a caption lands on the label,
    // which has no handler.
    intro01.onClick = [this] {
        intro01.hide();
        Fabrika.show();
    };
    Fabrika.onClick = [this] {
        Fabrika.hide();
        intro03.show();
    };
    intro03.onClick = [this] {
        intro03.hide();
        intro04.show();
        g.play("introhit.wav");
    };
    intro04.onClick = [this] {
        intro04.hide();
        intro05.show();
    };
    intro05.onClick = [this] {
        intro05.hide();
        úvod.show();
        text1.setCaption(kMorning);
    };

    // Finishing on the text hides the start-up window; finishing beside it
    // leaves the window open behind the game.
    text1.onClick = [this] {
        titleCard();
        if (text1.caption() == kMorning) {
            g.hra2.show();
            Form1.hide();
        }
    };
    úvod.onClick = [this] {
        titleCard();
        if (text1.caption() == kMorning) {
            úvod.hide();
            g.hra2.show();
        }
    };

    // Showing the game window loads it, and a new game starts, only the first time.
    přeskoč.onClick = [this] {
        warn();
        g.hra2.show();
        Form1.hide();
    };
    konec.onClick = [this] { g.desktop.endProgram(); };
}

void StartUp::offerContinue(std::function<void()> resume) {
    pokračovat.onClick = std::move(resume);
    pokračovat.show();
    lineUpOffers();
}

void StartUp::offerLoad(std::function<void()> open) {
    nahrát.onClick = std::move(open);
    nahrát.show();
    lineUpOffers();
}

void StartUp::lineUpOffers() {
    // Each offered button left of the one before: a button's width and a gap.
    constexpr int kStep = 1680;
    int left = přeskoč.rect().left;
    for (forms::Button* offer : {&pokračovat, &nahrát})
        if (offer->visible()) {
            left -= kStep;
            offer->setLeft(left);
        }
}

// Each test reads the caption afresh, so one click moves the card on by
// exactly one state.
void StartUp::titleCard() {
    if (text1.caption() == kTitle) úvod.hide();
    if (text1.caption() == kThisTime) {
        g.play("uvod.wav");
        text1.setCaption(kTitle);
    }
    if (text1.caption() == kPresents) text1.setCaption(kThisTime);
    if (text1.caption() == kMorning) warn();
}

// The warning has only OK; closing it any other way counts as OK.
void StartUp::warn() { g.desktop.messageBox(kWarning); }

}  // namespace intro
