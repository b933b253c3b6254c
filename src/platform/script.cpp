#include "platform/script.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/paths.h"
#include "platform/renderer.h"

namespace platform {

using forms::Control;
using forms::Point;
using nlohmann::ordered_json;

namespace {
// The end of the script reached inside a modal dialog.
struct ScriptFinished {};

std::vector<std::string> split(const std::string& s, std::size_t maxParts) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (parts.size() + 1 < maxParts) {
        std::size_t sp = s.find(' ', i);
        if (sp == std::string::npos) break;
        parts.push_back(s.substr(i, sp - i));
        i = sp + 1;
    }
    parts.push_back(s.substr(i));
    return parts;
}

long long number(const std::string& s) {
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(s, &used);
    } catch (const std::exception&) {
        throw ScriptError("not a number: " + s);
    }
    if (used != s.size()) throw ScriptError("not a number: " + s);
    return v;
}

// A number that must lie in [lo, hi]; the error says which range.
long long number(const std::string& s, long long lo, long long hi, const char* what) {
    long long v = number(s);
    if (v < lo || v > hi)
        throw ScriptError(std::string(what) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
    return v;
}

// Far beyond any window, yet small enough that twips never overflow.
constexpr long long kMaxPixel = 1'000'000;
// A day of game time: longer waits are typing mistakes.
constexpr long long kMaxWaitMs = 24LL * 60 * 60 * 1000;

// A long wait steps through at most this many timer deadlines; after that the
// clock jumps, and every late timer fires once, as on a machine that slept.
constexpr int kMaxWaitSteps = 1000;

// Writes the whole buffer or says why not: a full disk is a failure, not a
// silently truncated picture.
void writeFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::FILE* f = openFile(file, "wb");
    if (!f) throw ScriptError("cannot write " + utf8(file) + ": " + std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    int err = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw ScriptError("cannot write " + utf8(file) + ": " + std::strerror(err ? err : errno));
}

// An SDL stream that appends to a byte vector, so a PNG is encoded in memory.
SDL_RWops* vectorStream(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw ScriptError(std::string("cannot draw: ") + SDL_GetError());
    rw->hidden.unknown.data1 = &bytes;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(ptr);
        out->insert(out->end(), p, p + size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}
}  // namespace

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

HeadlessPlatform::HeadlessPlatform(std::filesystem::path data) : data_(std::move(data)) { TTF_Init(); }

HeadlessPlatform::~HeadlessPlatform() {
    canvas_.reset();
    TTF_Quit();
}

void HeadlessPlatform::runModal(const std::function<bool()>& done) {
    while (!done())
        if (!step || !step()) throw ScriptFinished{};
}

void HeadlessPlatform::advance(std::uint64_t ms, forms::Desktop& desktop) {
    const std::uint64_t target = clock_ + ms;
    for (int steps = 0; steps < kMaxWaitSteps; ++steps) {
        auto next = desktop.nextDeadline();
        if (!next || *next > target) break;
        clock_ = std::max(clock_, *next);
        desktop.runDue();
        auto after = desktop.nextDeadline();
        if (after && *after == *next) break;  // nothing moved on; never spin
    }
    clock_ = target;
    desktop.runDue();
}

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
        canvas_->surface = SDL_CreateRGBSurfaceWithFormat(0, forms::toPixels(form->rect().width),
                                                          forms::toPixels(form->rect().height), 32,
                                                          SDL_PIXELFORMAT_RGB888);
        if (!canvas_->surface) throw ScriptError(std::string("cannot draw: ") + SDL_GetError());
        canvas_->sdl = SDL_CreateSoftwareRenderer(canvas_->surface);
        if (!canvas_->sdl) throw ScriptError(std::string("cannot draw: ") + SDL_GetError());
        canvas_->renderer = std::make_unique<Renderer>(canvas_->sdl, data_);
    }
    canvas_->renderer->loadPictures(*form);
    canvas_->renderer->draw(desktop, *form, {.outlines = outlines});
    SDL_RenderPresent(canvas_->sdl);
    std::vector<unsigned char> png;
    if (IMG_SavePNG_RW(canvas_->surface, vectorStream(png), 1) != 0)
        throw ScriptError("cannot write " + utf8(file) + ": " + IMG_GetError());
    writeFile(file, png);
}

ScriptRunner::ScriptRunner(HeadlessPlatform& platform, forms::Desktop& desktop, ScriptHooks& hooks, std::ostream& out)
    : platform_(platform), desktop_(desktop), hooks_(hooks), out_(out) {}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
    in_ = &in;
    lineNo_ = 0;
    platform_.step = [this] { return step(); };
    try {
        while (step()) {
        }
        return 0;
    } catch (const forms::ProgramEnded&) {
        out_ << "{\"ended\":true}" << std::endl;
        return 0;
    } catch (const ScriptFinished&) {
        return 0;
    } catch (const std::exception& e) {
        out_.flush();
        err << "error: line " << lineNo_ << ": " << e.what() << std::endl;
        return 1;
    }
}

