#include "platform/sdl_platform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "i18n/i18n.h"
#include "platform/input_map.h"
#include "platform/paths.h"
#include "platform/pointers.h"
#include "platform/quit_signals.h"
#include "platform/snapshot.h"
#include "platform/window_manager.h"
#ifdef _WIN32
#include "platform/win32.h"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/script.h"
#include "platform/web.h"
#endif

namespace platform {

namespace {
constexpr int kSoundChannel = 0;
// The background loop has a channel of its own: the effects never cut it off.
// SDL_mixer mixes it on the audio device's own thread, so a loop playing never
// wakes the event loop.
constexpr int kAmbienceChannel = 1;
constexpr int kAmbienceFadeMs = 700;
constexpr std::uint64_t kNoticeMs = 2000;
constexpr const char* kDamagedEnglish = N_("Anglický překlad je poškozený, hra zůstává česky");
// The game's own notices name a folder and a reason: time to read them.
constexpr std::uint64_t kGameNoticeMs = 8000;
// Decoded pictures kept at 1×; the large set takes four times as much.
constexpr std::size_t kPictureBudget = 8u << 20;

// Milliseconds since this process was started, from the kernel's clock.
#ifdef _WIN32
double processAgeMs() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;  // 100 ns ticks
}
#else
double processAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    timespec up{};
    clock_gettime(CLOCK_BOOTTIME, &up);
    double startedMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return up.tv_sec * 1000.0 + up.tv_nsec / 1e6 - startedMs;
}
#endif

bool timing() { return SDL_getenv("TROVANKA_TIMING") != nullptr; }

#ifdef __EMSCRIPTEN__
const SdlPlatform* running = nullptr;  // the page runs one game
#endif

// A picture the window itself needs (a pointer, an icon), once its file is here.
SDL_Surface* loadSurface(const std::filesystem::path& file) {
    if (!dataFileExists(file)) return nullptr;
    fetchDataFile(file);
    return IMG_Load(utf8(file).c_str());
}

// A GPU shows up as a DRM render node; without one, OpenGL can only be a
// software rasteriser, and SDL's own software renderer is lighter and faster.
bool renderNodeExists() {
#ifdef _WIN32
    return true;  // Windows has no render nodes to look for; Direct3D is there
#endif
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// The OpenGL driver's own name for itself, when the renderer uses OpenGL.
std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    if (!info.name || !std::string_view(info.name).starts_with("opengl")) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool softwareRasteriser(const std::string& glName) {
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (glName.find(s) != std::string::npos) return true;
    return false;
}

// Without a display SDL falls back to drivers that show nothing: the game
// would run unseen, and a player who tries again would gather more of them.
// Only a driver asked for by name (SDL_VIDEODRIVER, as the tests do) may be one.
void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
    if (!invisible || (asked && *asked)) return;
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    std::string which = x && *x ? std::string("DISPLAY=") + x
                        : wayland && *wayland ? std::string("WAYLAND_DISPLAY=") + wayland
                                              : "neither DISPLAY nor WAYLAND_DISPLAY is set";
    throw std::runtime_error("no display could be opened (" + which + ")");
}

}  // namespace

