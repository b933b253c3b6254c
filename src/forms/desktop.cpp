/*
 * Routes the host's mouse, key and clock events to the controls of a stack of forms, and keeps
 * what lasts between events: the pointer position, the control a press captured, an item being
 * dragged or held, the keyboard focus, tooltip timing, timers and modal forms. `forms_` is kept
 * front first; forms in `modals_` take the pointer and keys from the rest. Most input paths end in
 * `settled()`, which runs the after-event hooks only when no modal form is open and no modal wait
 * is running. Message boxes and `showModal` block in the host's modal loop until their form
 * closes, and `end` leaves the program by throwing.
 */
#include "forms/desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace forms {

int Host::textHeight(const std::string& text, const Font& font, int) {
    // Counts lines by newlines and converts points to pixels at 96 per inch, rounded up: two lines
    // at 12 points give 2 × 16 = 32. Empty text is 0 high; the width argument is ignored.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text.empty() ? 0 : lines * static_cast<int>(std::ceil(font.size * 96.0 / 72.0));
}

Desktop::Desktop(Host& host) : host_(host) {
    // The box reports its answer through `answerMessageBox`; the side button goes by name through
    // `pressMessageBoxButton`, the same path a named press takes.
    messageBox_.onAnswer = [this](int button) { answerMessageBox(button); };
    messageBox_.onSide = [this] {
        if (side_) pressMessageBoxButton(side_->name);
    };
}

void Desktop::addForm(Form& form) {
    form.desktop_ = this;
    forms_.push_back(&form);
}

void Desktop::bringToFront(Form& form) {
    auto it = std::find(forms_.begin(), forms_.end(), &form);
    // Rotation moves the form to the front and keeps the others in order: [A, B, C] with C brought
    // up becomes [C, A, B]. A form never added leaves the order unchanged.
    if (it != forms_.end()) std::rotate(forms_.begin(), it, it + 1);
    // A held item belongs to its window: another one coming over it (a
    // menu) puts it back, so that the first click there reaches the window.
    if (held_ && held_->form() != &form) putBack();
    invalidate();
}

// Hidden forms are skipped, so the front is the first visible one in stacking order.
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
    // "form.control" looks only in the form with that name and gives null when no form has it; a
    // bare name means the front form itself or a control inside it.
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
    // `findTopDown` stops at the first visible, hittable child holding the point. Only picture
    // boxes are entered, with the point made relative to them; a hit among their children wins
    // over the box itself.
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
    // `p` is on the form's client area; a point inside it that meets no child hits the form
    // itself.
    if (!form.visible() || !Rect{0, 0, form.rect().width, form.rect().height}.contains(p)) return nullptr;
    Control* c = hitIn(form, p);
    return c ? c : &form;
}

bool Desktop::isModal(const Form* form) const {
    return form && std::find(modals_.begin(), modals_.end(), form) != modals_.end();
}

// Only modal forms are placed by their own rect, relative to the front window; `mouse_` is already
// on the client area of any other form.
Point Desktop::onForm(const Form* form, Point p) const {
    if (!isModal(form)) return p;
    return {p.x - form->rect().left, p.y - form->rect().top};
}

// Relative to the control's own top-left corner: pointer (1000, 500) over a control whose origin
// is (400, 300) gives (600, 200).
Point Desktop::relative(const Control& c, Point p) const {
    Point at = onForm(c.form(), p), o = c.originOnForm();
    return {at.x - o.x, at.y - o.y};
}

Control* Desktop::hovered() const {
    // An open modal form takes the pointer from the windows beneath it.
    Form* f = modal() ? modal() : front();
    // A modal form takes the pointer even where the point lies outside it, in which case nothing
    // is hovered.
    return f ? hitTest(*f, onForm(f, mouse_)) : nullptr;
}

Pointer Desktop::currentPointer() const {
    if (modal() || dragged_) return Pointer::Default;
    // A pressed control keeps its pointer shape while the mouse is away from it.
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
    // Any pointer event restarts the rest that a mouse tooltip waits for.
    if (tipControl_) invalidate();  // a tip may be showing; it goes away
    restSince_ = host_.now();
    tipControl_ = nullptr;
}

void Desktop::settled() {
    // An answer to a modal form is not the end of the event that opened it.
    if (modal() || waiting_ != 0) return;
    // `onSettled` runs before `afterEvent`.
    if (onSettled) onSettled();
    if (afterEvent) afterEvent();
}

