#pragma once
// The toolkit's runtime: forms in front-to-back order, hit-testing, mouse
// capture, automatic drag-and-drop, timers, tool-tips, keyboard focus, modal
// forms and the message box. It is driven by a Host (the platform) that feeds it input
// in twips on the front form and runs its event loop.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/focus.h"
#include "forms/form.h"
#include "forms/message_box.h"
#include "forms/textbox.h"

namespace forms {

// What the toolkit needs from the machine.
class Host {
public:
    virtual ~Host() = default;
    virtual std::uint64_t now() = 0;  // milliseconds, monotonic
    // Runs a nested event loop until `done` returns true (modal dialogs).
    virtual void runModal(const std::function<bool()>& done) = 0;
    virtual void invalidate() = 0;  // something visible changed
    // How many pixels tall `text` is drawn in `font`, wrapped at `wrap`
    // pixels (0: only at its line breaks), in the language in use. The
    // message box is laid out with it. A host without fonts (a test's)
    // counts one line of the font's size for every line break.
    virtual int textHeight(const std::string& text, const Font& font, int wrap);
};

// Thrown to end the program at once; the platform's loop catches it. A
// failure (a picture that cannot be drawn) ends it with status 1 and says why.
struct ProgramEnded {
    std::optional<std::string> failure;
};

class Desktop {
public:
    static constexpr int kTooltipDelayMs = 500;
    // How long the pointer rests before a tool-tip shows; 0 shows it at once.
    int tooltipDelayMs = kTooltipDelayMs;

    explicit Desktop(Host& host);

    Host& host() { return host_; }

    void addForm(Form& form);
    void bringToFront(Form& form);
    Form* front() const;                 // front-most visible form
    const std::vector<Form*>& forms() const { return forms_; }  // every form, front first
    std::vector<Form*> visibleForms() const;  // front first
    Control* find(std::string_view qualifiedName) const;  // "form.name" or "name"

    // The deepest visible hittable control at `p` (twips on the form), or the
    // form itself over its own background; nullptr outside the form.
    static Control* hitTest(Form& form, Point p);

    // Input on the front form, in twips on its client area.
    void mouseMove(Point p);
    void mouseDown(MouseButton b, Point p);
    // `pickUp`: a click on an item without dragging it picks the item up
    // (keyboard, game pad and touch always; the mouse when pickUpOnClick).
    void mouseUp(MouseButton b, Point p, bool pickUp = false);
    void mouseWheel(int notches);  // at the pointer's position
    // Keys are handled here, in this order: an open modal form's buttons; a
    // held item put back (Escape, Cancel); the front form's onKey; the
    // focused text box (all its keys while the focus is on it or nowhere);
    // the arrows move the focus, Return and Space click or drop at it.
    void keyDown(Key k, bool shift = false);
    void textInput(std::string_view utf8);

    Point mousePosition() const { return mouse_; }
    Control* hovered() const;  // what lies under the pointer now
    Pointer currentPointer() const;
    Control* dragged() const { return dragged_; }
    Point dragGrab() const { return dragGrab_; }  // offset of the press inside the item
    Control* captured() const { return captured_; }
    TextBox* focus() const { return focus_; }  // the text box that takes typing
    void setFocus(TextBox* box);

    // The keyboard's focus: the control the arrows moved to, outlined with its
    // tool-tip shown and the pointer resting on it. Null when the pointer has
    // left it or it can no longer be reached.
    Control* focused() const;
    // Focuses `c` and moves the pointer onto it; false when it cannot be reached.
    bool focusOn(Control& c);
    // Moves the focus to the nearest control in direction `d` (the front form's
    // onFocusMove first); false when there is none.
    bool moveFocus(Direction d);
    // The rectangle the next move starts from: the focus, else the pointer.
    std::optional<Rect> focusOrigin() const;
    // Clicks where the pointer is, as Return does: drops a held item there,
    // picks up an item, clicks anything else.
    void activate();

    // An item picked up by a click and not yet dropped: the next press drops
    // it where the pointer is, through the same path as a drag.
    Control* held() const { return held_; }
    void putBack();  // the held item goes back where it was
    bool pickUpOnClick = false;  // the mouse's setting

    // Every text worth reading aloud: the focused control's name, a message
    // box. Given untranslated, as the controls hold it.
    std::function<void(const std::string&)> onAnnounce;
    // Called, like afterEvent, after each event handled to the end (the
    // narration read aloud once the handler has set its last line).
    std::function<void()> onSettled;

    // The tool-tip to show now, if the pointer has rested long enough.
    struct Tip {
        std::string text;
        Point at;  // twips on the form, near the pointer
    };
    std::optional<Tip> tooltip() const;

    // The player acts: a click is about to reach `target`'s handler, or
    // `dropped` is about to be let go over `target` (null: over nothing of
    // the window), whether or not it takes drops; afterDrop once it has.
    std::function<void(Control& target)> beforeClick;
    std::function<void(Control* target, Control& dropped)> beforeDrop;
    std::function<void(Control* target, Control& dropped)> afterDrop;