SdlPlatform::SdlPlatform(std::filesystem::path data) : data_(std::move(data)) {
#ifndef __EMSCRIPTEN__  // a page gets no signals
    // Before SDL starts any thread, so that the signals reach only ours.
    quitSignals_ = std::make_unique<QuitSignals>([] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a speech service the game stays silent and says why on
    // standard error, and on the notice that it found none.
    reader_.onFailure = [this](const std::string& why) {
        std::cerr << "trovanka2: " << why << "\n";
        notify(speechNotice(true, false));
    };
    // One that stops answering turns reading aloud off for this game; the
    // setting stays as the player chose it, for the next one.
    reader_.onSilence = [this](const std::string& why) {
        std::cerr << "trovanka2: " << why << "\n";
        settings_.speech = false;
        notify(speechSilenceNotice());
    };
    if (timing()) SDL_Log("platform starts %.0f ms after start", processAgeMs());
    // A finger is a finger, not a mouse: taps come as touches only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("no display could be opened: ") + SDL_GetError());
    requireDisplay();
    if (timing()) SDL_Log("video ready %.0f ms after start", processAgeMs());
    TTF_Init();
    settingsFile_ = settingsPath();
    if (!settingsFile_.empty()) removeStaleTemporaries(settingsFile_);
    Loaded loaded = loadSettings(settingsFile_);
    if (loaded.warning) std::cerr << "trovanka2: " << *loaded.warning << "\n";
    settings_ = loaded.settings;
    picturesReady_ = SDL_RegisterEvents(1);
    speechNews_ = SDL_RegisterEvents(1);
    reader_.wake = [type = speechNews_] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    // Pads are a bonus: a machine without them plays on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::cerr << "trovanka2: game pads cannot be used: " << SDL_GetError() << "\n";
}

SdlPlatform::~SdlPlatform() {
#ifndef __EMSCRIPTEN__
    quitSignals_.reset();  // nothing wakes SDL's queue once it is gone
#endif
    if (audio_) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        if (fallback_) Mix_FreeChunk(fallback_);
        Mix_CloseAudio();
    }
    reader_.close();
    hands_.reset();
    freePointers();
    thumbnails_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

void SdlPlatform::openAudio() {
    // No audio device is no reason to stop: the game just runs silently, and
    // a device that failed is closed for good, so nothing keeps polling it.
    // It opens after the first frame, or at the first sound if that is sooner.
    if (audioTried_) return;
    audioTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audio_ = true;
    Mix_AllocateChannels(2);
    Mix_Volume(-1, settings_.volume * MIX_MAX_VOLUME / 100);
    // The built-in default sound: a short soft two-tone beep.
    for (int i = 0; i < 22050 / 6; ++i) {
        double t = i / 22050.0, env = std::exp(-t * 18.0);
        double f = i < 22050 / 12 ? 880.0 : 660.0;
        fallbackSamples_.push_back(static_cast<Sint16>(9000 * env * std::sin(2 * M_PI * f * t)));
    }
    fallback_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(fallbackSamples_.data()),
                                  static_cast<Uint32>(fallbackSamples_.size() * sizeof(Sint16)));
}

void SdlPlatform::freePointers() {
    for (SDL_Cursor*& c : cursors_) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
}

