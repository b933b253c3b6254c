/*
 * Gives the script mode a view of the running game and a player's ways to act in it. dump writes
 * the narration, money, every state variable, the strip's state and the visible items into JSON,
 * and setVar assigns one variable by name after a range check. prepareClick and prepareDrag move
 * the pointer as a player would, bringing the strip up and scrolling its row until the target can
 * be reached. save, load and openMenu pass on to Saves or the menu callback, and a SaveError comes
 * back as a ScriptError.
 */
#include "core/script_hooks.h"

#include <limits>
#include <string>

namespace core {

using forms::Control;
using forms::Point;

void ScriptHooks::dump(nlohmann::ordered_json& out) {
    out["narration"] = i18n::translate(g.text.source());
    out["narrationSize"] = g.text.font().size;
    out["money"] = g.state.money;
    out["prachy"] = g.strip.prachy.text();
    nlohmann::ordered_json vars;
    forEachVariable(g.state, [&](const char* name, auto value) { vars[name] = value; });
    out["vars"] = vars;
    out["strip"] = g.strip.inventory.shown();
    out["row"] = g.strip.inv.rect().left;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (forms::PictureBox* item : g.items.all())
        if (item->visible()) items.push_back(item->name());
    out["items"] = items;
}

bool ScriptHooks::setVar(const std::string& name, long long value) {
    bool found = false;
    // Every variable is visited; found stays false when none has the name, and nothing changes
    // then.
    forEachVariable(g.state, [&](const char* n, auto& var) {
        if (name != n) return;
        using T = std::remove_reference_t<decltype(var)>;
        // The bounds are those of the variable's own type: if it were 8-bit and signed, 300 would
        // be refused here rather than wrapped.
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
            throw platform::ScriptError(std::to_string(value) + " does not fit in " + name);
        var = static_cast<T>(value);
        found = true;
    });
    return found;
}

bool ScriptHooks::inside(const Control& c, const Control& container) const {
    // The walk starts at c itself, so a control counts as inside itself.
    for (const Control* p = &c; p; p = p->parent())
        if (p == &container) return true;
    return false;
}

forms::PictureBox* ScriptHooks::currentScene() const {
    for (forms::PictureBox* scene : g.walkableScenes())
        if (scene->visible()) return scene;
    return nullptr;
}

void ScriptHooks::hoverScene(platform::Gestures& gestures, int fromRow, int toRow) {
    forms::PictureBox* scene = currentScene();
    if (!scene) return;
    // Pixel rows fromRow to toRow - 1 are scanned left to right, and the pointer goes to the first
    // point where the scene itself, not a thing drawn over it, is hit; with no such point there is
    // no move.
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < forms::toPixels(scene->rect().width); ++x) {
            Point p{forms::toTwips(x), forms::toTwips(y)};
            if (forms::Desktop::hitTest(g.hra2, p) == scene) {
                gestures.move(p);
                return;
            }
        }
}

void ScriptHooks::bringStripUp(platform::Gestures& gestures) {
    // The strip is brought up by a move over the scene's top eight pixel rows.
    if (!g.strip.inventory.shown()) hoverScene(gestures, 0, 8);
}

void ScriptHooks::scrollUntilReachable(Control& item, platform::Gestures& gestures) {
    if (!item.visible()) return;
    auto& inv = g.strip.inv;
    // At most 1000 moves, ending as soon as the item has a reachable point.
    for (int steps = 0; steps < 1000 && !gestures.reachablePoint(item); ++steps) {
        // Which end to use: the item lies left or right of the viewport's middle.
        int centre = inv.rect().left + item.rect().left + item.rect().width / 2;
        // An item right of the viewport's middle uses `lefts`, one left of it uses `right`.
        bool further = centre > g.strip.Picture2.rect().width / 2;
        Control& end = further ? static_cast<Control&>(g.strip.lefts) : g.strip.right;
        int before = inv.rect().left;
        auto p = gestures.reachablePoint(end);
        if (!p) return;
        // Each movement over an end area moves the row one step.
        gestures.move({p->x + (steps % 2) * forms::kTwipsPerPixel, p->y});
        // The first move is not judged, since it may only have entered the end area.
        if (inv.rect().left == before && steps > 0) return;  // at the limit
    }
}

void ScriptHooks::prepareClick(Control& target, platform::Gestures& gestures) {
    if (inside(target, g.strip.inventory)) {
        bringStripUp(gestures);
        if (inside(target, g.strip.inv)) scrollUntilReachable(target, gestures);
        return;
    }
    // Something the shown strip covers is reached by moving down over the scene.
    if (!gestures.reachablePoint(target) && g.strip.inventory.shown()) {
        // The rows from 80 down to the scene's bottom lie clear of the strip.
        hoverScene(gestures, 80, forms::toPixels(kSceneRect.height));
    }
}

void ScriptHooks::prepareDrag(Control& item, platform::Gestures& gestures) {
    bringStripUp(gestures);
    if (inside(item, g.strip.inv)) scrollUntilReachable(item, gestures);
}

Saves& ScriptHooks::saves() {
    if (!saves_) throw platform::ScriptError("saving is not available here");
    return *saves_;
}

void ScriptHooks::save(const std::string& slot) {
    // The refusal is checked before saves(), so its reason wins even when no Saves was given.
    if (saveRefused) throw platform::ScriptError(*saveRefused);
    try {
        saves().save(slot);
    } catch (const SaveError& e) {
        throw platform::ScriptError(e.what());
    }
}

void ScriptHooks::load(const std::string& slot) {
    try {
        saves().load(slot);
    } catch (const SaveError& e) {
        throw platform::ScriptError(e.what());
    }
}

void ScriptHooks::openMenu() {
    if (!menu) throw platform::ScriptError("there is no menu here");
    menu();
}

}  // namespace core
