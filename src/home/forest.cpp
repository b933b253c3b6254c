#include "home/forest.h"

#include "core/game.h"

namespace home {

Forest::Forest(core::Game& game) : Place(game) {
    // Top of the stacking first: the body on the ground, then the hanging man.
    lesclear.add(oběšeneczem);
    lesclear.add(oběšenec);
    lesclear.add(hromada);
    oběšeneczem.add(oběšenecvyvrhnut);

    auto& s = g.state;
    auto& items = g.items;

    oběšenec.onClick = [this] { g.narrate(N_("Je nehumální šacovat ho když visí....")); };

    oběšenec.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.knife) return;
        g.narrate(N_("Odříznul jsi toho nebožáka, jeho bezvládné tělo plesklo o zem jako šunka."));
        oběšenec.hide();
        oběšeneczem.show();
    };

    // Whether he may be cut open depends on the envelope being in the strip,
    // not on the search: once the envelope is sold, the knife is refused again.
    oběšeneczem.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        if (&dropped != &items.knife) return;
        if (!items.obálka.visible()) g.narrate(N_("Nejdřív ho prohledej."));
        if (items.obálka.visible()) {
            if (oběšenecvyvrhnut.visible()) g.narrate(N_("Už jsi ho vyvrhnul."));
            if (!oběšenecvyvrhnut.visible()) {
                g.narrate(N_("Vyvrhnul jsi ho."));
                oběšenecvyvrhnut.show();
            }
        }
    };

    // Each search gives its find once, then only says that nothing more is there.
    struct Search {
        forms::Control& spot;
        core::Flag& searched;
        const char* nothingMore;
        const char* found;
        forms::PictureBox& find;
    };
    const Search searches[] = {
        {oběšeneczem, s.hangmansearched, N_("Nic dalšího jsi u něc nenašel."),
         N_("Prošacoval jsi ho a v saku našel zalepenou obálku. Podle občanky to byl Bohumil Kaňka. Už nikam "
         "nespěchá."),
         items.obálka},
        {oběšenecvyvrhnut, s.organssearched, N_("Už jsi v něm nic víc nenašel."),
         N_("V jeho útrobách jsi našel papírek s telefonním číslem."), items.číslopapírek},
        {hromada, s.pilesearched, N_("Nic zajímavého jsi tam už nenašel."),
         N_("Z hromady papírů jsi vyhrabal ten nejzvrhlejší pornočasopis, jakej si umíš představit: babky v "
         "latexu, trpaslíci a něco s kozou. Kdo tohle dělal, je zvíře."),
         items.pornáč},
    };
    for (const Search& x : searches) {
        x.spot.onClick = [this, &searched = x.searched, nothingMore = x.nothingMore, found = x.found,
                          &find = x.find] {
            if (searched == 1) g.narrate(nothingMore);
            if (searched == 0) {
                g.narrate(found);
                find.show();
                searched = 1;
            }
        };
    }
    // The ways in and out come last: beneath every other hotspot of the scene.
    lesclear.add(odejdiles);
}

void Forest::connect() {
    auto& map = g.map;
    map.mapa.add(jdiles);
    core::openDoors(g, {{odejdiles, map.mapa, lesclear}});

    // The way in tells whether the hanged man still hangs.
    g.platform.leadsTo(jdiles, lesclear);
    jdiles.onClick = [this, &map] {
        lesclear.show();
        map.mapa.hide();
        if (oběšenec.visible())
            g.narrate(
                N_("Došel jsi na místo v lese, o kterým ti vykládal somrák. Vzduch je tu vlhkej a zatuchlej, na "
                "větvi se houpe nějakej chlap a u jednoho stromu se válí hromada pornočasopisů."));
        if (!oběšenec.visible()) g.narrate(N_("Stojíš v lese, na zemi tleje mršina."));
    };
}

}  // namespace home