void SdlPlatform::loadPointers(int density) {
    if (density == pointerDensity_) return;
    SDL_SetCursor(nullptr);
    freePointers();
    pointerDensity_ = density;
    for (const HotPoint& h : kHotPoints) {
        const char* name = forms::pointerName(h.pointer);
        SDL_Surface* s = density == 2 ? loadSurface(pointerPath(data_ / "2x", name)) : nullptr;
        int k = s ? 2 : 1;
        if (!s) s = loadSurface(pointerPath(data_, name));
        if (!s) throw MissingAsset(pointerPath(data_, name));
        cursors_[static_cast<int>(h.pointer)] = SDL_CreateColorCursor(s, h.x * k, h.y * k);
        SDL_FreeSurface(s);
    }
    cursors_[static_cast<int>(forms::Pointer::Default)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    shownPointer_ = forms::Pointer::Default;
    SDL_SetCursor(cursors_[0]);
}

void SdlPlatform::createRenderer() {
    // The accelerated renderer only on a real GPU. TROVANKA_RENDERER=software
    // or =gpu overrides the guess.
    const char* forced = SDL_getenv("TROVANKA_RENDERER");
    bool tryGpu = forced ? std::string_view(forced) == "gpu" : renderNodeExists();
    std::string why = forced ? "asked for" : "no GPU render node", gl;
    if (tryGpu) {
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        gl = sdl_ ? glRendererName(sdl_) : "";
        if (sdl_ && softwareRasteriser(gl) && !forced) {
            why = "OpenGL is " + gl;
            SDL_DestroyRenderer(sdl_);
            sdl_ = nullptr;
        }
    }
    if (!sdl_) {
        // Drawn straight into the window's shared memory, no OpenGL between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_) throw std::runtime_error(SDL_GetError());
    if (timing()) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        SDL_Log("renderer: %s (%s)", info.name, info.flags & SDL_RENDERER_SOFTWARE ? why.c_str() : gl.c_str());
    }
}

void SdlPlatform::run(forms::Desktop& desktop, forms::Form& form) {
    desktop_ = &desktop;
#ifdef __EMSCRIPTEN__
    running = this;
#endif
    // Fingers come in fractions of the window; the game wants its own canvas.
    hands_ = std::make_unique<SdlHands>(desktop, [this](float x, float y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return viewport_.toTwips(static_cast<int>(x * static_cast<float>(w)), static_cast<int>(y * static_cast<float>(h)));
    });
    // One window shows whichever form is in front: it is as large as the largest.
    int w = 0, h = 0;
    for (const forms::Form* f : desktop.forms()) {
        w = std::max(w, forms::toPixels(f->rect().width));
        h = std::max(h, forms::toPixels(f->rect().height));
    }
    // The largest whole-number scale that fits the desktop's usable area.
    SDL_Rect usable{0, 0, w, h};
    SDL_GetDisplayUsableBounds(0, &usable);
    int k = Viewport::wholeScale(usable.w, usable.h, w, h);
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas; the game follows it (fitCanvas), not SDL.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
#else
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
#endif
    window_ = SDL_CreateWindow(form.title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * k, h * k, flags);
    if (!window_) throw std::runtime_error(SDL_GetError());
    if (timing()) SDL_Log("window made %.0f ms after start", processAgeMs());
    managed_ = windowManagerAnswers(window_);
#ifdef __EMSCRIPTEN__
    // A page may go fullscreen only at a click or key, so it starts as it is.
    fitCanvas();
#else
    SDL_SetWindowMinimumSize(window_, w / 2, h / 2);
    if (settings_.fullscreen) coverScreen(true);
#endif
    createRenderer();
    renderer_ = std::make_unique<Renderer>(sdl_, data_);
    renderer_->pictures().onReady = [type = picturesReady_] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    updateViewport();
#ifndef __EMSCRIPTEN__  // a page has no window icon
    // One icon wherever the game shows, whichever form is in front: the walking
    // legs of the program's file, its menu entry and its shortcut.
    if (SDL_Surface* icon = loadSurface(iconPath(data_))) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
#endif
#ifdef _WIN32
    win32::useProgramIcon(window_);  // the very sizes Windows asks for
#endif
    SDL_StartTextInput();

    form.show();
    // The first frame goes into a window already on screen, never a hidden one.
    if (timing()) SDL_Log("renderer made %.0f ms after start", processAgeMs());
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    if (timing()) SDL_Log("window shown %.0f ms after start", processAgeMs());
    try {
        endOnMissingAsset([this] {
            updateViewport();
            redraw();
        });
        if (timing()) SDL_Log("first frame shown %.0f ms after start", processAgeMs());
#ifdef __EMSCRIPTEN__
        web::firstFrameShown();
#endif
        openAudio();
        if (!startNotice_.empty()) notify(std::exchange(startNotice_, {}));
        loop([] { return false; });
    } catch (const forms::ProgramEnded& end) {
        // Ends at once, with no question; the caller saves the game. A failure
        // goes on to be reported; the player's ways out end here.
        if (end.failure) throw;
    }
}

void SdlPlatform::endOnMissingAsset(const std::function<void()>& work) {
    try {
        work();
    } catch (const MissingAsset& e) {
        desktop_->endProgram(e.what());
    }
}

int SdlPlatform::textHeight(const std::string& text, const forms::Font& font, int wrap) {
    // Measured at the window's scale, as the window draws it.
    return renderer_ ? renderer_->textHeight(text, font, wrap) : Platform::textHeight(text, font, wrap);
}


#ifdef __EMSCRIPTEN__
void SdlPlatform::fitCanvas() {
    // The window has as many pixels as the screen shows of the canvas, so a
    // high-density screen gets the large pictures, each pixel its own, as a
    // desktop window at 2x does; the page keeps the canvas at its place and
    // SDL scales the pointer's position to these pixels. The resize sends
    // SDL_WINDOWEVENT_SIZE_CHANGED, which places the picture anew.
    web::CanvasPixels want = web::canvasPixels();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (want.w > 0 && want.h > 0 && (want.w != w || want.h != h)) SDL_SetWindowSize(window_, want.w, want.h);
}

std::string SdlPlatform::textShown(const std::string& name) const {
    if (!desktop_) return "";
    if (name == "OK") return desktop_->messageBoxText() ? i18n::translate(*desktop_->messageBoxText()) : "";
    const forms::Control* c = desktop_->find(name);
    if (c && c->kind() == forms::Control::Kind::Label) return i18n::translate(static_cast<const forms::Label*>(c)->source());
    if (c && c->kind() == forms::Control::Kind::Button) return i18n::translate(static_cast<const forms::Button*>(c)->source());
    return "";
}

std::optional<SDL_Point> SdlPlatform::pointOnCanvas(const std::string& name) const {
    if (!desktop_) return std::nullopt;
    forms::Point at;
    if (name == "OK") {
        // The answering button of the open box, which lies over the window.
        const forms::Form* box = desktop_->modal();
        if (!box || !box->acceptButton) return std::nullopt;
        forms::Rect r = box->acceptButton->rectOnForm();
        at = {forms::toPixels(box->rect().left + r.left + r.width / 2),
              forms::toPixels(box->rect().top + r.top + r.height / 2)};
    } else {
        const forms::Control* c = desktop_->find(name);
        auto p = c && !desktop_->messageBoxText() ? reachablePoint(*desktop_, *c) : std::nullopt;
        if (!p) return std::nullopt;
        at = {forms::toPixels(p->x), forms::toPixels(p->y)};
    }
    return SDL_Point{viewport_.x() + static_cast<int>((at.x + 0.5f) * viewport_.scale()),
                     viewport_.y() + static_cast<int>((at.y + 0.5f) * viewport_.scale())};
}

// "X Y" in the canvas's pixels, or "" (called by the browser tests).
extern "C" EMSCRIPTEN_KEEPALIVE const char* trovanka_where(const char* name) {
    static std::string answer;
    auto p = running ? running->pointOnCanvas(name) : std::nullopt;
    answer = p ? std::to_string(p->x) + " " + std::to_string(p->y) : "";
    return answer.c_str();
}

// The text a label or button NAME shows, in the language in use, or "OK" for
// the open message box's text; "" when there is none (the browser tests).
extern "C" EMSCRIPTEN_KEEPALIVE const char* trovanka_text(const char* name) {
    static std::string answer;
    answer.clear();
    if (running) answer = running->textShown(name);
    return answer.c_str();
}
#endif

void SdlPlatform::runModal(const std::function<bool()>& done) {
    dirty_ = true;
    loop(done);
}

void SdlPlatform::loop(const std::function<bool()>& done) {
    endOnMissingAsset([&] { loopUntil(done); });
}

void SdlPlatform::loopUntil(const std::function<bool()>& done) {
    while (!done()) {
#ifndef __EMSCRIPTEN__
        if (quitSignals_->received()) desktop_->endProgram();
#endif
        if (dirty_) {
            redraw();
            updateAmbience();
        }
        if (clickStarted_) {
            double ms = (SDL_GetPerformanceCounter() - clickStarted_) * 1000.0 / SDL_GetPerformanceFrequency();
            SDL_Log("click handled and drawn in %.2f ms", ms);
            clickStarted_ = 0;
        }
        updatePointer();
        // Sleep until an event comes or the next timer is due; never spin.
        std::optional<std::uint64_t> deadline = desktop_->nextDeadline();
        if (noticeUntil_ && (!deadline || noticeUntil_ < *deadline)) deadline = noticeUntil_;
        // A pushed stick moves the pointer at the display's pace; a resting one costs nothing.
        if (auto move = hands_ ? hands_->nextMove() : std::nullopt; move && (!deadline || *move < *deadline)) deadline = move;
        // A line the speech service has not answered yet: look again when it has waited too long.
        if (auto check = reader_.nextCheck()) {
            const std::uint64_t due = now() + static_cast<std::uint64_t>(check->count());
            if (!deadline || due < *deadline) deadline = due;
        }
        SDL_Event e;
        int wait = -1;
        if (deadline) {
            std::uint64_t t = now();
            wait = *deadline > t ? static_cast<int>(std::min<std::uint64_t>(*deadline - t, 1000)) : 0;
        }
        if (waitEvent(e, wait)) {
            handle(e);
            while (!done() && SDL_PollEvent(&e)) handle(e);
        }
        if (hands_) hands_->move(now());
        reader_.poll();
        desktop_->runDue();
        followPointer();
        if (noticeUntil_ && now() >= noticeUntil_) {
            noticeUntil_ = 0;
            notice_.clear();
            dirty_ = true;
        }
    }
}

int SdlPlatform::waitEvent(SDL_Event& e, int timeoutMs) {
#ifdef __EMSCRIPTEN__
    // The browser gives no threads and no blocking wait: the page is handed
    // back to it until something happens, and the pictures foreseen are
    // decoded one at a time between the player's moves.
    if (SDL_PollEvent(&e)) return 1;
    web::waitForInput(renderer_->pictures().idle() ? 0 : timeoutMs);
    fitCanvas();
    return SDL_PollEvent(&e);
#else
    return timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
#endif
}

void SdlPlatform::updateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    forms::Form* form = desktop_->front();
    int lw = form ? forms::toPixels(form->rect().width) : 800, lh = form ? forms::toPixels(form->rect().height) : 600;
    viewport_ = Viewport::fit(w, h, lw, lh);
    renderer_->setViewport(viewport_);
    renderer_->pictures().setBudget(kPictureBudget * renderer_->pictures().density() * renderer_->pictures().density());
    loadPointers(renderer_->pictures().density());
    dirty_ = true;
}