void Desktop::waitWhileModal(const std::function<bool()>& done) {
    // The counter rises for the whole modal loop and falls in the destructor, so nested waits
    // stack and an exception such as `ProgramEnded` still lowers it.
    struct Waiting {
        int& count;
        explicit Waiting(int& c) : count(++c) {}
        ~Waiting() { --count; }
    } waiting{waiting_};
    host_.runModal(done);
}

void Desktop::mouseMove(Point p) {
    // A pointer that rests produces no movement events.
    if (p == mouse_) return;
    mouse_ = p;
    restartTooltip();
    // The keyboard focus holds only while the pointer stays on its control.
    if (focused_ && hovered() != focused_) focused_ = nullptr;  // the pointer has left it
    if (held_) invalidate();  // the held item follows the pointer
    if (dragged_) {
        invalidate();  // the ghost follows the pointer
        return;
    }
    // A captured control gets the moves even once the pointer has left it, with coordinates
    // relative to it.
    Control* target = captured_ ? captured_ : hovered();
    if (target && target->onMouseMove) target->onMouseMove({MouseButton::Left, relative(*target, p)});
    settled();
}

void Desktop::mouseWheel(int notches) {
    // The wheel is ignored while a message box is open or a drag runs. It goes up the parents to
    // the first handler, and ends without `settled()`.
    if (message_ || dragged_ || notches == 0) return;
    Control* target = hovered();
    if (!target) target = front();
    for (Control* c = target; c; c = c->parent())
        if (c->onMouseWheel) {
            c->onMouseWheel(notches);
            return;
        }
}

void Desktop::mouseDown(MouseButton b, Point p) {
    mouse_ = p;
    restartTooltip();
    if (dragged_ || captured_) return;
    if (held_) {
        // The press drops the held item where it is; on the item itself, or
        // with another button, it only goes back.
        Control* source = std::exchange(held_, nullptr);
        invalidate();
        if (b == MouseButton::Left && hovered() != source) dropOn(*source, p);
        settled();
        return;
    }
    Control* target = hovered();
    if (!target) return;
    if (b == MouseButton::Left && target->draggable) {
        // An automatic drag starts at once: no MouseDown, no Click.
        dragged_ = target;
        pressedAt_ = p;
        dragGrab_ = relative(*target, p);
        invalidate();
        return;
    }
    if (target->kind() == Control::Kind::TextBox) {
        auto* box = static_cast<TextBox*>(target);
        setFocus(box);
        // A pressed text box takes the keyboard focus with the caret after its last character.
        box->setCaret(box->text().size());
    }
    // The capture is what lets the release on the same control become a click.
    captured_ = target;
    if (target->kind() == Control::Kind::Button) invalidate();  // drawn pressed while held
    if (target->onMouseDown) target->onMouseDown({b, relative(*target, p)});
    settled();
}

void Desktop::dropOn(Control& source, Point p) {
    // The target is whatever lies under the pointer at the drop; the before and after hooks run
    // even when there is none.
    Control* target = hovered();
    if (beforeDrop) beforeDrop(target, source);
    if (target && target->onDragDrop) target->onDragDrop(source, relative(*target, p));
    if (afterDrop) afterDrop(target, source);
}

void Desktop::mouseUp(MouseButton b, Point p, bool pickUp) {
    mouse_ = p;
    if (dragged_) {
        if (b != MouseButton::Left) return;
        Control* source = dragged_;
        dragged_ = nullptr;
        invalidate();
        // Let go where it was pressed (a hand's tremor aside): picked up, not dropped.
        constexpr int kStill = toTwips(4);
        // A release within a few pixels of the press on each axis holds the item instead of
        // dropping it, whether asked by `pickUp` (keyboard activation) or by `pickUpOnClick`.
        if ((pickUp || pickUpOnClick) && std::abs(p.x - pressedAt_.x) <= kStill && std::abs(p.y - pressedAt_.y) <= kStill) {
            held_ = source;
            settled();
            return;
        }
        dropOn(*source, p);
        settled();
        return;
    }
    // A release with nothing captured, after a press on nothing or on the held item, does nothing.
    Control* c = captured_;
    if (!c) return;
    captured_ = nullptr;
    if (c->kind() == Control::Kind::Button) invalidate();
    // `onMouseUp` runs first; if it hides the control, `shown()` fails and no click follows.
    if (c->onMouseUp) c->onMouseUp({b, relative(*c, p)});
    // A press and a release on the same control make a click.
    const Point at = relative(*c, p);
    // The release must fall inside the captured control's own rectangle, in its own coordinates.
    const bool inside = Rect{0, 0, c->rect().width, c->rect().height}.contains(at);
    if (b == MouseButton::Left && c->shown() && inside && c->onClick) {
        if (beforeClick) beforeClick(*c);
        c->onClick();
    }
    settled();
}

