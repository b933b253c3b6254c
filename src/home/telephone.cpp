#include "home/telephone.h"

#include "core/game.h"

namespace home {

Telephone::Telephone(core::Game& game) : g(game) {
    auto& box = g.flat.telefonování;
    box.add(Picture1);
    box.add(číslotelefon);
    box.add(Command1);
    box.add(Label1);
    for (forms::Line* line : {&Line2, &Line3, &Line4, &Line5}) box.add(*line);
    // The field keeps what was typed last: nothing ever clears it.
    číslotelefon.setText("0");
    Command1.tooltip = "Volej (bal)";

    // Nobody answers yet: the numbers and codes the call can reach are
    // wired in with the people, doors and screens they act on.
    Command1.onClick = [this] {
        g.narrate("Nikam jsi se nedovolal.");
        g.flat.telefonování.hide();
    };
}

}  // namespace home
