#include "factory/toilets.h"

#include <string>

#include "core/game.h"

namespace factory {

Toilets::Toilets(core::Game& game) : Place(game) {
    // Pictures in stacking order, top first; the hotspots lie beneath them.
    wcclear.add(zrcadlo);
    wcclear.add(zrcadloclean);
    wcclear.add(kohoutek);
    wcclear.add(výkal);
    wcclear.add(walloffame);

    wc2clear.add(dveře1);
    wc2clear.add(dveřesecret);
    wc2clear.add(dveře2);
    wc2clear.add(dveře3);
    wc2clear.add(edadeath);
    wc2clear.add(hajzl);
    wc2clear.add(edahajzly);
    // The hole and the plates belong to their doors: they go where the door goes.
    dveře1.add(otvor);
    dveřesecret.add(secretdveřeOKNO);
    dveřesecret.add(secretdveřeOKNOclean);

    wireFrontRoom();
    wireCabins();
    wireEda();
    wireSecretDoor();
    // The ways in and out come last: beneath every other hotspot of the scene.
    wcclear.add(odejdiwc);
    wcclear.add(jdiwc2);
    wc2clear.add(odejdiWC2);
}

void Toilets::connect() {
    auto& map = g.map;
    map.mapa.add(jdiwc);
    core::openDoors(g, {
        {jdiwc, wcclear, map.mapa,
         N_("Smrad veřejnejch hajzlů tě málem porazil. Když ses trochu vzpamatoval, uviděl jsi zasviněný "
         "umyvadlo a pisoáry.")},
        {jdiwc2, wc2clear, wcclear, N_("Přišel do zadní částí záchodků. Jsou zde 3 kabinky.")},
        {odejdiwc, map.mapa, wcclear},
        {odejdiWC2, wcclear, wc2clear, N_("Vrátil ses k pissoárům.")},
    });
}

void Toilets::wireFrontRoom() {
    auto& s = g.state;
    auto& items = g.items;

    zrcadlo.onClick = [this] { g.narrate(N_("Pěkně zasviněný zrcadlo")); };
    // The window cleaner stays in the strip: the bottle is far from empty.
    zrcadlo.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.okena) return;
        g.narrate(N_("Smyl jsi špínu ze zrcadla, hle!"));
        zrcadlo.hide();
        zrcadloclean.show();
    };

    // One turn of the tap both tells and does the washing.
    kohoutek.onClick = [this, &s] {
        if (s.shirtdirty == 0)
            g.narrate(N_("když otočíš kohoutkem, začne vytékat chcánkově zabarvená voda... dalo by s ní umejt"));
        if (s.shirtdirty == 1) {
            g.narrate(N_("umyl sis triko od somrákových zvratků."));
            s.shirtdirty = 0;
        }
    };

    výkal.onClick = [this] { g.narrate(N_("výkalová frajeřina")); };
    walloffame.onClick = [this] { g.narrate(N_("WALL OF FAME")); };
}

void Toilets::wireCabins() {
    auto& items = g.items;

    dveře1.onClick = [this] { g.narrate(N_("Ty dveře jsou zavřený")); };
    dveře1.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped == &items.keys) g.narrate(N_("Vidíš tu snad někde zámek ?"));
    };

    otvor.onClick = [this] { g.narrate(N_("Podivný otvor")); };
    // Only the special card fits the hole, and it stays inside.
    otvor.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.kartaspecial) return;
        dveře1.hide();
        dveřesecret.show();
        g.narrate(N_("Vložil jsi kartu do otvoru a dveře se jako zázrakem otevřely."));
        g.play("door.wav");
        items.kartaspecial.hide();
    };

    dveře2.onClick = [this] {
        dveře2.hide();
        g.narrate(
            N_("Otevřel jsi dveře a kabinka je prázdná. Vysmívá se ti z ní jen zasviněná mísa a čerstvý hovno, "
            "co tu po sobě někdo nechal."));
        g.play("door.wav");
    };
    hajzl.onClick = [this] {
        g.narrate(N_("Náramně sis ulevil do mísy (ne jako nějaký prase, který se vysere vedle mísy)."));
    };

    dveře3.onClick = [this] {
        dveře3.hide();
        g.narrate(N_("Otevřel jsi dveře. Na hajzlíku sedí nějaký chlapisko. Čte si noviny a ani si tě nevšimnul."));
        g.play("door.wav");
    };
}

void Toilets::wireEda() {
    auto& s = g.state;
    auto& items = g.items;

    edahajzly.onClick = [this] {
        g.narrate(
            N_("Chlápek si otevřených dveří vůbec nevšímá a v klidu si čte dál. Teprve teď poznáváš Edu, "
            "svýho kolegu z fabriky. Na fabrice jsou hajzly zase rozbitý, tak si sem chodí ulevit."));
    };
    // Killing Eda changes nothing else in the game; the knife is kept.
    edahajzly.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.knife) return;
        g.narrate(N_("Zaříznul si ho jak čuně."));
        edadeath.show();
        edahajzly.hide();
        g.play("stab.wav");
    };
    // Every step sees `edasearched` as it was before the search.
    edadeath.onClick = [this, &s, &items] {
        if (s.edasearched == 1) g.narrate(N_("Už u sebe nic nemá."));
        if (s.edasearched == 0) {
            g.narrate(N_("Prohledal jsi ho a našel jsi u něj kreditku."));
            items.creditcard.show();
            s.edasearched = 1;
        }
    };
}

void Toilets::wireSecretDoor() {
    auto& s = g.state;
    auto& items = g.items;

    dveřesecret.onClick = [this] { g.narrate(N_("Dveře nejdou otevřít")); };
    secretdveřeOKNO.onClick = [this] { g.narrate(N_("Tabulka je něčim zaprasená, takže jí nemůžeš přečíst")); };
    secretdveřeOKNO.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.okena) return;
        g.narrate(N_("Pomocí okeny si smyl tu špínu (doma to nezkoušejte)"));
        secretdveřeOKNO.hide();
        secretdveřeOKNOclean.show();
    };
    // The number the telephone answers to, as it stands now.
    secretdveřeOKNOclean.onClick = [this, &s] {
        g.narrate(i18n::compose(
            N_("Na tabulce je napsáno: v případě, že dveře nejdou otevřít manuálně, zavolejte toto číslo %s"),
            std::to_string(s.secretdoornumber)));
    };
}

}  // namespace factory
