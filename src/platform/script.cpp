/*
 * Drives a game from a script: ScriptRunner reads one command at a time through a Reader and looks
 * up the command's verb in an action table. It turns each command into the same desktop mouse, key
 * and focus calls a player's input would make. HeadlessPlatform replaces the window: its clock
 * moves only when the script waits, it collects sounds, speech and notices for `dump`, and it
 * draws screenshots on an off-screen software canvas. A modal dialog's nested loop pulls further
 * commands through the platform's `step` hook. If the script ends inside that loop, ScriptFinished
 * unwinds it, and `run` counts that as a normal finish.
 */
#include "platform/script.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "i18n/i18n.h"
#include "platform/fonts.h"
#include "platform/input_map.h"
#include "platform/paths.h"
#include "platform/renderer.h"
#include "platform/snapshot.h"
#include "platform/thumbnail.h"

namespace platform {

using forms::Control;
using forms::Point;
using nlohmann::ordered_json;

namespace {
// The end of the script reached inside a modal dialog.
struct ScriptFinished {};

// A long wait steps through at most this many timer deadlines; after that the
// clock jumps, and every late timer fires once, as on a machine that slept.
constexpr int kMaxWaitSteps = 1000;

}  // namespace

// Off-screen drawing target; the destructor frees in reverse order of creation: the Renderer, then
// the SDL renderer, then the surface it draws into.
struct HeadlessPlatform::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    ~Canvas() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

// The font library starts here and stops in the destructor; fonts, canvas and thumbnails are all
// made lazily in between.
HeadlessPlatform::HeadlessPlatform(std::filesystem::path data) : data_(std::move(data)) { TTF_Init(); }

HeadlessPlatform::~HeadlessPlatform() {
    // All three hold fonts, which must close before the font library does.
    canvas_.reset();
    fonts_.reset();
    thumbnails_.reset();
    TTF_Quit();
}

int HeadlessPlatform::textHeight(const std::string& text, const forms::Font& font, int wrap) {
    // Made on the first measurement only, so a script that never lays out text opens no fonts.
    if (!fonts_) fonts_ = std::make_unique<Fonts>(data_);
    return fonts_->height(i18n::translate(text), font, wrap, 1);
}

// Each turn of the loop runs one more script command until the dialog's condition holds; with no
// hook, or once the script is used up, nobody is left to close the dialog, so it unwinds.
void HeadlessPlatform::runModal(const std::function<bool()>& done) {
    while (!done())
        if (!step || !step()) throw ScriptFinished{};
}

// Steps from deadline to deadline so that each timer sees the clock at its own time; e.g. clock 0,
// wait 250, timers at 100 and 200: runDue at 100, at 200, then once more at 250.
void HeadlessPlatform::advance(std::uint64_t ms, forms::Desktop& desktop) {
    const std::uint64_t target = clock_ + ms;
    for (int steps = 0; steps < kMaxWaitSteps; ++steps) {
        auto next = desktop.nextDeadline();
        if (!next || *next > target) break;
        // std::max keeps the clock from running backwards when a deadline is already in the past.
        clock_ = std::max(clock_, *next);
        desktop.runDue();
        auto after = desktop.nextDeadline();
        if (after && *after == *next) break;  // nothing moved on; never spin
    }
    // Ends exactly on the target even when the steps ran out; this last runDue fires whatever is
    // still late.
    clock_ = target;
    desktop.runDue();
}

// Draws the front window only, so the output image has that window's size in pixels.
void HeadlessPlatform::screenshot(forms::Desktop& desktop, const std::filesystem::path& file, bool outlines) {
    forms::Form* form = desktop.front();
    if (!form) throw ScriptError("no window is shown");
    // A screenshot is as large as the window in front: a window of another
    // size gets a canvas of its own.
    if (canvas_ && (canvas_->surface->w != forms::toPixels(form->rect().width) ||
                    canvas_->surface->h != forms::toPixels(form->rect().height)))
        canvas_.reset();
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>();
        // The form's size in twips is converted to pixels; 32-bit RGB without alpha.
        canvas_->surface = SDL_CreateRGBSurfaceWithFormat(0, forms::toPixels(form->rect().width),
                                                          forms::toPixels(form->rect().height), 32,
                                                          SDL_PIXELFORMAT_RGB888);
        if (!canvas_->surface) throw ScriptError(std::string("cannot draw: ") + SDL_GetError());
        canvas_->sdl = SDL_CreateSoftwareRenderer(canvas_->surface);
        if (!canvas_->sdl) throw ScriptError(std::string("cannot draw: ") + SDL_GetError());
        // Renderer is kept with the canvas and reused by later screenshots of a window the same
        // size.
        canvas_->renderer = std::make_unique<Renderer>(canvas_->sdl, data_);
        // The pictures made while playing (the saves' thumbnails) go on every canvas.
        for (const auto& [name, png] : defined_) canvas_->renderer->pictures().define(name, png);
    }
    // Loaded on every call, since the front form may differ from the last screenshot's.
    canvas_->renderer->loadPictures(*form);
    canvas_->renderer->draw(desktop, *form, {.outlines = outlines, .bigText = bigText_});
    // Flushes the software renderer's drawing into the surface before it is saved.
    SDL_RenderPresent(canvas_->sdl);
    // savePng reports failure as a value carrying a message, which becomes a ScriptError.
    if (auto failed = savePng(canvas_->surface, file)) throw ScriptError(failed->message);
}