void Desktop::keyDown(Key k, bool shift) {
    spacePressedAControl_ = false;
    if (Form* m = modal()) {
        // In a modal form only Return and Space (accept) and Escape and Cancel (cancel) act; other
        // keys are dropped without `settled()`.
        Button* pressed = k == Key::Return || k == Key::Space                ? m->acceptButton
                          : k == Key::Escape || k == Key::Cancel ? m->cancelButton
                                                                             : nullptr;
        if (pressed && pressed->shown() && pressed->onClick) pressed->onClick();
        return;
    }
    if (held_ && (k == Key::Escape || k == Key::Cancel)) {
        putBack();
        settled();
        return;
    }
    // The front form's `onKey` goes first and ends the key when it returns true.
    Form* f = front();
    if (f && f->onKey && f->onKey(k)) {
        settled();
        return;
    }
    TextBox* box = focus_ && focus_->shown() ? focus_ : nullptr;
    Control* at = focused();
    const bool arrows = k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down;
    const bool aimed = k == Key::Left || k == Key::Right || k == Key::Return || k == Key::Space;
    // The box keeps its caret keys and Return while the focus is on it or nowhere.
    if (box && k != Key::Up && k != Key::Down && (!aimed || !at || at == box)) {
        box->key(k, shift);
    } else if (arrows) {
        moveFocus(k == Key::Left    ? Direction::Left
                  : k == Key::Right ? Direction::Right
                  : k == Key::Up    ? Direction::Up
                                    : Direction::Down);
    } else if (k == Key::Return || k == Key::Space) {
        // Pressed before anything was pointed at: first show where the focus is.
        if (!at && !focusOrigin()) moveFocus(Direction::Down);
        else activate();
        // Space is marked so that the text input the same key sends next is not typed into a box.
        spacePressedAControl_ = k == Key::Space;
    }
    settled();
}

Control* Desktop::focused() const {
    if (!focused_ || modal() || !focused_->shown() || focused_->form() != front()) return nullptr;
    // The focus counts only while the pointer still rests on the control that took it.
    return hovered() == focused_ ? focused_ : nullptr;
}

bool Desktop::focusOn(Control& c) {
    Form* f = front();
    if (modal() || !f || c.form() != f) return false;
    auto p = reachablePoint(*f, c);
    if (!p) return false;
    // The pointer moves first, because `mouseMove` clears the focus when the control under it
    // differs; `focused_` is set only afterwards.
    mouseMove(*p);
    focused_ = &c;
    invalidate();
    // Read aloud as the tool-tip shows it, or a button's own words.
    if (!c.tooltip.empty()) announce(c.tooltip);
    else if (c.kind() == Control::Kind::Button) announce(static_cast<Button&>(c).source());
    return true;
}

// The focused control's rectangle, else a zero-size rectangle at the pointer when it lies on the
// front form, else nothing.
std::optional<Rect> Desktop::focusOrigin() const {
    if (Control* c = focused()) return c->rectOnForm();
    Form* f = front();
    if (!f || !Rect{0, 0, f->rect().width, f->rect().height}.contains(mouse_)) return std::nullopt;
    return Rect{mouse_.x, mouse_.y, 0, 0};
}

bool Desktop::moveFocus(Direction d) {
    Form* f = front();
    if (!f || modal()) return false;
    Control* from = focused();
    // The form may handle the move itself; otherwise the nearest control that way from the origin
    // is taken.
    if (f->onFocusMove && f->onFocusMove(from, d)) return true;
    Control* to = neighbour(*f, focusOrigin(), d, from);
    // Nothing that way from the pointer, and nothing focused yet: start at the first.
    if (!to && !from) to = neighbour(*f, std::nullopt, d);
    return to && focusOn(*to);
}

void Desktop::activate() {
    Form* f = front();
    if (modal() || !f) return;
    // Without a held item, activation needs the pointer on the front form; with one, the press
    // still goes through to drop or put it back.
    if (!held_ && !Rect{0, 0, f->rect().width, f->rect().height}.contains(mouse_)) return;
    const Point at = mouse_;
    mouseDown(MouseButton::Left, at);
    mouseUp(MouseButton::Left, at, true);
}

// Puts the held item back where it came from: nothing is dropped and no handler runs.
void Desktop::putBack() {
    if (!held_) return;
    held_ = nullptr;
    invalidate();
}