bool SdlPlatform::handleGlobalKey(const SDL_Event& e) {
    if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_TAB) {
        hints_ = false;
        dirty_ = true;
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    const SDL_Keymod mod = static_cast<SDL_Keymod>(e.key.keysym.mod);
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    switch (e.key.keysym.sym) {
        case SDLK_q:
            if (!ctrl) return false;
            desktop_->endProgram();  // as the X button does
        case SDLK_m:
            if (!ctrl) return false;
            if (!e.key.repeat) toggleMute();
            return true;
        case SDLK_F11:
            if (!e.key.repeat) toggleFullscreen();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!alt) return false;
            if (!e.key.repeat) toggleFullscreen();
            return true;
        case SDLK_F12:
            if (!e.key.repeat) screenshot();
            return true;
        case kSpeechKey:
            if (!e.key.repeat) toggleSpeech();
            return true;
        case SDLK_TAB:
            if (!hints_) dirty_ = true;
            hints_ = true;
            return true;
        default: return false;
    }
}

void SdlPlatform::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) desktop_->endProgram();
    if (e.type == picturesReady_) {
        renderer_->pictures().collect();
        return;
    }
    if (e.type == speechNews_) {
        reader_.poll();
        return;
    }
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) desktop_->endProgram();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateViewport();
        // Only what shows or uncovers the picture needs drawing again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
            dirty_ = true;
        return;
    }
    if (handleGlobalKey(e) || (hands_ && hands_->handle(e, now()))) return;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            seenPointer_ = viewport_.toTwips(e.motion.x, e.motion.y);
            desktop_->mouseMove(seenPointer_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto b = e.button.button == SDL_BUTTON_LEFT    ? forms::MouseButton::Left
                     : e.button.button == SDL_BUTTON_RIGHT ? forms::MouseButton::Right
                                                           : forms::MouseButton::Middle;
            forms::Point at = viewport_.toTwips(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONUP && timing()) clickStarted_ = SDL_GetPerformanceCounter();
            desktop_->mouseMove(at);
            if (e.type == SDL_MOUSEBUTTONDOWN) desktop_->mouseDown(b, at);
            else desktop_->mouseUp(b, at);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Turned towards the player (or pushed right) scrolls to the right.
            int notches = e.wheel.x - e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            desktop_->mouseWheel(notches);
            break;
        }
        case SDL_TEXTINPUT: desktop_->textInput(e.text.text); break;
        case SDL_KEYDOWN: {
            bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            // A space answers a message box or clicks at the focus; typed, it comes as text.
            if (auto k = keyFor(e.key.keysym.sym)) desktop_->keyDown(*k, shift);
            else if (ctrl && e.key.keysym.sym == SDLK_a) desktop_->keyDown(forms::Key::SelectAll);
            else if (ctrl && e.key.keysym.sym == SDLK_v) desktop_->textInput(clipboardText());
            break;
        }
        default: break;
    }
}

