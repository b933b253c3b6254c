/*
 * Plays a script in the live window at a pace a person can follow. The constructor maps each
 * script verb to an action, registers a timer that is not paused by the pause menu, ticking every
 * kFrameMs, and installs an SDL event filter that holds back real mouse events. The first tick
 * runs the whole script through step(); every gesture waits in the host's modal loop, so later
 * ticks land in frame(), which animates the current glide and, when a message box opens, runs the
 * next lines from inside it. At the end the timer's interval is set to 0 and the previous event
 * filter comes back.
 */
#include "platform/replay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace platform {

using forms::Control;
using forms::Point;

namespace {
// How a person moves and reads.
constexpr double kGlidePixelsPerMs = 0.9;
// Glide time is distance over speed, clamped: 450 px takes 500 ms, while 100 px (111 ms) is raised
// to 250 ms and 1200 px is cut to 1000 ms.
constexpr double kShortestGlideMs = 250;
constexpr double kLongestGlideMs = 1000;
// Moves of at most this many pixels last 0.75 of a frame (12 ms) instead of a full glide.
constexpr int kWigglePixels = 3;  // moves this small are nudges, not journeys
constexpr double kBeforePressMs = 180;
constexpr double kHoldMs = 90;
constexpr double kKeyMs = 110;
constexpr double kGlanceMs = 700;          // nothing new to read
// Reading time is 1200 ms plus 45 ms per letter, capped at 30000 ms: 40 letters wait 3000 ms, and
// the cap is reached at 640 letters.
constexpr double kReadMs = 1200;           // something new: a moment to look up
constexpr double kReadPerLetterMs = 45;    // and the time to read it
constexpr double kLongestReadMs = 30000;

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so "čaj" is 4 bytes but 3
// letters.
std::size_t letters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double speedFromEnvironment() {
    const char* v = std::getenv("TROVANKA_REPLAY_SPEED");
    if (!v) return 1.0;
    char* end = nullptr;
    double s = std::strtod(v, &end);
    // The whole string must parse to a positive finite number; "2x", "0", "-1" and "inf" all fall
    // back to 1.
    return end != v && *end == '\0' && s > 0 && std::isfinite(s) ? s : 1.0;
}

// The game's window: the one SDL window that is shown.
SDL_Window* shownWindow() {
    // Mouse focus first, then keyboard focus, then a scan of window IDs 1 to 15 for one flagged as
    // shown.
    if (SDL_Window* w = SDL_GetMouseFocus()) return w;
    if (SDL_Window* w = SDL_GetKeyboardFocus()) return w;
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN)) return w;
    return nullptr;
}
}  // namespace

