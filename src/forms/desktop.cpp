#include "forms/desktop.h"

#include <algorithm>
#include <utility>

namespace forms {

Desktop::Desktop(Host& host) : host_(host) {}

void Desktop::addForm(Form& form) {
    form.desktop_ = this;
    forms_.push_back(&form);
}

void Desktop::bringToFront(Form& form) {
    auto it = std::find(forms_.begin(), forms_.end(), &form);
    if (it != forms_.end()) std::rotate(forms_.begin(), it, it + 1);
    invalidate();
}

Form* Desktop::front() const {
    for (Form* f : forms_)
        if (f->visible()) return f;
    return nullptr;
}

std::vector<Form*> Desktop::visibleForms() const {
    std::vector<Form*> out;
    for (Form* f : forms_)
        if (f->visible()) out.push_back(f);
    return out;
}

Control* Desktop::find(std::string_view qualified) const {
    if (auto dot = qualified.find('.'); dot != std::string_view::npos) {
        std::string_view formName = qualified.substr(0, dot);
        for (Form* f : forms_)
            if (f->name() == formName) return f->find(qualified.substr(dot + 1));
        return nullptr;
    }
    Form* f = front();
    if (!f) return nullptr;
    if (f->name() == qualified) return f;
    return f->find(qualified);
}

namespace {
Control* hitIn(const Container& c, Point local) {
    Control* found = nullptr;
    c.findTopDown([&](Control& child) {
        if (!child.visible() || !child.hittable() || !child.rect().contains(local)) return false;
        found = &child;
        if (child.kind() == Control::Kind::PictureBox) {
            Point inner{local.x - child.rect().left, local.y - child.rect().top};
            if (Control* deeper = hitIn(static_cast<Container&>(child), inner)) found = deeper;
        }
        return true;
    });
    return found;
}
}  // namespace

Control* Desktop::hitTest(Form& form, Point p) {
    if (!form.visible() || !Rect{0, 0, form.rect().width, form.rect().height}.contains(p)) return nullptr;
    Control* c = hitIn(form, p);
    return c ? c : &form;
}

Point Desktop::relative(const Control& c, Point onForm) {
    Point o = c.originOnForm();
    return {onForm.x - o.x, onForm.y - o.y};
}

Control* Desktop::hovered() const {
    Form* f = front();
    return f ? hitTest(*f, mouse_) : nullptr;
}

Pointer Desktop::currentPointer() const {
    if (message_ || dragged_) return Pointer::Default;
    if (captured_) return captured_->pointer;
    Control* c = hovered();
    return c ? c->pointer : Pointer::Default;
}

void Desktop::setFocus(TextBox* box) {
    if (focus_ == box) return;
    focus_ = box;
    invalidate();
}

void Desktop::restartTooltip() {
    if (tipControl_) invalidate();  // a tip may be showing; it goes away
    restSince_ = host_.now();
    tipControl_ = nullptr;
}

void Desktop::settled() {
    if (afterEvent && !message_) afterEvent();
}

void Desktop::mouseMove(Point p) {
    // A pointer that rests produces no movement events.
    if (p == mouse_) return;
    mouse_ = p;
    restartTooltip();
    if (message_) return;
    if (dragged_) {
        invalidate();  // the ghost follows the pointer
        return;
    }
    Control* target = captured_ ? captured_ : hovered();
    if (target && target->onMouseMove) target->onMouseMove({MouseButton::Left, relative(*target, p)});
    settled();
}

void Desktop::mouseDown(MouseButton b, Point p) {
    mouse_ = p;
    restartTooltip();
    if (message_ || dragged_ || captured_) return;
    Control* target = hovered();
    if (!target) return;
    if (b == MouseButton::Left && target->draggable) {
        // An automatic drag starts at once: no MouseDown, no Click.
        dragged_ = target;
        dragGrab_ = relative(*target, p);
        invalidate();
        return;
    }
    if (target->kind() == Control::Kind::TextBox) {
        auto* box = static_cast<TextBox*>(target);
        setFocus(box);
        box->setCaret(box->text().size());
    }
    captured_ = target;
    if (target->onMouseDown) target->onMouseDown({b, relative(*target, p)});
    settled();
}

void Desktop::mouseUp(MouseButton b, Point p) {
    mouse_ = p;
    if (message_) return;
    if (dragged_) {
        if (b != MouseButton::Left) return;
        Control* source = dragged_;
        dragged_ = nullptr;
        invalidate();
        Control* target = hovered();
        if (target && target->onDragDrop) target->onDragDrop(*source, relative(*target, p));
        settled();
        return;
    }
    Control* c = captured_;
    if (!c) return;
    captured_ = nullptr;
    if (c->onMouseUp) c->onMouseUp({b, relative(*c, p)});
    // A press and a release on the same control make a click.
    if (b == MouseButton::Left && c->shown() && c->rectOnForm().contains(p) && c->onClick) c->onClick();
    settled();
}

void Desktop::keyDown(Key k, bool shift) {
    if (message_) return;
    Form* f = front();
    if (f && f->onKey && f->onKey(k)) {
        settled();
        return;
    }
    if (focus_ && focus_->shown()) focus_->key(k, shift);
    settled();
}

void Desktop::textInput(std::string_view utf8) {
    if (message_) return;
    if (focus_ && focus_->shown()) focus_->insert(utf8);
    settled();
}

Desktop::PointerState Desktop::pointerState() const {
    std::uint64_t now = host_.now();
    return {mouse_, now > restSince_ ? now - restSince_ : 0};
}

void Desktop::restorePointer(const PointerState& p) {
    mouse_ = p.at;
    captured_ = nullptr;
    dragged_ = nullptr;
    tipControl_ = nullptr;
    std::uint64_t now = host_.now();
    restSince_ = now > p.restedMs ? now - p.restedMs : 0;
    invalidate();
}

std::optional<Desktop::Tip> Desktop::tooltip() const {
    if (message_ || dragged_ || captured_) return std::nullopt;
    if (host_.now() < restSince_ + kTooltipDelayMs) return std::nullopt;
    Control* c = hovered();
    if (!c || c->tooltip.empty()) return std::nullopt;
    return Tip{c->tooltip, {mouse_.x, mouse_.y + toTwips(20)}};
}

void Desktop::addTimer(Timer& timer) {
    timer.desktop_ = this;
    timers_.push_back(&timer);
    scheduleTimer(timer);
}

void Desktop::scheduleTimer(Timer& t) { t.due_ = t.interval_ > 0 ? host_.now() + t.interval_ : 0; }

std::optional<std::uint64_t> Desktop::timerRemaining(const Timer& t) const {
    if (t.interval_ <= 0) return std::nullopt;
    std::uint64_t now = pausedAt_ ? *pausedAt_ : host_.now();
    return t.due_ > now ? t.due_ - now : 0;
}

void Desktop::restoreTimer(Timer& t, int interval, std::uint64_t remaining) {
    t.interval_ = interval;
    t.due_ = interval > 0 ? (pausedAt_ ? *pausedAt_ : host_.now()) + remaining : 0;
}

void Desktop::pauseTimers() {
    if (!pausedAt_) pausedAt_ = host_.now();
}

void Desktop::resumeTimers() {
    if (!pausedAt_) return;
    std::uint64_t now = host_.now(), paused = now > *pausedAt_ ? now - *pausedAt_ : 0;
    pausedAt_.reset();
    for (Timer* t : timers_)
        if (t->interval_ > 0 && t->pausable) t->due_ += paused;
}

std::optional<std::uint64_t> Desktop::nextDeadline() const {
    std::optional<std::uint64_t> next;
    auto consider = [&](std::uint64_t at) { next = next ? std::min(*next, at) : at; };
    for (const Timer* t : timers_)
        if (t->interval_ > 0 && !(pausedAt_ && t->pausable)) consider(t->due_);
    // The moment a tool-tip should appear needs a redraw.
    if (!tipControl_) {
        Control* c = hovered();
        if (c && !c->tooltip.empty() && !message_ && !dragged_ && !captured_) consider(restSince_ + kTooltipDelayMs);
    }
    return next;
}

void Desktop::runDue() {
    std::uint64_t now = host_.now();
    if (!tipControl_ && tooltip()) {
        tipControl_ = hovered();
        invalidate();
    }
    bool fired = false;
    for (Timer* t : timers_) {
        if ((pausedAt_ && t->pausable) || t->interval_ <= 0 || t->due_ > now) continue;
        // Missed ticks are not caught up: a late timer fires once.
        t->due_ += t->interval_;
        if (t->due_ <= now) t->due_ = now + t->interval_;
        if (t->onTimer) t->onTimer();
        fired = true;
    }
    if (fired) settled();
}

void Desktop::messageBox(std::string text) {
    message_ = std::move(text);
    captured_ = nullptr;
    invalidate();
    host_.runModal([this] { return !message_.has_value(); });
}

void Desktop::dismissMessageBox() {
    if (!message_) return;
    message_.reset();
    invalidate();
}

void Desktop::endProgram() { end(std::nullopt); }

void Desktop::endProgram(std::string failure) { end(std::move(failure)); }

void Desktop::end(std::optional<std::string> failure) {
    if (auto last = std::exchange(onEnd, nullptr)) last();
    throw ProgramEnded{std::move(failure)};
}

}  // namespace forms