void SdlPlatform::redraw() {
    dirty_ = false;
    forms::Form* form = desktop_->front();
    if (!form) return;
    renderer_->draw(*desktop_, *form,
                    {.hints = hints_, .notice = notice_, .noticeArea = noticeArea_, .bigText = settings_.bigText});
    SDL_RenderPresent(sdl_);
    prefetch();
}

void SdlPlatform::prefetch() {
    // The places one click away: where every hotspot the player can click
    // now leads, then what may appear in the places on screen.
    std::vector<std::string> names;
    auto add = [&](const forms::Control& c) {
        if (c.kind() != forms::Control::Kind::PictureBox) return;
        const std::string& p = static_cast<const forms::PictureBox&>(c).picture();
        if (!p.empty() && std::find(names.begin(), names.end(), p) == names.end()) names.push_back(p);
    };
    std::function<void(const forms::Control&, bool)> addTree = [&](const forms::Control& c, bool hiddenOnly) {
        if (!hiddenOnly || !c.visible()) add(c);
        if (c.kind() == forms::Control::Kind::PictureBox)
            for (const forms::Control* child : static_cast<const forms::Container&>(c).children())
                if (hiddenOnly || child->visible()) addTree(*child, hiddenOnly);
    };
    for (const Way& w : ways_)
        if (w.hotspot->shown() && !w.place->shown()) addTree(*w.place, false);
    if (forms::Form* form = desktop_->front())
        for (const forms::Control* c : form->children())
            if (c->visible()) addTree(*c, true);
    if (names == prefetched_) return;
    prefetched_ = names;
    renderer_->pictures().prefetch(std::move(names));
}

