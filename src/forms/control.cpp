/*
 * Implements the control tree: each control keeps a pointer to its parent, each container a list
 * of its children, and the form, on-form position and visibility are worked out by walking up the
 * parents to the root. Setters act only on a real change and then ask the form's desktop to
 * redraw; a control not yet under a form attached to a desktop asks nothing.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/desktop.h"
#include "forms/form.h"

namespace forms {

bool Control::within(const Control* c, const Control& container) {
    // Walks up from `c` through its parents, so a null `c` or a chain that never meets `container`
    // ends false.
    for (; c; c = c->parent())
        if (c == &container) return true;
    return false;
}

const char* pointerName(Pointer p) {
    switch (p) {
        case Pointer::Hand: return "hand";
        case Pointer::Eye: return "eye";
        case Pointer::Legs: return "legs";
        case Pointer::Talk: return "talk";
        case Pointer::Buy: return "buy";
        case Pointer::Default: break;
    }
    return "default";
}

Control::Control(std::string name, Rect rect) : name_(std::move(name)), rect_(rect) {}

bool Control::windowed() const {
    switch (kind()) {
        case Kind::PictureBox:
        case Kind::TextBox:
        case Kind::Button:
        case Kind::Form: return true;
        default: return false;
    }
}

// Climbs to the root; a tree whose root is not a Form gives null, which `shown` and `invalidate`
// both treat as detached.
Form* Control::form() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->kind() == Kind::Form ? static_cast<Form*>(const_cast<Control*>(c)) : nullptr;
}

// Any change redraws the whole desktop, not just this control's rectangle.
void Control::invalidate() const {
    if (Form* f = form(); f && f->desktop()) f->desktop()->invalidate();
}

void Control::setRect(Rect r) {
    if (r == rect_) return;
    rect_ = r;
    invalidate();
}

void Control::setLeft(int left) {
    Rect r = rect_;
    r.left = left;
    setRect(r);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    invalidate();
}

// Every ancestor must have its own flag set, and the chain must end at a form.
bool Control::shown() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return form() != nullptr;
}

Point Control::originOnForm() const {
    Point p;
    // The form's own left and top are left out: on-form coordinates start at its client area.
    for (const Control* c = this; c && c->kind() != Kind::Form; c = c->parent_) {
        p.x += c->rect_.left;
        p.y += c->rect_.top;
    }
    return p;
}

Rect Control::rectOnForm() const {
    Point o = originOnForm();
    return {o.x, o.y, rect_.width, rect_.height};
}

// The child is appended, so it lies beneath the siblings of its windowed kind that were added
// before it. It is declared to the form only when this container already hangs under one.
void Container::add(Control& child) {
    child.parent_ = this;
    children_.push_back(&child);
    if (Form* f = form()) f->declare(child);
    invalidate();
}

PictureBox::PictureBox(std::string name, Rect rect, PictureProps props)
    : Container(std::move(name), rect),
      picture_(std::move(props.picture)),
      background_(props.background),
      border_(props.border),
      fitted_(props.fitted) {
    pointer = props.pointer;
    tooltip = std::move(props.tooltip);
    draggable = props.draggable;
    // Runs before the box is added anywhere, so hiding it here asks for no redraw.
    setVisible(props.visible);
}

Hotspot::Hotspot(std::string name, Rect rect, Pointer p, std::string tip, bool visible)
    : Control(std::move(name), rect) {
    pointer = p;
    tooltip = std::move(tip);
    setVisible(visible);
}

Label::Label(std::string name, Rect rect, LabelProps props)
    : Control(std::move(name), rect),
      caption_(std::move(props.caption)),
      font_(props.font),
      fore_(props.fore),
      back_(props.back),
      align_(props.align),
      wordWrap_(props.wordWrap),
      padding_(props.padding) {
    setVisible(props.visible);
}

// With no NUL, `find` gives npos and the whole string becomes the text.
Caption::Caption(std::string set) : source(std::move(set)), text(source.substr(0, source.find('\0'))) {}

void Label::setCaption(std::string caption) {
    if (caption == caption_.source) return;
    caption_ = Caption(std::move(caption));
    invalidate();
}

void Button::setCaption(std::string caption) {
    if (caption == caption_.source) return;
    caption_ = Caption(std::move(caption));
    invalidate();
}

void PictureBox::setPicture(std::string picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    invalidate();
}

void Label::setFontSize(double points) {
    if (font_.size == points) return;
    font_.size = points;
    invalidate();
}

Button::Button(std::string name, Rect rect, std::string caption, Font font, Color face)
    : Control(std::move(name), rect), caption_(std::move(caption)), font_(font), face_(face) {}

namespace {
// The rectangle includes both end points: from (5,2) to (1,7) gives left 1, top 2, width 5, height
// 6.
Rect bounds(Point a, Point b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.x, b.x) - l + 1, std::max(a.y, b.y) - t + 1};
}
}  // namespace

Line::Line(std::string name, Point from, Point to, Color color)
    : Control(std::move(name), bounds(from, to)), from_(from), to_(to), color_(color) {}

}  // namespace forms