void HeadlessPlatform::speak(const std::string& text) {
    // Recorded only while speech is on, translated as a listener would hear it; empty text is
    // dropped.
    if (speech_ && !text.empty()) spoken_.push_back(i18n::translate(text));
}

std::string HeadlessPlatform::thumbnailPng(const forms::Form& form) {
    // A form not on a desktop yields empty bytes rather than a picture.
    if (!form.desktop()) return {};
    if (!thumbnails_) thumbnails_ = std::make_unique<Thumbnails>(data_);
    return thumbnails_->make(*form.desktop(), form);
}

// Bytes that fail Thumbnails::fits are stored as an empty picture under the same name and false is
// returned; defined_ keeps every picture so a canvas made later still receives it.
bool HeadlessPlatform::definePicture(const std::string& name, std::string png) {
    const bool fits = Thumbnails::fits(png);
    if (!fits) png.clear();
    if (canvas_) canvas_->renderer->pictures().define(name, png);
    defined_[name] = std::move(png);
    return fits;
}

// Builds the verb-to-action table; requireEveryCommand at the end throws std::logic_error if the
// table and the language disagree.
ScriptRunner::ScriptRunner(HeadlessPlatform& platform, forms::Desktop& desktop, ScriptHooks& hooks, std::ostream& out)
    : platform_(&platform), desktop_(&desktop), hooks_(&hooks), out_(out) {
    using script::Command;
    // One JSON object per line, compact and without ASCII escaping; invalid UTF-8 is replaced
    // instead of throwing.
    auto print = [this](const ordered_json& j) {
        out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    };
    actions_ = {
        {"click",
         [this](const Command& c) {
             // The message box's own second button, while the box is open.
             if (!desktop_->pressMessageBoxButton(c.arg(0))) click(reachable(c.arg(0)));
         }},
        {"wheel", [this](const Command& c) { desktop_->mouseWheel(static_cast<int>(c.number(0))); }},
        {"key",
         [this](const Command& c) {
             // A key press first releases any button a `press` left held.
             letGo();
             pressKey(*desktop_, *platform_, c.arg(0));
         }},
        {"pad",
         [this](const Command& c) {
             // A pad button first releases any mouse button a `press` left held, the same as a
             // key.
             letGo();
             pressPad(*desktop_, c.arg(0));
         }},
        {"drop",
         [this](const Command& c) {
             // Only the item goes through the message-box check; the target is just looked up by
             // name.
             Control& item = reachable(c.arg(0));
             drop(item, control(c.arg(1)));
         }},
        {"move", [this](const Command& c) { pointer(c); }},
        {"press", [this](const Command& c) { pointer(c); }},
        {"release", [this](const Command& c) { pointer(c); }},
        {"type", [this](const Command& c) { type(c); }},
        {"ok",
         [this](const Command&) {
             // Dismissing when no box is open is a script error, not a no-op.
             if (!desktop_->messageBoxText()) throw ScriptError("no message box is open");
             desktop_->dismissMessageBox();
         }},
        {"wait", [this](const Command& c) { platform_->advance(static_cast<std::uint64_t>(c.number(0)), *desktop_); }},
        {"dump", [this, print](const Command&) { print(dump()); }},
        {"read",
         [this](const Command& c) {
             // Checked before reading, so a hidden or back-window control cannot supply a value.
             Control& shown = control(c.arg(1));
             requireOwnVisibility(shown);
             numbers_.read(c.arg(0), shown);
         }},
        {"get", [this, print](const Command& c) { print(describe(control(c.arg(0)))); }},
        {"set",
         [this](const Command& c) {
             // setVar reports an unknown name by returning false; head keeps the quoted name
             // short.
             if (!hooks_->setVar(c.arg(0), c.number(1))) throw ScriptError("no variable named " + script::head(c.arg(0)));
         }},
        {"show", [this](const Command& c) { control(c.arg(0)).setVisible(true); }},
        {"hide", [this](const Command& c) { control(c.arg(0)).setVisible(false); }},
        {"screenshot", [this](const Command& c) { platform_->screenshot(*desktop_, pathFromUtf8(c.arg(0)), !c.arg(1).empty()); }},
        {"save", [this](const Command& c) { hooks_->save(c.arg(0)); }},
        {"load",
         [this](const Command& c) {
             hooks_->load(c.arg(0));
             held_ = false;  // the loaded game holds no button
         }},
        {"menu",
         [this](const Command&) {
             // The menu cannot open over a message box.
             if (desktop_->messageBoxText()) throw ScriptError("a message box is open");
             hooks_->openMenu();
         }},
    };
    script::requireEveryCommand(actions_, "the script mode");
}