void SdlPlatform::updatePointer() {
    forms::Pointer p = desktop_->currentPointer();
    if (p == shownPointer_ && SDL_GetCursor() == cursors_[static_cast<int>(p)]) return;
    shownPointer_ = p;
    if (SDL_Cursor* c = cursors_[static_cast<int>(p)]) SDL_SetCursor(c);
}

void SdlPlatform::notify(std::string text) { notify(std::move(text), kNoticeMs); }

void SdlPlatform::notify(std::string text, std::uint64_t ms) {
    notice_ = std::move(text);
    noticeUntil_ = now() + ms;
    dirty_ = true;
}

void SdlPlatform::saveSettings(const Settings& before) {
    if (auto problem = platform::saveChangedSettings(settingsFile_, before, settings_))
        std::cerr << "trovanka2: " << *problem << "\n";
}

void SdlPlatform::toggleFullscreen() {
    const Settings before = settings_;
#ifdef __EMSCRIPTEN__
    // The page goes fullscreen as a whole; the canvas follows its size.
    settings_.fullscreen = web::toggleFullscreen();
#else
    settings_.fullscreen = !settings_.fullscreen;
    coverScreen(settings_.fullscreen);
#endif
    updateViewport();
    saveSettings(before);
    notify(settings_.fullscreen ? N_("Celá obrazovka (F11 zpět)") : N_("Hra v okně"));
}

