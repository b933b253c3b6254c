#include "core/strip.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    "nemusí vždycky fungovat.\n\n"
    "Hraješ něco takového poprvé? V menu (≡ nebo Esc) si v Nastavení můžeš zapnout Pomoc nováčkům.");
// What a hint says once an ending is on the screen.
constexpr const char* kStoryOver =
    N_("Tvůj příběh je u konce a žádná nápověda už na tom nic nezmění. Jestli to chceš rozjet znova, "
    "dej Nová hra.");
// Over a picture that is no place (the memory on the couch), the way back.
constexpr const char* kBackToPlay = N_("Tohle není místo, kde se dá něco dělat. Klikni na obrázek a jsi zpátky.");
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
    help.onClick = [this] { showHelp(kHelpText); };
    prachy.tabStop = false;  // it shows the money; nothing to type there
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
    // brings the next place of the row wholly into view; positive shows the
    // items further right.
    g.hra2.onMouseWheel = [this](int notches) {
        if (inventory.shown()) scrollPlaces(notches);
    };
}

void Strip::showHelp(std::string text) {
    // Its second button asks for the next hint; once the story is over it
    // starts a new game instead, when the box has closed.
    startOver_ = false;
    std::optional<forms::BoxButton> side;
    if (!g.storyOver())
        side.emplace("nápověda", N_("Nápověda"), [this] { g.desktop.setMessageBoxText(hint()); });
    else if (g.newGame)
        side.emplace("nováhra", N_("Nová hra"), [this] {
            startOver_ = true;
            g.desktop.dismissMessageBox();
        });
    if (side) g.desktop.messageBox(std::move(text), std::move(*side));
    else g.desktop.messageBox(std::move(text));
    if (std::exchange(startOver_, false) && g.newGame) g.newGame();
}

std::string Strip::hint() {
    if (g.storyOver()) return kStoryOver;
    std::string line = g.hints.ask();
    return line.empty() ? kBackToPlay : line;
}

bool Strip::reachable() const {
    for (forms::PictureBox* scene : g.walkableScenes())
        if (scene->shown()) return true;
    return false;
}

bool Strip::contains(const forms::Control* c) const { return forms::Control::within(c, inventory); }

void Strip::enter(std::optional<forms::Rect> from) {
    inventory.show();
    // The nearest of the strip above where the focus was, else its first item.
    forms::Control* to = from ? forms::neighbour(g.hra2, from, forms::Direction::Up) : nullptr;
    if (!contains(to)) {
        to = nullptr;
        for (forms::Control* c : forms::focusable(g.hra2))
            if (contains(c) && (!to || (forms::Control::within(c, inv) && !forms::Control::within(to, inv)))) to = c;
    }
    if (to) g.desktop.focusOn(*to);
}

void Strip::leave(std::optional<forms::Rect> from) {
    inventory.hide();
    forms::Control* to = forms::neighbour(g.hra2, from, forms::Direction::Down);
    if (to) g.desktop.focusOn(*to);
}

bool Strip::moveFocus(forms::Control* from, forms::Direction d) {
    if (!reachable()) return false;
    const std::optional<forms::Rect> origin = g.desktop.focusOrigin();
    const bool inStrip = contains(from);
    if (!inventory.shown()) {
        // Up past the topmost thing of the scene.
        if (d != forms::Direction::Up || forms::neighbour(g.hra2, origin, d, from)) return false;
        enter(origin);
        return true;
    }
    if (inStrip && d == forms::Direction::Down) {
        leave(origin);
        return true;
    }
    if (inStrip && (d == forms::Direction::Left || d == forms::Direction::Right)) {
        moveAlong(*from, d);
        return true;
    }
    return false;
}

template <class It>
bool Strip::focusFirst(It begin, It end) {
    for (; begin != end; ++begin) {
        bringIntoView(**begin);
        if (g.desktop.focusOn(**begin)) return true;  // not one the special card covers
    }
    return false;
}