void Desktop::textInput(std::string_view utf8) {
    // The flag is cleared by any text, but swallows only a lone space right after a Space key
    // press.
    if (std::exchange(spacePressedAControl_, false) && utf8 == " ") return;
    if (modal()) return;
    if (focus_ && focus_->shown()) focus_->insert(utf8);
    settled();
}

// Reports how long the pointer has rested, clamped at 0 if the clock reads earlier than the rest's
// start.
Desktop::PointerState Desktop::pointerState() const {
    std::uint64_t now = host_.now();
    return {mouse_, now > restSince_ ? now - restSince_ : 0};
}

void Desktop::restorePointer(const PointerState& p) {
    mouse_ = p.at;
    captured_ = nullptr;
    dragged_ = nullptr;
    held_ = nullptr;
    focused_ = nullptr;
    tipControl_ = nullptr;
    std::uint64_t now = host_.now();
    // The rest is dated back by the time saved: now 10000 with 300 rested gives a rest since 9700,
    // so the tip keeps its timing.
    restSince_ = now > p.restedMs ? now - p.restedMs : 0;
    invalidate();
}

std::optional<Desktop::Tip> Desktop::tooltip() const {
    if (modal() || dragged_ || captured_) return std::nullopt;
    // The focus shows its tip at once; the mouse's after a rest.
    if (!focused() && host_.now() < restSince_ + static_cast<std::uint64_t>(tooltipDelayMs)) return std::nullopt;
    // A tip waits for the rest only without keyboard focus: with tooltipDelayMs at 500 and a rest
    // since 2000, no tip before 2500. It shows 20 pixels below the pointer.
    Control* c = hovered();
    if (!c || c->tooltip.empty()) return std::nullopt;
    return Tip{c->tooltip, {mouse_.x, mouse_.y + toTwips(20)}};
}

void Desktop::addTimer(Timer& timer) {
    timer.desktop_ = this;
    timers_.push_back(&timer);
    scheduleTimer(timer);
}

// An interval of 0 or less stops the timer: due 0 and never fired.
void Desktop::scheduleTimer(Timer& t) { t.due_ = t.interval_ > 0 ? host_.now() + t.interval_ : 0; }

// While paused the remaining time is frozen at the pause; an overdue timer gives 0.
std::optional<std::uint64_t> Desktop::timerRemaining(const Timer& t) const {
    if (t.interval_ <= 0) return std::nullopt;
    std::uint64_t now = pausedAt_ ? *pausedAt_ : host_.now();
    return t.due_ > now ? t.due_ - now : 0;
}

void Desktop::restoreTimer(Timer& t, int interval, std::uint64_t remaining) {
    t.interval_ = interval;
    // Due at the reference time plus what was left: remaining 200 at 5000 gives 5200.
    t.due_ = interval > 0 ? (pausedAt_ ? *pausedAt_ : host_.now()) + remaining : 0;
}

// A second pause keeps the first pause's time.
void Desktop::pauseTimers() {
    if (!pausedAt_) pausedAt_ = host_.now();
}

void Desktop::resumeTimers() {
    if (!pausedAt_) return;
    std::uint64_t now = host_.now(), paused = now > *pausedAt_ ? now - *pausedAt_ : 0;
    pausedAt_.reset();
    // Only pausable timers are pushed back by the pause's length: paused 1000 to 1400, due 1200
    // becomes 1600. The others ran on meanwhile.
    for (Timer* t : timers_)
        if (t->interval_ > 0 && t->pausable) t->due_ += paused;
}

// The earliest due time of the running timers, and the moment a waiting tooltip becomes due;
// nothing when there is no such time.
std::optional<std::uint64_t> Desktop::nextDeadline() const {
    std::optional<std::uint64_t> next;
    auto consider = [&](std::uint64_t at) { next = next ? std::min(*next, at) : at; };
    for (const Timer* t : timers_)
        if (t->interval_ > 0 && !(pausedAt_ && t->pausable)) consider(t->due_);
    // The moment a tool-tip should appear needs a redraw.
    if (!tipControl_) {
        Control* c = hovered();
        if (c && !c->tooltip.empty() && !modal() && !dragged_ && !captured_) consider(restSince_ + static_cast<std::uint64_t>(tooltipDelayMs));
    }
    return next;
}

void Desktop::runDue() {
    std::uint64_t now = host_.now();
    // The tooltip is marked as shown once, so `nextDeadline` stops asking for its moment.
    if (!tipControl_ && tooltip()) {
        tipControl_ = hovered();
        invalidate();
    }
    bool fired = false;
    for (Timer* t : timers_) {
        if ((pausedAt_ && t->pausable) || t->interval_ <= 0 || t->due_ > now) continue;
        // Missed ticks are not caught up: a late timer fires once.
        t->due_ += t->interval_;
        // A timer late by several intervals fires once: interval 100, due 1000 and now 1350 gives
        // 1100, still past, so it becomes 1450.
        if (t->due_ <= now) t->due_ = now + t->interval_;
        if (t->onTimer) t->onTimer();
        fired = true;
    }
    if (fired) settled();
}