Replay::Replay(forms::Desktop& desktop, ScriptHooks& hooks, script::Source& script, std::optional<double> speed)
    : desktop_(desktop), hooks_(hooks), reader_(script, numbers_), speed_(speed.value_or(speedFromEnvironment())) {
    using script::Command;
    auto nothing = [](const Command&) {};  // only looks: the window already shows it
    actions_ = {
        {"click",
         [this](const Command& c) {
             const auto& button = desktop_.messageBoxButton();
             // Only a message box button whose name matches the argument is pressed through the
             // box; any other name is clicked as an ordinary control.
             if (!button || button->name != c.arg(0)) return click(control(c.arg(0)));
             pause(kGlanceMs);  // the box's own second button: a look, a press, a look
             desktop_.pressMessageBoxButton(c.arg(0));
             pause(kGlanceMs);
         }},
        {"wheel",
         [this](const Command& c) {
             desktop_.mouseWheel(static_cast<int>(c.number(0)));
             pause(kHoldMs);
         }},
        {"drop",
         [this](const Command& c) {
             // Looked up in its own statement so the item is resolved before the target, which the
             // evaluation order of one call's arguments would not fix.
             Control& item = control(c.arg(0));
             drop(item, control(c.arg(1)));
         }},
        {"move", [this](const Command& c) { pointer(c); }},
        {"press", [this](const Command& c) { pointer(c); }},
        {"release", [this](const Command& c) { pointer(c); }},
        {"type",
         [this](const Command& c) {
             Control& box = control(c.arg(0));
             // This check is what makes the static_cast below valid.
             if (box.kind() != Control::Kind::TextBox) throw ScriptError(script::head(c.arg(0)) + " is not a text box");
             type(static_cast<forms::TextBox&>(box), c.arg(1));
         }},
        {"ok", [this](const Command&) { answerMessageBox(); }},
        {"wait", [this](const Command& c) { pause(static_cast<double>(c.number(0))); }},
        {"dump", nothing},
        {"read",
         [this](const Command& c) {
             Control& shown = control(c.arg(1));
             requireVisible(shown);
             numbers_.read(c.arg(0), shown);
         }},
        {"get", nothing},
        {"set",
         [this](const Command& c) {
             if (!hooks_.setVar(c.arg(0), c.number(1))) throw ScriptError("no variable named " + script::head(c.arg(0)));
         }},
        {"show", [this](const Command& c) { control(c.arg(0)).setVisible(true); }},
        {"hide", [this](const Command& c) { control(c.arg(0)).setVisible(false); }},
        {"screenshot", nothing},
        // Saves and loads as the script mode does, into the same folder.
        {"save", [this](const Command& c) { hooks_.save(c.arg(0)); }},
        {"load",
         [this](const Command& c) {
             hooks_.load(c.arg(0));
             // A press held before the load would otherwise make the next `press` release a button
             // the loaded game never saw.
             held_ = false;  // the loaded game holds no button
         }},
        {"menu",
         [this](const Command&) {
             if (desktop_.messageBoxText()) throw ScriptError("a message box is open");
             hooks_.openMenu();
         }},
    };
    // Checks the table against every command, under the name "the replay".
    script::requireEveryCommand(actions_, "the replay");
    timer_.pausable = false;  // the replay goes on through the pause menu
    desktop_.addTimer(timer_);
    timer_.onTimer = [this] { tick(); };
    timer_.setInterval(kFrameMs);
    // From here until the script ends, only the replay moves the mouse.
    holdMouseEvents(true);
}

Replay::~Replay() { holdMouseEvents(false); }

void Replay::holdMouseEvents(bool hold) {
    // Installing twice would save this filter as the "other" one and chain it to itself.
    if (hold == holding_) return;
    holding_ = hold;
    if (hold) {
        SDL_GetEventFilter(&otherFilter_, &otherFilterData_);
        SDL_SetEventFilter(&Replay::filterEvent, this);
    } else {
        SDL_SetEventFilter(otherFilter_, otherFilterData_);
    }
}

// Returning 0 drops the event; mouse events and an Esc key-down are dropped, everything else goes
// on to the filter that was there before, or is kept.
int Replay::filterEvent(void* replay, SDL_Event* e) {
    auto* self = static_cast<Replay*>(replay);
    switch (e->type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return 0;
        case SDL_KEYDOWN:
            if (e->key.keysym.sym == SDLK_ESCAPE) {
                self->escape_ = true;
                return 0;
            }
            break;
        default: break;
    }
    return self->otherFilter_ ? self->otherFilter_(self->otherFilterData_, e) : 1;
}

void Replay::tick() {
    if (started_) {
        frame();
        return;
    }
    // The first tick plays the whole script; the ticks that come while a
    // gesture runs the event loop animate it.
    started_ = true;
    // The opening narration gets its reading time before the first line runs.
    pause(std::min(kLongestReadMs, kReadMs + kReadPerLetterMs * static_cast<double>(letters(narration()))));
    while (step()) {
    }
    finished_ = true;
    timer_.setInterval(0);  // an idle game again, in the player's hands
    holdMouseEvents(false);
}