// The old platform loses the hook first, so its modal loops stop pulling commands from this
// runner; the reader stays, so the script goes on in the new game.
void ScriptRunner::rebind(HeadlessPlatform& platform, forms::Desktop& desktop, ScriptHooks& hooks) {
    platform_->step = nullptr;
    platform_ = &platform;
    desktop_ = &desktop;
    hooks_ = &hooks;
    platform_->step = [this] { return step(); };
}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
    // Wraps the stream as a Source for the overload below.
    script::StreamSource source(in);
    return run(source, err);
}

int ScriptRunner::run(script::Source& in, std::ostream& err) {
    // A fresh reader per run, sharing numbers_ with any earlier run.
    reader_.emplace(in, numbers_);
    // Installed before the first command, so a dialog opened by any command can keep reading.
    platform_->step = [this] { return step(); };
    try {
        // afterLine runs only in this top loop, not for commands stepped from inside a modal
        // dialog.
        while (step())
            if (afterLine) afterLine();
        return 0;
    } catch (const forms::ProgramEnded&) {
        // The game quitting is a normal finish and is reported on the output stream.
        out_ << "{\"ended\":true}" << std::endl;
        return 0;
    } catch (const ScriptFinished&) {
        return 0;
    } catch (const std::exception& e) {
        // Flushed so that everything printed before the failure reaches out_ ahead of the error
        // message.
        out_.flush();
        err << "error: line " << reader_->lineNumber() << ": " << e.what() << std::endl;
        return 1;
    }
}

// The verb is found with `at`; the constructor's table check covers every verb of the language.
bool ScriptRunner::step() {
    auto command = reader_->next();
    if (!command) return false;
    if (beforeLine) beforeLine();
    actions_.at(command->verb())(*command);
    return true;
}

