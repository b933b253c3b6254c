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

}  // namespace core
