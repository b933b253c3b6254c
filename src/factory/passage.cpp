/*
 * Builds the hidden passage: a tunnel picture and a spacecraft picture, each holding its hotspots,
 * with click and drop handlers that only lead forward. The ladder shows the tunnel, the tunnel's
 * hotspot shows the craft, dropping the keys on the keyhole reveals the Earth, and clicking the
 * Earth shows a special ending. connect() hangs the ladder in the toilets' back room, so the way
 * in belongs to another place's picture.
 */
#include "factory/passage.h"

#include "core/game.h"

namespace factory {

Passage::Passage(core::Game& game) : Place(game) {
    tajnáchodba.add(jdiloď);
    loď.add(země);
    loď.add(klíčovádíra);

    auto& items = g.items;

    // The tunnel is shown before the back room holding this ladder is hidden.
    jdiTajnáchodba.onClick = [this] {
        tajnáchodba.show();
        g.toilets.wc2clear.hide();
        g.narrate(
            N_("Sotva jsi slezl po žebříku dolů, pohltil tě vír. Vznášíš se v šíleně rudobílém tunelu, který se "
            "točí jako po deseti panácích. Tohle určitě nepostavili lidi."));
    };

    jdiloď.onClick = [this] {
        loď.show();
        tajnáchodba.hide();
        g.narrate(
            N_("Proletěl jsi tunelem a ocitl ses v malinkatý vesmírný lodi. Kupodivu se tu dá dýchat a funguje tu "
            "i gravitace. Vůbec netušíš, co se stalo. Oknem vidíš matičku Zemi."));
    };

    klíčovádíra.onClick = [this] {
        g.narrate(N_("Podivná krabička na které je jakoby klíčová dírka. Vypadá to jako nějaký mechanismus."));
    };
    // The third key, the one nobody knew, fits; the keys stay in the strip.
    klíčovádíra.onDragDrop = [this, &items](forms::Control& dropped, forms::Point) {
        // The drop is matched by the item's address, so any other item dropped here does nothing.
        if (&dropped != &items.keys) return;
        g.narrate(N_("Otočil jsi v mechanismu 3. klíčem a Země zažehla."));
        země.show();
        klíčovádíra.hide();
    };

    země.onClick = [this] {
        // The ending picture is shown before the craft is hidden.
        g.endings.outrospecial.show();
        loď.hide();
        g.narrate(
            N_("Brzy poté, co jsi poslal Zemi do věčných lovišť, se k tvé minilodi připojila mateřská loď "
            "mimozemšťanů. Vzali tě mezi sebe do své civilizace a vysvětlili ti, jaký je smysl života: >kód<"));
    };
}

void Passage::connect() {
    // The ladder lies in the toilets' back room.
    g.toilets.wc2clear.add(jdiTajnáchodba);
}

}  // namespace factory
