#pragma once
// Every way the game ends, and one joke picture that does not.
#include "core/place.h"
#include "core/scene.h"

namespace home {

struct Endings : core::Place {
    explicit Endings(core::Game& game);

    static constexpr forms::Rect kWholeWindow{0, 0, 12000, 9000};
    static constexpr forms::Font kCaptionFont{.size = 9.75, .bold = true};

    forms::PictureBox outro1{"outro1", kWholeWindow, core::thing("outro1", forms::Pointer::Legs, N_("...DÁL..."), false)};
    // As wide as three lines of the story need inside its margin, the same way off either side.
    forms::Label Label3{"Label3", {840, 7560, 10335, 975}, core::storyCaption("", kCaptionFont.size)};
    forms::PictureBox outro2{"outro2", kWholeWindow, core::thing("outro2", forms::Pointer::Legs, N_("...DÁL..."), false)};
    forms::Label Label4{"Label4", {120, 5280, 7335, 1215}, core::storyCaption("", kCaptionFont.size)};
    forms::PictureBox theend{"theend", {0, 0, 12015, 7695},
                             {.picture = "theend", .pointer = forms::Pointer::Legs, .tooltip = N_("KONEC"),
                              .visible = false, .background = forms::colors::black}};
    forms::PictureBox outrospecial{"outrospecial", core::kSceneRect,
                                   core::thing("outrospecial", forms::Pointer::Legs, N_("KONEC"), false)};
    forms::PictureBox chycen{"chycen", core::kSceneRect, core::thing("chycen", forms::Pointer::Legs, N_("KONEC"), false)};
    forms::PictureBox mrtev{"mrtev", core::kSceneRect, core::thing("mrtev", forms::Pointer::Legs, N_("KONEC"), false)};
    // How many hints the player took, on every screen a game ends with.
    forms::Label nápovědytheend{"nápovědytheend", {600, 7080, 10800, 390}, hintsCaption()};
    forms::Label nápovědychycen{"nápovědychycen", {600, 7080, 10800, 390}, hintsCaption()};
    forms::Label nápovědymrtev{"nápovědymrtev", {600, 7080, 10800, 390}, hintsCaption()};
    void showHintsTaken(int taken);

    forms::PictureBox prasárna{"prasárna", core::kSceneRect, core::thing("prasárna", forms::Pointer::Hand, "", false)};

    std::vector<core::Scene> scenes() override {
        return {core::ending(outro1), core::ending(outro2), core::ending(theend), core::screen(prasárna, N_("Byt")),
                core::ending(chycen), core::ending(mrtev),  core::ending(outrospecial)};
    }

private:
    static forms::LabelProps hintsCaption() {
        return {.font = kCaptionFont, .fore = {255, 255, 128}, .back = forms::colors::black, .align = forms::Align::Center};
    }
};

}  // namespace home