bool ScriptRunner::step() {
    std::string line;
    while (std::getline(*in_, line)) {
        ++lineNo_;
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        if (lineNo_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        execute(line);
        return true;
    }
    return false;
}

Control& ScriptRunner::control(const std::string& name) {
    Control* c = desktop_.find(name);
    if (!c) throw ScriptError("no control named " + name);
    return *c;
}

std::optional<Point> reachablePoint(const forms::Desktop& desktop, const Control& c) {
    forms::Form* form = c.form();
    if (!c.shown() || form != desktop.front()) return std::nullopt;
    forms::Rect r = c.rectOnForm();
    // Pointer positions are whole pixels, as a player's would be.
    int x0 = std::max(0, forms::toPixels(r.left + forms::kTwipsPerPixel - 1));
    int y0 = std::max(0, forms::toPixels(r.top + forms::kTwipsPerPixel - 1));
    int x1 = std::min(forms::toPixels(form->rect().width), forms::toPixels(r.left + r.width - 1) + 1);
    int y1 = std::min(forms::toPixels(form->rect().height), forms::toPixels(r.top + r.height - 1) + 1);
    auto hits = [&](int x, int y) { return forms::Desktop::hitTest(*form, {forms::toTwips(x), forms::toTwips(y)}) == &c; };
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    if (x0 < x1 && y0 < y1 && hits(cx, cy)) return Point{forms::toTwips(cx), forms::toTwips(cy)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (hits(x, y)) return Point{forms::toTwips(x), forms::toTwips(y)};
    return std::nullopt;
}

std::optional<Point> ScriptRunner::reachablePoint(const Control& c) { return platform::reachablePoint(desktop_, c); }

void ScriptRunner::move(Point p) { desktop_.mouseMove(p); }

Control& ScriptRunner::reachable(const std::string& name) {
    Control& c = control(name);
    if (desktop_.messageBoxText()) throw ScriptError("a message box blocks " + name);
    return c;
}

void ScriptRunner::letGo() {
    if (!held_) return;
    held_ = false;
    desktop_.mouseUp(forms::MouseButton::Left, desktop_.mousePosition());
}

void ScriptRunner::requireOwnVisibility(const Control& c) {
    // Refused before the strip is brought up, so a failed command moves nothing.
    if (!c.visible()) throw ScriptError(c.name() + " is hidden");
    if (c.form() != desktop_.front()) throw ScriptError(c.name() + " is not in the front window");
}

void ScriptRunner::click(Control& c) {
    requireOwnVisibility(c);
    letGo();
    hooks_.prepareClick(c, *this);
    auto p = reachablePoint(c);
    if (!p) throw ScriptError(c.name() + (c.shown() ? " is covered" : " is hidden"));
    move(*p);
    desktop_.mouseDown(forms::MouseButton::Left, *p);
    desktop_.mouseUp(forms::MouseButton::Left, *p);
}

void ScriptRunner::drop(Control& item, Control& target) {
    if (!item.draggable) throw ScriptError(item.name() + " cannot be dragged");
    requireOwnVisibility(item);
    requireOwnVisibility(target);
    letGo();
    hooks_.prepareDrag(item, *this);
    auto from = reachablePoint(item);
    if (!from) throw ScriptError(item.name() + (item.shown() ? " is covered" : " is hidden"));
    move(*from);
    desktop_.mouseDown(forms::MouseButton::Left, *from);
    if (desktop_.dragged() != &item) {
        if (desktop_.captured()) desktop_.mouseUp(forms::MouseButton::Left, *from);
        throw ScriptError(item.name() + " cannot be dragged");
    }
    auto to = reachablePoint(target);
    if (!to) {
        desktop_.mouseUp(forms::MouseButton::Left, *from);  // let go where it started
        throw ScriptError(target.name() + (target.shown() ? " is covered" : " is hidden"));
    }
    move(*to);
    desktop_.mouseUp(forms::MouseButton::Left, *to);
}

ordered_json ScriptRunner::describe(const Control& c) {
    forms::Rect r = c.rect();
    ordered_json j{{"name", c.name()}, {"visible", c.visible()}, {"shown", c.shown()}, {"left", r.left},
                   {"top", r.top},     {"width", r.width},      {"height", r.height}, {"tooltip", c.tooltip},
                   {"pointer", forms::pointerName(c.pointer)}};
    switch (c.kind()) {
        case Control::Kind::Label: j["caption"] = static_cast<const forms::Label&>(c).caption(); break;
        case Control::Kind::Button: j["caption"] = static_cast<const forms::Button&>(c).caption(); break;
        case Control::Kind::TextBox: j["text"] = static_cast<const forms::TextBox&>(c).text(); break;
        default: break;
    }
    return j;
}

ordered_json ScriptRunner::dump() {
    ordered_json j;
    forms::Form* front = desktop_.front();
    j["form"] = front ? ordered_json(front->name()) : ordered_json(nullptr);
    ordered_json forms = ordered_json::array();
    for (forms::Form* f : desktop_.visibleForms()) forms.push_back(f->name());
    j["forms"] = forms;
    hooks_.dump(j);
    ordered_json visible = ordered_json::array();
    if (front)
        for (const Control* c : front->declared())
            if (c->shown()) visible.push_back(c->name());
    j["visible"] = visible;
    const auto& box = desktop_.messageBoxText();
    j["messageBox"] = box ? ordered_json(*box) : ordered_json(nullptr);
    j["sounds"] = platform_.takeSounds();
    return j;
}

void ScriptRunner::execute(const std::string& written) {
    const std::string line = numbers_.substitute(written);
    auto parts = split(line, 2);
    const std::string& cmd = parts[0];
    const std::string rest = parts.size() > 1 ? parts[1] : "";
    auto args = [&](std::size_t n) {
        auto a = split(rest, n);
        if (rest.empty() || a.size() != n) throw ScriptError(cmd + " takes " + std::to_string(n) + " argument(s)");
        return a;
    };
    auto pixel = [&](const std::vector<std::string>& a) {
        return Point{forms::toTwips(static_cast<int>(number(a[0], -kMaxPixel, kMaxPixel, "a pixel"))),
                     forms::toTwips(static_cast<int>(number(a[1], -kMaxPixel, kMaxPixel, "a pixel")))};
    };
    auto print = [&](const ordered_json& j) {
        out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    };

    if (cmd == "click") {
        click(reachable(args(1)[0]));
    } else if (cmd == "drop") {
        auto a = args(2);
        Control& item = reachable(a[0]);
        drop(item, control(a[1]));
    } else if (cmd == "move") {
        move(pixel(args(2)));
    } else if (cmd == "press" || cmd == "release") {
        Point p = pixel(args(2));
        if (cmd == "press") letGo();  // one button: a second press first lets go
        move(p);
        held_ = cmd == "press";
        if (cmd == "press") desktop_.mouseDown(forms::MouseButton::Left, p);
        else desktop_.mouseUp(forms::MouseButton::Left, p);
    } else if (cmd == "type") {
        auto a = split(rest, 2);
        if (rest.empty()) throw ScriptError("type takes a text box and a text");
        Control& c = reachable(a[0]);
        if (c.kind() != Control::Kind::TextBox) throw ScriptError(a[0] + " is not a text box");
        hooks_.prepareClick(c, *this);  // a player brings the box within reach first
        if (!c.shown()) throw ScriptError(a[0] + " is hidden");
        auto& box = static_cast<forms::TextBox&>(c);
        desktop_.setFocus(&box);
        box.setText(a.size() > 1 ? a[1] : "");
    } else if (cmd == "ok") {
        if (!rest.empty()) throw ScriptError("ok takes no argument");
        if (!desktop_.messageBoxText()) throw ScriptError("no message box is open");
        desktop_.dismissMessageBox();
    } else if (cmd == "wait") {
        long long ms = number(args(1)[0], 0, kMaxWaitMs, "wait");
        platform_.advance(static_cast<std::uint64_t>(ms), desktop_);
    } else if (cmd == "dump") {
        print(dump());
    } else if (cmd == "read") {
        auto a = args(2);
        Control& c = control(a[1]);
        requireOwnVisibility(c);
        numbers_.read(a[0], c);
    } else if (cmd == "get") {
        print(describe(control(args(1)[0])));
    } else if (cmd == "set") {
        auto a = args(2);
        if (!hooks_.setVar(a[0], number(a[1]))) throw ScriptError("no variable named " + a[0]);
    } else if (cmd == "show" || cmd == "hide") {
        control(args(1)[0]).setVisible(cmd == "show");
    } else if (cmd == "screenshot") {
        auto a = split(rest, 2);
        if (rest.empty() || (a.size() == 2 && a[1] != "outlines"))
            throw ScriptError("screenshot takes a file and optionally the word outlines");
        platform_.screenshot(desktop_, pathFromUtf8(a[0]), a.size() == 2);
    } else {
        throw ScriptError("unknown command " + cmd);
    }
}

}  // namespace platform
