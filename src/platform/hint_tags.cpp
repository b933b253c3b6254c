/*
 * Finds the things on a form the player can reach and lays name tags beside them. reachableThings
 * probes each candidate's area with the desktop's hit test. hintTags measures each translated name
 * and passes the sizes to placeTags, which places the tags one after another, so each tag avoids
 * only the tags placed before it.
 */
#include "platform/hint_tags.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "i18n/i18n.h"
#include "platform/renderer.h"

namespace platform {

std::vector<const forms::Control*> reachableThings(const forms::Form& form) {
    std::vector<const forms::Control*> things;
    for (const forms::Control* c : form.declared()) {
        bool hotspot = c->kind() == forms::Control::Kind::Hotspot ||
                       (c->kind() == forms::Control::Kind::PictureBox && c->pointer != forms::Pointer::Default);
        if (!hotspot || !c->shown()) continue;
        // Probed every 4 pixels: a thing covered wholly by another is left out.
        forms::Rect r = c->rectOnForm();
        bool reachable = false;
        // The step of 60 is in twips, the unit of the form's rectangles; probing stops at the
        // first point that hits the thing.
        for (int y = r.top; y < r.top + r.height && !reachable; y += 60)
            for (int x = r.left; x < r.left + r.width && !reachable; x += 60)
                reachable = forms::Desktop::hitTest(const_cast<forms::Form&>(form), {x, y}) == c;
        if (reachable) things.push_back(c);
    }
    return things;
}

std::vector<HintTag> hintTags(const std::vector<const forms::Control*>& things, Fonts& fonts, float scale,
                              SDL_Rect canvas) {
    std::vector<HintTag> tags;
    std::vector<SDL_Rect> where;
    std::vector<SDL_Point> sizes;
    for (const forms::Control* c : things) {
        if (c->tooltip.empty()) continue;
        std::string text = i18n::translate(c->tooltip);
        Fonts::Lines laid = fonts.lines(text, kTagFont, 0, scale);
        // The face is opened at the output size, so its measures are divided back into logical
        // pixels and rounded up.
        int w = static_cast<int>(std::ceil(laid.width / scale)), h = static_cast<int>(std::ceil(laid.height / scale));
        tags.push_back({c, std::move(text), {}});
        where.push_back(toPixels(c->rectOnForm()));
        // This adds three pixels on each side of the text and one above and below it.
        sizes.push_back({w + 6, h + 2});
    }
    std::vector<SDL_Rect> boxes = placeTags(where, sizes, canvas);
    // Tags, places and sizes were pushed together in one loop, so the boxes come back in the tags'
    // order.
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i].box = boxes[i];
    return tags;
}

std::vector<SDL_Rect> placeTags(const std::vector<SDL_Rect>& things, const std::vector<SDL_Point>& sizes,
                                SDL_Rect canvas) {
    std::vector<SDL_Rect> placed;
    auto vacant = [&](const SDL_Rect& r) {
        if (r.y < canvas.y || r.y + r.h > canvas.y + canvas.h) return false;
        return std::none_of(placed.begin(), placed.end(),
                            [&](const SDL_Rect& p) { return SDL_HasIntersection(&r, &p); });
    };
    for (std::size_t i = 0; i < things.size(); ++i) {
        const int w = sizes[i].x, h = sizes[i].y;
        // Inside the corner of the thing's outline, pulled into the window
        // where the thing reaches past its edge.
        SDL_Rect want{std::clamp(things[i].x + 3, canvas.x, std::max(canvas.x, canvas.x + canvas.w - w)),
                      std::clamp(things[i].y + 3, canvas.y, std::max(canvas.y, canvas.y + canvas.h - h)), w, h};
        // Over another tag it moves just below or just above one of those
        // placed, the least way that is free.
        SDL_Rect best = want;
        // A shift below zero means no free place has been found yet.
        int shift = -1;
        auto consider = [&](int y) {
            SDL_Rect r{want.x, y, w, h};
            int d = std::abs(y - want.y);
            if ((shift < 0 || d < shift) && vacant(r)) {
                best = r;
                shift = d;
            }
        };
        // The wanted place is tried first; when it is free the shift becomes 0 and the search
        // below is skipped.
        consider(want.y);
        // Example: a tag wanted at y 10 and 12 tall, lying over a tag placed at y 5 and 12 tall,
        // may go below it to 17 (7 away) or above it to −7 (17 away). The nearer place that lies
        // within the canvas and clear of every placed tag wins; with none free, the tag stays at
        // its wanted place.
        for (std::size_t j = 0; shift != 0 && j < placed.size(); ++j) {
            consider(placed[j].y + placed[j].h);
            consider(placed[j].y - h);
        }
        placed.push_back(best);
    }
    return placed;
}

}  // namespace platform
