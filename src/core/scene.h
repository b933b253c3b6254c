#pragma once
// Small helpers for declaring the controls of a place.
#include "forms/control.h"
#include "i18n/i18n.h"

namespace core {

class Game;

// A place's scene container: its 800 × 509 picture, hidden until entered.
inline forms::PictureProps scene(const char* picture) { return {.picture = picture, .visible = false}; }

// A picture hotspot: a person or a thing drawn over the scene.
inline forms::PictureProps thing(const char* picture, forms::Pointer pointer, const char* tooltip,
                                 bool visible = true) {
    return {.picture = picture, .pointer = pointer, .tooltip = tooltip, .visible = visible};
}

// Where every scene lies in the game window: the narration line starts below.
constexpr forms::Rect kSceneRect{0, 0, 12000, 7635};

// The one look of the story's captions, on the intro's slides and on the
// endings: warm paper-white type on a band of the pictures' ink (far above
// 4.5 : 1), kept clear of the band's edges on every side.
inline forms::LabelProps storyCaption(const char* text, double points) {
    return {.caption = text,
            .font = {.size = points, .bold = true},
            .fore = {244, 236, 216},
            .back = forms::Color{28, 23, 20},
            .padding = 5};
}

}  // namespace core
