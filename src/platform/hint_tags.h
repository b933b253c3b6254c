#pragma once
// What Tab shows: every thing the player can reach, outlined, with its name
// on a tag at its top left corner.
#include <SDL.h>

#include <string>
#include <vector>

#include "forms/desktop.h"
#include "platform/fonts.h"

namespace platform {

// The names are set in the tool-tip's type.
inline constexpr forms::Font kTagFont{.size = 8.25};

// The things of `form` that the player can reach now: some point of each
// lands on it. Hotspots, and pictures with a pointer of their own.
std::vector<const forms::Control*> reachableThings(const forms::Form& form);

struct HintTag {
    const forms::Control* thing;
    std::string text;  // the thing's name in the language in use
    SDL_Rect box;      // logical pixels; the text sits 3 in and 1 down
};
// The tags of those of `things` that have a name, measured in `fonts` at
// `scale` and laid out within `canvas`.
std::vector<HintTag> hintTags(const std::vector<const forms::Control*>& things, Fonts& fonts, float scale,
                              SDL_Rect canvas);

// Where tags of the given sizes go: each at the top left of its thing, kept
// inside `canvas`, and moved down or up, the least way, off the tags placed
// before it. A tag finds no free place only when the window's whole height
// is taken beside it; it then stays at its thing.
std::vector<SDL_Rect> placeTags(const std::vector<SDL_Rect>& things, const std::vector<SDL_Point>& sizes,
                                SDL_Rect canvas);

}  // namespace platform