void Replay::frame() {
    // Esc stops the show, and with it the game, as the X button would.
    if (escape_) desktop_.endProgram();
    if (glide_) {
        // Elapsed time over duration, clamped to 1; smoothstep 3t² − 2t³ maps t = 0.25 to 0.156
        // and t = 0.5 to 0.5.
        double t = std::min(1.0, static_cast<double>(desktop_.host().now() - glide_->start) / glide_->duration);
        double e = t * t * (3 - 2 * t);  // eases in and out, as a hand does
        Point p{static_cast<int>(std::lround(glide_->from.x + (glide_->to.x - glide_->from.x) * e)),
                static_cast<int>(std::lround(glide_->from.y + (glide_->to.y - glide_->from.y) * e))};
        Point twips{forms::toTwips(p.x), forms::toTwips(p.y)};
        desktop_.mouseMove(twips);
        // The desktop gets the position in twips, and the real cursor is warped to match, so the
        // player sees it move.
        showPointer(twips);
        if (t >= 1) glide_.reset();
    }
    // A click opened a message box and waits inside it: the next lines answer it.
    if (desktop_.messageBoxText() && !answering_ && !finished_) {
        answering_ = true;
        while (desktop_.messageBoxText() && step()) {
        }
        answering_ = false;
    }
}

void Replay::waitUntil(const std::function<bool()>& done) { desktop_.host().runModal(done); }

void Replay::pause(double ms) {
    // Waits shrink with speed (a 700 ms glance lasts 350 ms at speed 2); negative times become 0.
    const std::uint64_t until = desktop_.host().now() + static_cast<std::uint64_t>(std::max(0.0, ms / speed_));
    waitUntil([&] { return desktop_.host().now() >= until; });
}

void Replay::glide(Point to) {
    Point at = desktop_.mousePosition();
    Point from{forms::toPixels(at.x), forms::toPixels(at.y)};
    // A negative position means the pointer has not entered the window.
    if (at.x < 0 || at.y < 0) from = {400, 300};  // the pointer has not entered yet
    Point target{forms::toPixels(to.x), forms::toPixels(to.y)};
    double distance = std::hypot(target.x - from.x, target.y - from.y);
    double ms = distance <= kWigglePixels
                    ? kFrameMs * 0.75
                    : std::clamp(distance / kGlidePixelsPerMs, kShortestGlideMs, kLongestGlideMs);
    // At least 1 ms, so frame() never divides by zero.
    glide_ = Glide{from, target, desktop_.host().now(), std::max(1.0, ms / speed_)};
    // Returns once frame() has reached t = 1 and reset glide_.
    waitUntil([this] { return !glide_; });
}

void Replay::showPointer(Point p) {
    SDL_Window* window = shownWindow();
    if (!window) return;
    int x = forms::toPixels(p.x), y = forms::toPixels(p.y);
    // The game draws on a logical canvas that the window may scale.
    if (SDL_Renderer* r = SDL_GetRenderer(window))
        SDL_RenderLogicalToWindow(r, static_cast<float>(x), static_cast<float>(y), &x, &y);
    SDL_WarpMouseInWindow(window, x, y);
}

std::optional<Point> Replay::reachablePoint(const Control& c) { return platform::reachablePoint(desktop_, c); }

void Replay::requireVisible(const Control& c) const {
    if (!c.visible()) throw ScriptError(c.name() + " is hidden");
    if (c.form() != desktop_.front()) throw ScriptError(c.name() + " is not in the front window");
    if (desktop_.messageBoxText()) throw ScriptError("a message box blocks " + c.name());
}

Point Replay::approach(Control& c, const std::function<void()>& bringWithinReach) {
    // On its way the pointer may slide the strip away or scroll its row, as
    // a player's does; then the player brings the thing back and aims again.
    for (int tries = 0; tries < 4; ++tries) {
        bringWithinReach();
        auto p = reachablePoint(c);
        if (!p) continue;
        glide(*p);
        if (forms::Desktop::hitTest(*c.form(), *p) == &c) return *p;
    }
    throw ScriptError(c.name() + (c.shown() ? " is covered" : " is hidden"));
}

std::string Replay::narration() {
    nlohmann::ordered_json j;
    hooks_.dump(j);
    // An empty string when the dump has no narration.
    return j.value("narration", "");
}

void Replay::readingPause(const std::string& before) {
    std::string now = narration();
    pause(now == before ? kGlanceMs
                        : std::min(kLongestReadMs, kReadMs + kReadPerLetterMs * static_cast<double>(letters(now))));
}

