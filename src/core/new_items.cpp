#include "core/new_items.h"

#include <utility>

#include "core/game.h"

namespace core {

void NewItems::afterEvent() {
    const std::vector<forms::Control*>& row = g.strip.inv.children();
    held_.resize(row.size(), false);
    std::vector<forms::Control*> fresh;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i]->visible() && !held_[i]) fresh.push_back(row[i]);
        held_[i] = row[i]->visible();
    }
    // Not over the map or an ending, where the strip never comes.
    if (fresh.empty() || !g.platform.newcomerAids() || !g.strip.reachable()) return;
    for (forms::Control* item : fresh) g.strip.bringIntoView(*item);
    // The strip the player brought up himself stays his; the focus stays
    // where it is.
    if (!g.strip.inventory.shown()) {
        g.strip.inventory.show();
        cameForIt_ = true;
        pointerThen_ = g.desktop.mousePosition();
    }
    if (cameForIt_) timer.setInterval(kMomentMs);
}

void NewItems::forget() {
    held_.clear();
    for (const forms::Control* item : g.strip.inv.children()) held_.push_back(item->visible());
    timer.setInterval(0);
    cameForIt_ = false;
}

void NewItems::momentOver() {
    timer.setInterval(0);
    if (!std::exchange(cameForIt_, false)) return;
    // The player went to the strip meanwhile, or drags or holds an item:
    // it stays, and goes as ever when the pointer leaves it downwards.
    const bool wentToIt = g.strip.contains(g.desktop.hovered()) && g.desktop.mousePosition() != pointerThen_;
    if (wentToIt || g.desktop.buttonHeld() || g.desktop.held()) return;
    g.strip.inventory.hide();
}

}  // namespace core