void Desktop::centre(Form& form) const {
    // On the front window, in whole pixels, never above its top.
    Rect r = form.rect();
    // Pixel sizes are halved and turned back to twips, so left and top fall on whole pixels.
    // Without a front form the rectangle is left as it is.
    if (const Form* owner = front()) {
        r.left = toTwips((toPixels(owner->rect().width) - toPixels(r.width)) / 2);
        r.top = toTwips(std::max(0, (toPixels(owner->rect().height) - toPixels(r.height)) / 2));
    }
    form.setRect(r);
}

// The form gets this desktop but is not put into `forms_`.
void Desktop::openModal(Form& form) {
    form.desktop_ = this;
    centre(form);
    // A press that opened it is over: the release goes nowhere; a held item
    // goes back, so that the box's buttons take the next click.
    captured_ = nullptr;
    putBack();
    // Opening an open form again does not list it twice.
    if (!isModal(&form)) modals_.push_back(&form);
    form.show();
}

void Desktop::showModal(Form& form) {
    openModal(form);
    // Blocks in the host's loop until `closeModal` takes the form out of `modals_`.
    waitWhileModal([this, &form] { return !isModal(&form); });
}

void Desktop::closeModal(Form& form) {
    auto it = std::find(modals_.begin(), modals_.end(), &form);
    if (it == modals_.end()) return;
    modals_.erase(it);
    // A press captured on the closing form is dropped so that its release reaches nothing.
    if (captured_ && captured_->form() == &form) captured_ = nullptr;
    form.hide();
    invalidate();
}

void Desktop::layOutMessageBox() {
    const Form* owner = front();
    messageBox_.setUp(host_, owner ? owner->title() : std::string(), *message_, answers_, side_ ? &*side_ : nullptr);
}

int Desktop::messageBox(std::string text, std::vector<std::string> buttons) {
    // With no buttons given, a single "OK" is offered; the result is the number the box passes to
    // `onAnswer`.
    if (buttons.empty()) buttons.emplace_back("OK");
    return showMessageBox(std::move(text), std::move(buttons), std::nullopt);
}

void Desktop::messageBox(std::string text, BoxButton side) { showMessageBox(std::move(text), {"OK"}, std::move(side)); }

int Desktop::showMessageBox(std::string text, std::vector<std::string> answers, std::optional<BoxButton> side) {
    // A box opened while one is open shows its text in the same box; one
    // answer closes both.
    message_ = std::move(text);
    answers_ = std::move(answers);
    side_ = std::move(side);
    layOutMessageBox();
    // The answer is reset before opening, so the number returned is the one given in this box.
    answer_ = 0;
    openModal(messageBox_);
    invalidate();
    announce(*message_);
    // A box opened from inside another's handler replaces the text and answers; one answer clears
    // `message_`, which ends both waits with the same answer.
    waitWhileModal([this] { return !message_.has_value(); });
    return answer_;
}

// Only while a box is open; a new text may change the box's size, so it is laid out and centred
// again.
void Desktop::setMessageBoxText(std::string text) {
    if (!message_) return;
    message_ = std::move(text);
    layOutMessageBox();
    centre(messageBox_);
    invalidate();
    announce(*message_);
}

// False when no box is open, it has no side button or the name differs.
bool Desktop::pressMessageBoxButton(std::string_view name) {
    if (!message_ || !side_ || side_->name != name) return false;
    // The handler may open another box in its place: it runs from a copy.
    if (auto onClick = side_->onClick) onClick();
    return true;
}

void Desktop::answerMessageBox(int button) {
    if (!message_) return;
    answer_ = button;
    // Clearing the message is what ends the wait in `showMessageBox`.
    message_.reset();
    side_.reset();
    closeModal(messageBox_);
}

void Desktop::endProgram() { end(std::nullopt); }

void Desktop::endProgram(std::string failure) { end(std::move(failure)); }

void Desktop::end(std::optional<std::string> failure) {
    // The hook is taken out before it runs, so an end called from inside it does not run it again.
    if (auto last = std::exchange(onEnd, nullptr)) last();
    // Control leaves by the exception, carrying the failure text or nothing for a normal end.
    throw ProgramEnded{std::move(failure)};
}

}  // namespace forms