std::string SdlPlatform::thumbnailPng(const forms::Form& form) {
    if (!desktop_) return {};
    if (!thumbnails_) thumbnails_ = std::make_unique<Thumbnails>(data_);
    return thumbnails_->make(*desktop_, form);
}

bool SdlPlatform::definePicture(const std::string& name, std::string png) {
    const bool fits = Thumbnails::fits(png);
    if (renderer_) renderer_->pictures().define(name, fits ? std::move(png) : std::string());
    return fits && renderer_;
}

void SdlPlatform::notice(const std::string& text) { notify(text, kGameNoticeMs); }

void SdlPlatform::setVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == settings_.volume) return;
    const Settings before = settings_;
    settings_.volume = percent;
    if (audio_) Mix_Volume(-1, percent * MIX_MAX_VOLUME / 100);
    saveSettings(before);
}

void SdlPlatform::englishCatalogueDamaged() {
    englishDamaged_ = true;
    startNotice_ = kDamagedEnglish;
}

void SdlPlatform::setLanguage(i18n::Language language) {
    if (language == i18n::Language::English && englishDamaged_) {
        notify(kDamagedEnglish);
        return;
    }
    if (language == i18n::language() && settings_.language == language) return;
    const Settings before = settings_;
    settings_.language = language;
    i18n::setLanguage(language);
#ifdef __EMSCRIPTEN__
    web::languageChosen(std::string(i18n::code(language)));
#endif
    saveSettings(before);
}

void SdlPlatform::speak(const std::string& text) {
    if (!settings_.speech || text.empty()) return;
    reader_.say(i18n::translate(text), i18n::language());
}

void SdlPlatform::setSpeech(bool on) {
    if (on == settings_.speech) return;
    const Settings before = settings_;
    settings_.speech = on;
    saveSettings(before);
}

void SdlPlatform::toggleSpeech() {
    const bool on = !settings_.speech;
    setSpeech(on);
    const bool answers = on && reader_.ready();
    // A service that fell silent meanwhile has turned it off and said so.
    if (on && !settings_.speech) return;
    const char* notice = speechNotice(on, answers);
    notify(notice);
    speak(notice);
}

void SdlPlatform::setPickUpByClick(bool on) {
    if (on == settings_.pickUp) return;
    const Settings before = settings_;
    settings_.pickUp = on;
    saveSettings(before);
}

void SdlPlatform::setNewcomerAids(bool on) {
    if (on == settings_.aids) return;
    const Settings before = settings_;
    settings_.aids = on;
    saveSettings(before);
}

void SdlPlatform::setBigText(bool on) {
    if (on == settings_.bigText) return;
    const Settings before = settings_;
    settings_.bigText = on;
    dirty_ = true;
    saveSettings(before);
}

void SdlPlatform::followPointer() {
    // The focus, the stick and a finger move the game's pointer: the
    // system's follows, so the player sees where a click would go.
    const forms::Point at = desktop_->mousePosition();
    if (at == seenPointer_ || at.x < 0 || at.y < 0) return;
    seenPointer_ = at;
    // The middle of the logical pixel, so that the way back lands on it.
    const float s = viewport_.scale();
    SDL_WarpMouseInWindow(window_, viewport_.x() + static_cast<int>((static_cast<float>(forms::toPixels(at.x)) + 0.5f) * s),
                          viewport_.y() + static_cast<int>((static_cast<float>(forms::toPixels(at.y)) + 0.5f) * s));
}