void Strip::moveAlong(forms::Control& from, forms::Direction d) {
    // The items held in the row's order, wherever the row is scrolled, and
    // the buttons at the strip's right end.
    std::vector<forms::Control*> items, buttons;
    for (forms::Control* item : inv.children())
        if (item->visible()) items.push_back(item);
    // Plain std algorithms: the web build's standard library lacks the ranges ones.
    std::stable_sort(items.begin(), items.end(),
                     [](const forms::Control* a, const forms::Control* b) { return a->rect().left < b->rect().left; });
    for (forms::Control* c : forms::focusable(g.hra2))
        if (contains(c) && !forms::Control::within(c, Picture2)) buttons.push_back(c);
    const bool left = d == forms::Direction::Left;
    auto at = std::find(items.begin(), items.end(), &from);
    if (at == items.end()) {
        // From a button to the next, and Left past the first into the row.
        if (forms::Control* to = forms::neighbour(buttons, from.rectOnForm(), d, &from)) g.desktop.focusOn(*to);
        else if (left) focusFirst(items.rbegin(), items.rend());
        return;
    }
    // Along the row; past its last item Right goes on to the buttons, past
    // its first Left stays where it is.
    if (left) {
        focusFirst(std::make_reverse_iterator(at), items.rend());
    } else if (!focusFirst(std::next(at), items.end())) {
        if (forms::Control* to = forms::neighbour(buttons, from.rectOnForm(), d)) g.desktop.focusOn(*to);
    }
}

bool Strip::key(forms::Key k) {
    if (k == forms::Key::Help) {
        // A hint straight away, in the help box with its button for the next one.
        if (!g.desktop.modal() && g.desktop.front() == &g.hra2) showHelp(hint());
        return true;
    }
    if (!reachable()) return false;
    const bool page = k == forms::Key::PageUp || k == forms::Key::PageDown;
    if (k != forms::Key::Items && !page) return false;
    forms::Control* focus = g.desktop.focused();
    if (k == forms::Key::Items && inventory.shown()) {
        leave(focus ? std::optional(focus->rectOnForm()) : std::nullopt);
        return true;
    }
    if (!inventory.shown()) enter(focus ? std::optional(focus->rectOnForm()) : std::nullopt);
    if (page) {
        scrollPage(k == forms::Key::PageDown ? 1 : -1);
        // The focus stays in the strip: on the same item, or the nearest shown.
        if (focus && !g.desktop.focusOn(*focus)) enter(std::nullopt);
    }
    return true;
}

void Strip::scrollRowLeft() {
    if (inv.rect().left > kRowEnd) inv.setLeft(inv.rect().left - kRowStep);
}

void Strip::scrollRowRight() {
    if (inv.rect().left < kRowStart) inv.setLeft(inv.rect().left + kRowStep);
}

namespace {
// The row's positions lie kRowStep apart from its start: the one at or
// beyond `x` in the direction given.
int onStep(int x, bool up) {
    const int below = Strip::kRowStart - x;  // how far under the start
    const int whole = below / Strip::kRowStep, rest = below % Strip::kRowStep;
    int steps = whole;
    if (rest != 0 && (rest > 0) != up) steps += rest > 0 ? 1 : -1;
    return Strip::kRowStart - steps * Strip::kRowStep;
}
}  // namespace

void Strip::setRow(int left) { inv.setLeft(std::clamp(onStep(left, true), kRowEnd, kRowStart)); }

int Strip::rowShowing(const forms::Rect& place) const {
    const int row = inv.rect().left;
    if (row + place.left < viewLeft()) return onStep(viewLeft() - place.left, true);
    if (row + place.left + place.width > viewRight()) return onStep(viewRight() - place.left - place.width, false);
    return row;
}

void Strip::scrollPlaces(int count) {
    std::vector<forms::Rect> places;  // left to right
    for (const forms::Control* item : inv.children()) places.push_back(item->rect());
    std::stable_sort(places.begin(), places.end(),
                     [](const forms::Rect& a, const forms::Rect& b) { return a.left < b.left; });
    auto row = [this] { return inv.rect().left; };
    for (; count > 0; --count) {
        // The first place that reaches beyond the right end area.
        auto next = std::find_if(places.begin(), places.end(), [&](const forms::Rect& p) { return row() + p.left + p.width > viewRight(); });
        if (next != places.end()) setRow(rowShowing(*next));
    }
    for (; count < 0; ++count) {
        // The last that begins before the left one.
        auto next = std::find_if(places.rbegin(), places.rend(), [&](const forms::Rect& p) { return row() + p.left < viewLeft(); });
        if (next != places.rend()) setRow(rowShowing(*next));
    }
}

void Strip::scrollPage(int count) {
    const int page = (viewRight() - viewLeft()) / kRowStep * kRowStep;
    setRow(inv.rect().left - count * page);
}

}  // namespace core
