#include "core/actions.h"

#include "core/game.h"

namespace core {

namespace {
void visibility(const forms::Container& box, std::vector<bool>& out) {
    for (const forms::Control* c : box.children()) {
        out.push_back(c->visible());
        if (auto* inner = dynamic_cast<const forms::Container*>(c)) visibility(*inner, out);
    }
}
}  // namespace

const std::vector<const char*>& Actions::shrugs() {
    static const std::vector<const char*> lines = {
        N_("Nic se nestalo."),
        N_("Tohle na to nepasuje."),
        N_("Zkusil jsi to. Nic."),
        N_("Marná snaha, nic se neděje."),
    };
    return lines;
}

Actions::Actions(Game& game) : g(game) {
    g.desktop.beforeClick = [this](forms::Control& c) {
        if (inGame(&c)) g.hints.startOver();
    };
    g.desktop.beforeDrop = [this](forms::Control* target, forms::Control&) {
        if (!inGame(target)) return;
        g.hints.startOver();
        remember();
    };
    g.desktop.afterDrop = [this](forms::Control* target, forms::Control&) {
        // Put back into the strip, or over nothing: no deed to answer.
        if (!inGame(target) || g.strip.contains(target)) return;
        if (!g.platform.newcomerAids() || changed()) return;
        g.narrate(shrugs()[shrugged_++ % shrugs().size()]);
    };
}

void Actions::applyAids() {
    g.desktop.tooltipDelayMs = g.platform.newcomerAids() ? 0 : forms::Desktop::kTooltipDelayMs;
}

bool Actions::inGame(const forms::Control* c) const {
    if (!c || c->form() != &g.hra2) return false;
    // The strip's help, menu and exit buttons are no deed in the story.
    return !g.strip.contains(c) || forms::Control::within(c, g.strip.inv);
}

void Actions::remember() {
    before_.clear();
    visibility(g.hra2, before_);
    narrationsBefore_ = g.narrations();
    stateBefore_ = g.state;
}

bool Actions::changed() {
    now_.clear();
    visibility(g.hra2, now_);
    // Every step of a drop handler narrates, shows or hides something or
    // changes the story: a drop none of them answered left all of it as it was.
    return now_ != before_ || g.narrations() != narrationsBefore_ || !(g.state == stateBefore_);
}

}  // namespace core