void SdlPlatform::coverScreen(bool on) {
    if (managed_) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // No window manager would answer SDL's request: the borderless window
    // itself covers its display, and goes back where it was.
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        SDL_RaiseWindow(window_);
    } else if (windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

void SdlPlatform::toggleMute() {
    const Settings before = settings_;
    settings_.muted = !settings_.muted;
    if (settings_.muted && audio_) Mix_HaltChannel(-1);
    playingAmbience_.clear();
    updateAmbience();
    saveSettings(before);
    notify(settings_.muted ? N_("Zvuk vypnut (Ctrl+M)") : N_("Zvuk zapnut"));
}

void SdlPlatform::screenshot() {
    forms::Form* form = desktop_->front();
    if (!form) return;
    PicturesFolder where = picturesFolder();
    if (where.folder.empty()) {
        std::cerr << "trovanka2: cannot write a screenshot: " << where.problem << "\n";
        notify(N_("Snímek se nepodařilo uložit: chybí složka na obrázky"));
        return;
    }
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    std::filesystem::path file = snapshotFile(where.folder, local);
    // The logical canvas at 1×, drawn apart from the window.
    int w = forms::toPixels(form->rect().width), h = forms::toPixels(form->rect().height);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* soft = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    std::optional<WriteError> failed;
    if (soft) {
        {
            Renderer r(soft, data_);
            r.draw(*desktop_, *form, {});
            SDL_RenderPresent(soft);
        }
        SDL_DestroyRenderer(soft);
        failed = savePng(canvas, file);
    } else {
        failed = WriteError{std::make_error_code(std::errc::not_enough_memory),
                            "cannot draw a screenshot: " + std::string(SDL_GetError())};
    }
    if (canvas) SDL_FreeSurface(canvas);
    if (!failed) {
        notify(i18n::compose(N_("Snímek uložen: %s"), shownPath(file)));
        return;
    }
    std::cerr << "trovanka2: " << failed->message << "\n";
    notify(i18n::compose(N_("Snímek se nepodařilo uložit do %s: %s"), shownPath(where.folder), czechWriteReason(failed->code)));
}

std::string SdlPlatform::clipboardText() {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
}

Mix_Chunk* SdlPlatform::sound(const std::filesystem::path& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (!file.empty() && dataFileExists(file)) fetchDataFile(file);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(utf8(file).c_str());
    if (chunk) chunks_[file] = chunk;
    return chunk;
}

void SdlPlatform::playSound(std::string_view name) {
    openAudio();
    if (!audio_ || settings_.muted) return;
    Mix_Chunk* chunk = sound(soundPath(data_, name));
    // One channel: a new sound cuts off the one playing.
    Mix_PlayChannel(kSoundChannel, chunk ? chunk : fallback_, 0);
}

void SdlPlatform::updateAmbience() {
    if (!audio_) return;
    std::string wanted;
    if (!settings_.muted)
        for (const Ambience& a : ambiences_)
            if (a.place->shown()) {
                wanted = a.loop;
                break;
            }
    if (wanted == playingAmbience_) return;
    playingAmbience_ = wanted;
    Mix_Chunk* chunk = wanted.empty() ? nullptr : sound(soundPath(data_, wanted));
    // A missing loop is silence, never the default beep over and over.
    // SDL_mixer cannot fade out a loop that is still fading in: that one stops at once.
    if (chunk) Mix_FadeInChannel(kAmbienceChannel, chunk, -1, kAmbienceFadeMs);
    else if (wanted.empty() && Mix_FadingChannel(kAmbienceChannel) != MIX_FADING_IN)
        Mix_FadeOutChannel(kAmbienceChannel, kAmbienceFadeMs);
    else Mix_HaltChannel(kAmbienceChannel);
}

}  // namespace platform
