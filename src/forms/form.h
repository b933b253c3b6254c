#pragma once
#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/textbox.h"

namespace forms {

class Desktop;

// A periodic timer. It fires on the toolkit's thread, between events, every
// `interval` milliseconds once the interval is non-zero.
class Timer {
public:
    explicit Timer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    std::function<void()> onTimer;
    // The game's timers stand still while it is paused; one that drives the
    // program itself (a replay reading its script) keeps running.
    bool pausable = true;

private:
    friend class Desktop;
    std::string name_;
    int interval_ = 0;
    std::uint64_t due_ = 0;
    Desktop* desktop_ = nullptr;
};

// A top-level window: a container with a client size and a Load event that
// runs once, the first time the form is shown.
class Form : public Container {
public:
    Form(std::string name, int widthTwips, int heightTwips, std::string title,
         Color background = colors::black);
    Kind kind() const override { return Kind::Form; }

    const std::string& title() const { return title_; }
    Color background() const { return background_; }
    Desktop* desktop() const { return desktop_; }

    void show();  // loads first, then shows and brings to the front
    bool loaded() const { return loaded_; }
    // A restored game marks its forms loaded so that showing them later does
    // not start a new game over it.
    void setLoaded(bool loaded) { loaded_ = loaded; }

    // Every control of the form, in the order they were added.
    const std::vector<Control*>& declared() const { return declared_; }
    Control* find(std::string_view name) const;

    std::function<void()> onLoad;
    // While the form is modal, Return and Space press `acceptButton` and
    // Escape presses `cancelButton`.
    Button* acceptButton = nullptr;
    Button* cancelButton = nullptr;
    std::string icon;  // the picture of the window's icon; empty for the platform's own
    // Drawn over the visible form beneath it, which shows dimmed (a menu).
    bool overlay = false;
    // Part of a saved game; false for windows that are not, as a menu.
    bool saved = true;
    // Keys the front form gets before the focused text box; true when used.
    std::function<bool(Key)> onKey;

private:
    friend class Container;
    friend class Desktop;
    void declare(Control& c);
    std::string title_;
    Color background_;
    bool loaded_ = false;
    Desktop* desktop_ = nullptr;
    std::vector<Control*> declared_;
};

}  // namespace forms
