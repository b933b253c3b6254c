/*
 * Implements timer rescheduling, form construction, the recording of a form's controls and the
 * showing of forms, reaching the Desktop when one is set.
 */
#include "forms/form.h"

#include <functional>

#include "forms/desktop.h"

namespace forms {

void Timer::setInterval(int ms) {
    interval_ = ms;
    // A timer not yet on a desktop only records its interval.
    if (desktop_) desktop_->scheduleTimer(*this);
}

Form::Form(std::string name, int widthTwips, int heightTwips, std::string title, Color background)
    : Container(std::move(name), {0, 0, widthTwips, heightTwips}),
      title_(std::move(title)),
      background_(background) {
    // A form is created hidden and shown by whoever opens it.
    setVisible(false);
}

void Form::declare(Control& c) {
    declared_.push_back(&c);
    // Children of a picture box are recorded too, recursively, so find and focusable reach them.
    if (c.kind() == Kind::PictureBox)
        for (Control* child : static_cast<Container&>(c).children()) declare(*child);
}

void Form::show() {
    if (!loaded_) {
        // The form is marked loaded before onLoad runs, so a show called from inside onLoad does
        // not run onLoad again.
        loaded_ = true;
        if (onLoad) onLoad();
    }
    setVisible(true);
    if (desktop_) desktop_->bringToFront(*this);
}

Control* Form::find(std::string_view name) const {
    for (Control* c : declared_)
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace forms