std::optional<Point> reachablePoint(const forms::Desktop& desktop, const Control& c) {
    forms::Form* form = c.form();
    // Not shown, or not in the front window: unreachable without looking further.
    if (!c.shown() || form != desktop.front()) return std::nullopt;
    forms::Rect r = c.rectOnForm();
    // Pointer positions are whole pixels, as a player's would be.
    int x0 = std::max(0, forms::toPixels(r.left + forms::kTwipsPerPixel - 1));
    int y0 = std::max(0, forms::toPixels(r.top + forms::kTwipsPerPixel - 1));
    int x1 = std::min(forms::toPixels(form->rect().width), forms::toPixels(r.left + r.width - 1) + 1);
    int y1 = std::min(forms::toPixels(form->rect().height), forms::toPixels(r.top + r.height - 1) + 1);
    auto hits = [&](int x, int y) { return forms::Desktop::hitTest(*form, {forms::toTwips(x), forms::toTwips(y)}) == &c; };
    // The centre is tried first; otherwise the scan goes row by row from the top left and takes
    // the first pixel that hits.
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    if (x0 < x1 && y0 < y1 && hits(cx, cy)) return Point{forms::toTwips(cx), forms::toTwips(cy)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (hits(x, y)) return Point{forms::toTwips(x), forms::toTwips(y)};
    return std::nullopt;
}

std::optional<Point> ScriptRunner::reachablePoint(const Control& c) { return platform::reachablePoint(*desktop_, c); }

void ScriptRunner::move(Point p) { desktop_->mouseMove(p); }

// Looking up the name first means an unknown control is reported before a blocking message box.
Control& ScriptRunner::reachable(const std::string& name) {
    Control& c = control(name);
    if (desktop_->messageBoxText()) throw ScriptError("a message box blocks " + script::head(name));
    return c;
}

void ScriptRunner::letGo() {
    if (!held_) return;
    held_ = false;
    // Released where the pointer is now, which may be far from where it was pressed.
    desktop_->mouseUp(forms::MouseButton::Left, desktop_->mousePosition());
}

void ScriptRunner::requireOwnVisibility(const Control& c) {
    // Refused before the strip is brought up, so a failed command moves nothing.
    if (!c.visible()) throw ScriptError(c.name() + " is hidden");
    if (c.form() != desktop_->front()) throw ScriptError(c.name() + " is not in the front window");
}

// Visibility is refused before prepareClick, so a bad click scrolls nothing; the point is found
// only after prepareClick, which may move the control.
void ScriptRunner::click(Control& c) {
    requireOwnVisibility(c);
    letGo();
    hooks_->prepareClick(c, *this);
    auto p = reachablePoint(c);
    if (!p) throw ScriptError(c.name() + (c.shown() ? " is covered" : " is hidden"));
    move(*p);
    desktop_->mouseDown(forms::MouseButton::Left, *p);
    // Down and up at the same point, so the desktop sees a complete click.
    desktop_->mouseUp(forms::MouseButton::Left, *p);
}

// Checks run before any gesture; once the button is down, every failure below releases it before
// throwing.
void ScriptRunner::drop(Control& item, Control& target) {
    if (!item.draggable) throw ScriptError(item.name() + " cannot be dragged");
    requireOwnVisibility(item);
    requireOwnVisibility(target);
    letGo();
    hooks_->prepareDrag(item, *this);
    auto from = reachablePoint(item);
    if (!from) throw ScriptError(item.name() + (item.shown() ? " is covered" : " is hidden"));
    move(*from);
    desktop_->mouseDown(forms::MouseButton::Left, *from);
    // The press did not start dragging this item; a captured pointer is released so no button
    // stays down.
    if (desktop_->dragged() != &item) {
        if (desktop_->captured()) desktop_->mouseUp(forms::MouseButton::Left, *from);
        throw ScriptError(item.name() + " cannot be dragged");
    }
    // Found only after the press, since starting a drag may change what covers the target.
    auto to = reachablePoint(target);
    if (!to) {
        desktop_->mouseUp(forms::MouseButton::Left, *from);  // let go where it started
        throw ScriptError(target.name() + (target.shown() ? " is covered" : " is hidden"));
    }
    move(*to);
    desktop_->mouseUp(forms::MouseButton::Left, *to);
}

// Captions are translated as shown; a text box's text is reported as typed.
ordered_json ScriptRunner::describe(const Control& c) {
    forms::Rect r = c.rect();
    ordered_json j{{"name", c.name()}, {"visible", c.visible()}, {"shown", c.shown()}, {"left", r.left},
                   {"top", r.top},     {"width", r.width},      {"height", r.height}, {"tooltip", i18n::translate(c.tooltip)},
                   {"pointer", forms::pointerName(c.pointer)}};
    switch (c.kind()) {
        // The Kind check makes the cast to Label safe for this case.
        case Control::Kind::Label: j["caption"] = i18n::translate(static_cast<const forms::Label&>(c).source()); break;
        case Control::Kind::Button: j["caption"] = i18n::translate(static_cast<const forms::Button&>(c).source()); break;
        case Control::Kind::TextBox: j["text"] = static_cast<const forms::TextBox&>(c).text(); break;
        default: break;
    }
    return j;
}

// Sounds and speech are taken and cleared, so each dump reports only what happened since the
// previous one.
ordered_json ScriptRunner::dump() {
    ordered_json j = observe();
    j["sounds"] = platform_->takeSounds();
    // Shown only when there is something, so that earlier dumps stay as they were.
    if (const Control* f = desktop_->focused()) j["focus"] = f->name();
    if (const Control* h = desktop_->held()) j["held"] = h->name();
    if (auto spoken = platform_->takeSpoken(); !spoken.empty()) j["spoken"] = spoken;
    return j;
}

// ordered_json keeps the keys in insertion order; the game's own fields come between `forms` and
// `visible`.
ordered_json ScriptRunner::observe() {
    ordered_json j;
    forms::Form* front = desktop_->front();
    j["form"] = front ? ordered_json(front->name()) : ordered_json(nullptr);
    ordered_json forms = ordered_json::array();
    for (forms::Form* f : desktop_->visibleForms()) forms.push_back(f->name());
    j["forms"] = forms;
    hooks_->dump(j);
    ordered_json visible = ordered_json::array();
    if (front)
        for (const Control* c : front->declared())
            if (c->shown()) visible.push_back(c->name());
    j["visible"] = visible;
    const auto& box = desktop_->messageBoxText();
    j["messageBox"] = box ? ordered_json(i18n::translate(*box)) : ordered_json(nullptr);
    return j;
}

// The pointer always moves first, so the desktop sees the hover before any press or release.
void ScriptRunner::pointer(const script::Command& c) {
    Point p = c.point(0);
    if (c.verb() == "press") letGo();  // one button: a second press first lets go
    move(p);
    if (c.verb() == "move") return;
    // held_ remembers an unmatched press so a later key, click or drop can release it.
    held_ = c.verb() == "press";
    if (held_) desktop_->mouseDown(forms::MouseButton::Left, p);
    else desktop_->mouseUp(forms::MouseButton::Left, p);
}

// The kind is checked before prepareClick moves anything; visibility after it, since it may bring
// the box into view.
void ScriptRunner::type(const script::Command& c) {
    Control& box = reachable(c.arg(0));
    if (box.kind() != Control::Kind::TextBox) throw ScriptError(script::head(c.arg(0)) + " is not a text box");
    hooks_->prepareClick(box, *this);  // a player brings the box within reach first
    if (!box.shown()) throw ScriptError(script::head(c.arg(0)) + " is hidden");
    desktop_->setFocus(&static_cast<forms::TextBox&>(box));
    // The whole text is replaced at once after focusing, not typed key by key.
    static_cast<forms::TextBox&>(box).setText(c.arg(1));
}

}  // namespace platform
