#include "core/strip.h"

#include "core/game.h"

namespace core {

namespace {
constexpr const char* kHelpText =
    N_("Trovanka 2 se hraje myší, klávesnici potřebuješ jen k vyťukání telefonního čísla.\n\n"
    "Věci sbíráš kliknutím a pak se objeví v inventáři nahoře. Inventář vyjede, když najedeš "
    "myší k hornímu okraji obrazovky.\n\n"
    "Když najedeš myší k levému nebo pravému kraji inventáře, inventář se posune. Pozor: nově "
    "sebraná věc může přistát v části inventáře, která je zrovna odsunutá mimo dohled, takže to "
    "vypadá, jako bys ji vůbec nesebral.\n\n"
    "Věci používáš tak, že je myší přetáhneš na to, na co je chceš použít.\n\n"
    "A ještě něco: tahle hra je náročná spíš na nervy než na ovládání. Co jsi jednou zkusil, "
    "nemusí vždycky fungovat.");
}  // namespace

Strip::Strip(Game& game) : g(game) {
    inventory.add(help);
    inventory.add(konec);
    inventory.add(nabídka);
    inventory.add(prachy);
    inventory.add(Picture2);
    inventory.add(Label2);
    inventory.add(Line1);
    Picture2.add(right);
    Picture2.add(lefts);
    Picture2.add(inv);

    konec.tooltip = N_("konec");
    konec.onClick = [this] { g.desktop.endProgram(); };
    // The help keeps its text; its second button asks for a hint, which
    // takes the text's place.
    help.onClick = [this] {
        g.desktop.messageBox(kHelpText, forms::BoxButton{"nápověda", N_("Nápověda"), [this] {
                                 g.desktop.setMessageBoxText(g.hints.ask());
                             }});
    };
    nabídka.tooltip = "menu (Esc)";
    nabídka.onClick = [this] {
        if (g.openMenu) g.openMenu();
    };

    // Every press, movement and release over an end area moves the row one step.
    for (auto* handler : {&lefts.onMouseDown, &lefts.onMouseMove, &lefts.onMouseUp})
        *handler = [this](const forms::MouseEvent&) { scrollRowLeft(); };
    for (auto* handler : {&right.onMouseDown, &right.onMouseMove, &right.onMouseUp})
        *handler = [this](const forms::MouseEvent&) { scrollRowRight(); };
    // The wheel, wherever the pointer is, while the strip is shown: a notch
    // is one step, as one movement over an end area; positive shows the
    // items further right.
    g.hra2.onMouseWheel = [this](int notches) {
        if (!inventory.shown()) return;
        for (; notches > 0; --notches) scrollRowLeft();
        for (; notches < 0; ++notches) scrollRowRight();
    };
}

void Strip::scrollRowLeft() {
    if (inv.rect().left > kRowEnd) inv.setLeft(inv.rect().left - kRowStep);
}

void Strip::scrollRowRight() {
    if (inv.rect().left < kRowStart) inv.setLeft(inv.rect().left + kRowStep);
}

}  // namespace core