    // Called after each input or timer event has been handled to the end,
    // never while a modal form (a message box) waits: the moment a game can
    // be saved.
    std::function<void()> afterEvent;

    // The pointer as a saved game remembers it: where it rests and for how long.
    struct PointerState {
        Point at{-1, -1};
        std::uint64_t restedMs = 0;
    };
    PointerState pointerState() const;
    // Puts the pointer back without any event; no button is held after it.
    void restorePointer(const PointerState& p);
    // A button is held: something is captured or dragged.
    bool buttonHeld() const { return captured_ || dragged_; }

    // Timers and other deadlines (the tool-tip delay).
    void addTimer(Timer& timer);
    const std::vector<Timer*>& timers() const { return timers_; }
    // How long until the timer fires next; nullopt when it is stopped.
    std::optional<std::uint64_t> timerRemaining(const Timer& t) const;
    // Sets the interval and the time to the next firing, without firing.
    void restoreTimer(Timer& t, int interval, std::uint64_t remaining);
    // While paused no timer fires; resuming keeps each one's time left.
    void pauseTimers();
    void resumeTimers();
    bool timersPaused() const { return pausedAt_.has_value(); }
    std::optional<std::uint64_t> nextDeadline() const;
    void runDue();  // fires every timer that is due, each once

    // A modal form lies centred over the front window and takes every click
    // and key until it closes; showModal blocks the calling handler until
    // then, so handler code stays straight-line.
    void showModal(Form& form);
    void closeModal(Form& form);
    Form* modal() const { return modals_.empty() ? nullptr : modals_.back(); }  // the top one open
    const std::vector<Form*>& modals() const { return modals_; }  // bottom first

    // The message box: a modal form with `text`, titled as the front window,
    // with one button for each caption ("OK" when none is given). It blocks
    // the calling handler and returns the index of the button pressed.
    int messageBox(std::string text, std::vector<std::string> buttons = {});
    // The box with OK and `side` left of it, which leaves the box open.
    void messageBox(std::string text, BoxButton side);
    const std::optional<std::string>& messageBoxText() const { return message_; }
    const std::optional<BoxButton>& messageBoxButton() const { return side_; }
    // While the box is open: shows `text` instead, the box laid out anew.
    void setMessageBoxText(std::string text);
    // Presses the box's side button when it is open and so named.
    bool pressMessageBoxButton(std::string_view name);
    void answerMessageBox(int button);
    void dismissMessageBox() { answerMessageBox(0); }  // as its first button does

    // Every way out of the program passes here: the X button, Ctrl+Q, the
    // window's close button, SIGTERM and SIGINT, and a failure during play.
    // `onEnd` runs first, once: the place to keep what must not be lost.
    std::function<void()> onEnd;
    [[noreturn]] void endProgram();
    [[noreturn]] void endProgram(std::string failure);

    void invalidate() { host_.invalidate(); }

private:
    friend class Timer;
    void scheduleTimer(Timer& t);
    void restartTooltip();
    void openModal(Form& form);
    void centre(Form& form) const;
    void layOutMessageBox();  // for message_, answers_ and side_
    // Opens the box (or shows `text` in the one open) and waits for its answer.
    int showMessageBox(std::string text, std::vector<std::string> answers, std::optional<BoxButton> side);
    // Runs the host's nested loop until `done`: the handler that opened a
    // modal form waits here.
    void waitWhileModal(const std::function<bool()>& done);
    bool isModal(const Form* form) const;
    // A point of the front window on the client area of `form`, which may
    // be a modal form lying over it.
    Point onForm(const Form* form, Point p) const;
    Point relative(const Control& c, Point p) const;  // p on the front window
    void dropOn(Control& source, Point p);  // the end of every drag and every held item
    void announce(const std::string& text) {
        if (onAnnounce && !text.empty()) onAnnounce(text);
    }
    [[noreturn]] void end(std::optional<std::string> failure);

    Host& host_;
    std::vector<Form*> forms_;  // front first
    std::vector<Timer*> timers_;
    Point mouse_{-1, -1};  // outside until the pointer first moves
    Control* captured_ = nullptr;
    Control* dragged_ = nullptr;
    Point dragGrab_;
    TextBox* focus_ = nullptr;
    // Space just pressed a control: the space the same press types is not for the box.
    bool spacePressedAControl_ = false;
    Control* focused_ = nullptr;
    Control* held_ = nullptr;
    Point pressedAt_;  // where the last drag started
    const Control* tipControl_ = nullptr;
    std::uint64_t restSince_ = 0;
    std::vector<Form*> modals_;  // open, bottom first
    MessageBox messageBox_;
    std::optional<std::string> message_;
    std::vector<std::string> answers_;  // the open box's answering buttons
    std::optional<BoxButton> side_;
    int answer_ = 0;
    int waiting_ = 0;  // handlers waiting in a modal loop
    std::optional<std::uint64_t> pausedAt_;
    void settled();
};

}  // namespace forms
