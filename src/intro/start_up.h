#pragma once
// The start-up window Form1: three title cards, five story slides of how the
// hero got into debt, the last card and the warning, then the game window.
// Every step waits for a click; "přeskoč intro" jumps to the warning, "X" quits.
#include "core/scene.h"
#include "forms/desktop.h"
#include "i18n/i18n.h"

namespace core {
class Game;
}

namespace intro {

class StartUp {
public:
    explicit StartUp(core::Game& game);

    // Offers to continue the saved game: a click runs `resume`.
    void offerContinue(std::function<void()> resume);
    // Offers the list of saved games: a click runs `open`.
    void offerLoad(std::function<void()> open);

    // The window is titled like the game: the desktop's task bar shows it.
    forms::Form Form1{"Form1", 11985, 9000, "Trovanka 2", forms::colors::black};

    // Listed from the top of the stacking order down: the two buttons stay
    // over the cards and the slides.
    forms::Button přeskoč{"přeskoč", {9960, 120, 1575, 255}, N_("přeskoč intro"), kButtonFont, kLightGrey};
    forms::Button konec{"konec", {11640, 120, 255, 255}, "X", kButtonFont, kLightGrey};
    // Shown only when an unfinished game was saved when the program last ended.
    forms::Button pokračovat{"pokračovat", {8280, 120, 1575, 255}, "Pokračovat", kButtonFont, kLightGrey};
    // Shown only when a slot holds a saved game, left of Pokračovat or in its place.
    forms::Button nahrát{"nahrát", {8280, 120, 1575, 255}, N_("Nahrát"), kButtonFont, kLightGrey};
    // The title card; larger than the window, so any click beside the text is its own.
    // The game's logo above the card's words, the town's skyline below them.
    forms::PictureBox úvod{"úvod", {0, 0, 15375, 11535}, {.picture = "úvod", .background = forms::colors::black}};
    forms::Label text1{"text1", {3360, 3720, 5895, 1575},
                       {.caption = N_("Zorvan Pelk opět uwádí hru..."),
                        .font = {.size = 17.25, .bold = true},
                        .fore = forms::colors::white,
                        .back = forms::colors::black,
                        .align = forms::Align::Center}};
    forms::PictureBox intro05{"intro05", kSlideRect, slide("intro05")};
    forms::Label Label5{"Label5", {480, 7920, 11415, 855}, caption(kSlide5, 9.75)};
    forms::PictureBox intro04{"intro04", kSlideRect, slide("intro04")};
    forms::Label Label4{"Label4", {480, 840, 11535, 615}, caption(kSlide4, 9.75)};
    forms::PictureBox intro03{"intro03", kSlideRect, slide("intro03")};
    forms::Label Label3{"Label3", {480, 7800, 11175, 615}, caption(kSlide3, 9.75)};
    // The factory is 800 × 509 in the top of a taller box; its caption sits below it.
    forms::PictureBox Fabrika{"Fabrika", {0, 0, 12000, 9075},
                              {.picture = "Fabrika", .visible = false, .background = forms::colors::black}};
    // Its caption's larger type takes two lines of its own height.
    forms::Label Label2{"Label2", {840, 7800, 10695, 750}, caption(kSlide2, 12)};
    // Slide 1 is shown from the start, under the card.
    forms::PictureBox intro01{"intro01", kSlideRect, {.picture = "intro01"}};
    forms::Label text{"text", {480, 360, 11175, 375}, caption(kSlide1, 9.75)};

    // The captions of the title card, which are also the sequence's state.
    static constexpr const char* kPresents = N_("Zorvan Pelk opět uwádí hru...");
    static constexpr const char* kThisTime = N_("...tentokrát je to...");
    static constexpr const char* kTitle = N_("...Trovanka 2");
    static constexpr const char* kMorning = N_("...probouzíš se 2. den ráno...");

    static const char* const kSlide1;
    static const char* const kSlide2;
    static const char* const kSlide3;
    static const char* const kSlide4;
    static const char* const kSlide5;
    static const char* const kWarning;

private:
    static constexpr forms::Rect kSlideRect{0, 0, 12000, 9000};
    static constexpr forms::Font kButtonFont{.size = 8.25, .bold = true};
    static constexpr forms::Color kLightGrey{224, 224, 224};
    static forms::PictureProps slide(const char* picture) { return {.picture = picture, .visible = false}; }
    // Every slide's caption has the story's one look, the endings' too.
    static forms::LabelProps caption(const char* text, double points) { return core::storyCaption(text, points); }

    // The step that both the card's text and the card around it run.
    void titleCard();
    void warn();
    void lineUpOffers();  // the offered buttons side by side, left of "přeskoč intro"

    core::Game& g;
};

}  // namespace intro
