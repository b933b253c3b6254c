#pragma once
// The inventory strip at the top of the game window: the scrolling item
// viewport, the help and exit buttons and the money display.
#include <optional>
#include <string>

#include "forms/control.h"
#include "forms/focus.h"
#include "forms/textbox.h"
#include "i18n/i18n.h"

namespace core {

class Game;

struct Strip {
    explicit Strip(Game& game);

    // The row of items scrolls between these Left positions, 10 twips a step.
    // At the end the last place of the row (the number paper, 14400 to 14850)
    // lies wholly left of the right end area, which starts at 9960.
    static constexpr int kRowStart = 240;
    static constexpr int kRowEnd = 9960 - 14850;
    static constexpr int kRowStep = 10;

    static constexpr forms::Font kButtonFont{.size = 8.25, .bold = true};

    // A leather belt with a cardboard tray in it; the tray's row and its two
    // ends are pictures of their own, so that the row's compartments scroll
    // with the things in them.
    forms::PictureBox inventory{"inventory", {0, 0, 12015, 1095},
                                {.picture = "inventory", .visible = false, .background = forms::colors::white}};
    forms::Button help{"help", {10680, 120, 735, 315}, "help", kButtonFont, forms::colors::white};
    forms::Button konec{"konec", {11640, 120, 255, 315}, "X", kButtonFont, forms::colors::white};
    // Opens the pause menu, as Esc does.
    forms::Button nabídka{"nabídka", {10680, 450, 225, 225}, "≡", kButtonFont, forms::colors::white};
    forms::Label Label2{"Label2", {10920, 440, 840, 240},
                        {.caption = N_("prachy"), .font = {.size = 9.75, .bold = true}, .back = forms::colors::white}};
    // Ends a pixel short of the window's right edge (the strip itself is a
    // pixel wider than the window), so that its right border shows.
    forms::TextBox prachy{"prachy", {10680, 720, 1305, 285}, kButtonFont};
    forms::Line Line1{"Line1", {-240, 1080}, {12000, 1080}, {64, 64, 64}};

    forms::PictureBox Picture2{"Picture2", {120, 120, 10455, 855},
                               {.background = forms::colors::white, .border = true}};
    // The two end areas are the tray's ends: moving over them scrolls the
    // row; `right` sits at the left end, `lefts` at the right end.
    forms::PictureBox right{"right", {0, 0, 495, 975}, {.picture = "right", .background = forms::colors::white}};
    forms::PictureBox lefts{"lefts", {9960, 0, 495, 975}, {.picture = "lefts", .background = forms::colors::white}};
    forms::PictureBox inv{"inv", {kRowStart, 0, 15015, 975}, {.picture = "inv", .background = forms::colors::white}};

    // Without a mouse: the keys and pad buttons that reach the strip. Up
    // from the topmost thing of a scene brings the strip up and moves the
    // focus into it, Down leaves it; a page scrolls the row by what the
    // strip shows of it; the Items key shows or leaves it; Help asks for a hint.
    bool key(forms::Key k);
    bool moveFocus(forms::Control* from, forms::Direction d);

    // One press for a hint: the next line for where the player stands, or,
    // on an ending, that the story is over.
    std::string hint();

    bool reachable() const;  // a scene the strip slides in over is shown
    bool contains(const forms::Control* c) const;  // `c` lies in the strip
    // Scrolls the row the least that shows `item` (one of the row's) whole.
    void bringIntoView(const forms::Control& item) { setRow(rowShowing(item.rect())); }

private:
    void showHelp(std::string text);
    void enter(std::optional<forms::Rect> from);  // shows the strip, focuses its nearest
    void leave(std::optional<forms::Rect> from);  // hides it, focuses the nearest beneath
    // Left and Right within the shown strip: along the items held, then its buttons.
    void moveAlong(forms::Control& from, forms::Direction d);
    // Focuses the first of `items` that can be, each scrolled into view first.
    template <class It>
    bool focusFirst(It begin, It end);
    void scrollRowLeft();   // reveals the items further right
    void scrollRowRight();  // reveals the items further left

    // The row is seen whole between the end areas: from viewLeft to
    // viewRight of the viewport.
    int viewLeft() const { return right.rect().width; }
    int viewRight() const { return lefts.rect().left; }
    void setRow(int left);  // within the range, on its steps
    // The row's position nearest to where it is at which `place` (a
    // rectangle in the row) is seen whole.
    int rowShowing(const forms::Rect& place) const;
    void scrollPlaces(int count);  // a place at a time; positive reveals those further right
    void scrollPage(int count);    // what the strip shows of the row at a time
    Game& g;
    bool startOver_ = false;  // the help box's new game, once the box has closed
};

}  // namespace core
