#pragma once
// A script played in the real window for a person to watch: the pointer
// glides visibly to each target, items are carried across the screen, text is
// typed a letter at a time, and after each step the game waits long enough to
// read the narration. It speaks the script mode's language; the commands that
// only look (dump, get, screenshot) do nothing here, as the window shows all.
//
// Each gesture runs the window's own event loop until it is done (as a modal
// dialog does), so the game draws, its timers tick and a message box opened by
// a click can be answered by the script's next line.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>

#include "forms/desktop.h"
#include "platform/script.h"
#include "platform/script_reader.h"

namespace platform {

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Replay : private Gestures {
public:
    // Starts at the desktop's first timer tick after the window shows. A
    // `speed` above 1 plays faster; by default it comes from the environment
    // variable TROVANKA_REPLAY_SPEED, else 1 (a pace a person can follow).
    // A command that cannot be carried out throws ReplayError naming the
    // line. While the next line has not come (a slow pipe), the window goes
    // on answering.
    Replay(forms::Desktop& desktop, ScriptHooks& hooks, script::Source& script,
           std::optional<double> speed = std::nullopt);
    ~Replay() override;
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // The script ran to its end without ending the game, which is now the player's.
    bool finished() const { return finished_; }

    static constexpr int kFrameMs = 16;

private:
    void tick();
    void frame();
    bool step();  // runs one command; false at the end of the script
    void pointer(const script::Command& c);  // move, press, release

    // Gestures; each returns when it is over.
    void glide(forms::Point to);
    void pause(double ms);
    void waitUntil(const std::function<bool()>& done);
    // Glides onto a point where `c` is hit, bringing it within reach first.
    forms::Point approach(forms::Control& c, const std::function<void()>& bringWithinReach);
    void click(forms::Control& c);
    void drop(forms::Control& item, forms::Control& target);
    void type(forms::TextBox& box, const std::string& text);
    void answerMessageBox();
    void readingPause(const std::string& narrationBefore);
    std::string narration();
    void requireVisible(const forms::Control& c) const;
    forms::Control& control(const std::string& name) { return script::control(desktop_, name); }
    void showPointer(forms::Point p);
    // While the script plays, it alone moves the mouse: the window's own
    // mouse events (the echo of each pointer move, a hand on the mouse) are
    // held back, so that none arrives late and undoes a step. Esc is caught
    // here too, however short the press.
    void holdMouseEvents(bool hold);
    static int SDLCALL filterEvent(void* replay, SDL_Event* e);

    void move(forms::Point twips) override { glide(twips); }
    std::optional<forms::Point> reachablePoint(const forms::Control& c) override;

    forms::Desktop& desktop_;
    ScriptHooks& hooks_;
    ScriptNumbers numbers_;
    script::Reader reader_;
    script::Actions actions_;
    double speed_;
    forms::Timer timer_{"replay"};
    bool started_ = false;
    bool finished_ = false;
    bool answering_ = false;  // lines run from inside a message box's loop
    bool held_ = false;       // a `press` without its `release` yet

    struct Glide {
        forms::Point from, to;  // whole pixels
        std::uint64_t start = 0;
        double duration = 0;
    };
    std::optional<Glide> glide_;
    bool holding_ = false;
    std::atomic<bool> escape_{false};  // Esc pressed while the script plays
    SDL_EventFilter otherFilter_ = nullptr;
    void* otherFilterData_ = nullptr;
};

}  // namespace platform