void Replay::click(Control& c) {
    requireVisible(c);
    // Taken before the gesture so readingPause can tell whether the click changed the narration.
    std::string before = narration();
    Point p = approach(c, [&] { hooks_.prepareClick(c, *this); });
    pause(kBeforePressMs);
    desktop_.mouseDown(forms::MouseButton::Left, p);
    pause(kHoldMs);
    desktop_.mouseUp(forms::MouseButton::Left, p);
    readingPause(before);
}

void Replay::drop(Control& item, Control& target) {
    if (!item.draggable) throw ScriptError(item.name() + " cannot be dragged");
    requireVisible(item);
    requireVisible(target);
    std::string before = narration();
    Point from = approach(item, [&] { hooks_.prepareDrag(item, *this); });
    pause(kBeforePressMs);
    desktop_.mouseDown(forms::MouseButton::Left, from);
    // Pressing must have started dragging this very item.
    if (desktop_.dragged() != &item) throw ScriptError(item.name() + " cannot be dragged");
    auto to = reachablePoint(target);
    if (!to) {
        // Releases the button before throwing, so no press is left held.
        desktop_.mouseUp(forms::MouseButton::Left, from);
        throw ScriptError(target.name() + (target.shown() ? " is covered" : " is hidden"));
    }
    glide(*to);  // the item travels under the pointer
    pause(kHoldMs);
    desktop_.mouseUp(forms::MouseButton::Left, *to);
    readingPause(before);
}

void Replay::type(forms::TextBox& box, const std::string& text) {
    requireVisible(box);
    Point p = approach(box, [&] { hooks_.prepareClick(box, *this); });
    pause(kBeforePressMs);
    desktop_.mouseDown(forms::MouseButton::Left, p);
    desktop_.mouseUp(forms::MouseButton::Left, p);
    desktop_.setFocus(&box);
    pause(kKeyMs * 2);
    // Selecting all first makes the typed text replace the box's contents; an empty text deletes
    // the selection with Backspace instead.
    desktop_.keyDown(forms::Key::SelectAll);
    pause(kKeyMs * 2);
    if (text.empty()) desktop_.keyDown(forms::Key::Backspace);
    for (std::size_t i = 0; i < text.size();) {
        // One code point per input event, so a multi-byte letter arrives whole.
        std::size_t next = forms::nextCodePoint(text, i);
        desktop_.textInput(std::string_view(text).substr(i, next - i));
        i = next;
        pause(kKeyMs);
    }
    pause(kGlanceMs);
}

void Replay::answerMessageBox() {
    const auto& box = desktop_.messageBoxText();
    if (!box) throw ScriptError("no message box is open");
    pause(std::min(kLongestReadMs, kReadMs + kReadPerLetterMs * static_cast<double>(letters(*box))));
    desktop_.dismissMessageBox();
    pause(kGlanceMs);
}

bool Replay::step() {
    try {
        // The next line may not have come yet: the window answers meanwhile.
        while (!reader_.poll()) waitUntil([this] { return reader_.poll(); });
        auto command = reader_.next(false);
        if (!command) return false;
        actions_.at(command->verb())(*command);
        return true;
    } catch (const ReplayError&) {
        // A ReplayError from a nested step already names its own line and passes through
        // unchanged; any other exception is wrapped with this line's number.
        throw;  // from a line answering a message box inside this one
    } catch (const std::exception& e) {
        throw ReplayError("replay stopped at line " + std::to_string(reader_.lineNumber()) + ": " + e.what());
    }
}

void Replay::pointer(const script::Command& c) {
    Point p = c.point(0);
    // A second `press` first releases the held button where the pointer is.
    if (c.verb() == "press" && held_) desktop_.mouseUp(forms::MouseButton::Left, desktop_.mousePosition());
    glide(p);
    if (c.verb() == "move") return;
    pause(kHoldMs);
    held_ = c.verb() == "press";
    if (held_) desktop_.mouseDown(forms::MouseButton::Left, p);
    else desktop_.mouseUp(forms::MouseButton::Left, p);
}

}  // namespace platform
