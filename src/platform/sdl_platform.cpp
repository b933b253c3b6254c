#include "platform/sdl_platform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/paths.h"

namespace platform {

namespace {
constexpr int kSoundChannel = 0;

// Where each pointer picture points: the fingertip, the pupil, the heel...
struct HotPoint {
    forms::Pointer pointer;
    int x, y;
};
constexpr HotPoint kHotPoints[] = {
    {forms::Pointer::Hand, 10, 1}, {forms::Pointer::Eye, 16, 16}, {forms::Pointer::Legs, 16, 16},
    {forms::Pointer::Talk, 16, 13}, {forms::Pointer::Buy, 16, 16},
};

forms::Point twips(int x, int y) { return {forms::toTwips(x), forms::toTwips(y)}; }

// Milliseconds since this process was started, from the kernel's clock.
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
}  // namespace

SdlPlatform::SdlPlatform(std::filesystem::path data) : data_(std::move(data)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) throw std::runtime_error(SDL_GetError());
    TTF_Init();
    // No audio device is no reason to stop: the game just runs silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) {
        audio_ = true;
        Mix_AllocateChannels(1);
        // The built-in default sound: a short soft two-tone beep.
        for (int i = 0; i < 22050 / 6; ++i) {
            double t = i / 22050.0, env = std::exp(-t * 18.0);
            double f = i < 22050 / 12 ? 880.0 : 660.0;
            fallbackSamples_.push_back(static_cast<Sint16>(9000 * env * std::sin(2 * M_PI * f * t)));
        }
        fallback_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(fallbackSamples_.data()),
                                      static_cast<Uint32>(fallbackSamples_.size() * sizeof(Sint16)));
    }
}

SdlPlatform::~SdlPlatform() {
    if (audio_) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        if (fallback_) Mix_FreeChunk(fallback_);
        Mix_CloseAudio();
    }
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (icon_) SDL_FreeSurface(icon_);
    for (auto& [form, icon] : icons_)
        if (icon) SDL_FreeSurface(icon);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

void SdlPlatform::loadPointers() {
    for (const HotPoint& h : kHotPoints) {
        auto path = pointerPath(data_, forms::pointerName(h.pointer));
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) throw MissingAsset(path);
        cursors_[static_cast<int>(h.pointer)] = SDL_CreateColorCursor(s, h.x, h.y);
        if (h.pointer == forms::Pointer::Legs) icon_ = s;
        else SDL_FreeSurface(s);
    }
    cursors_[static_cast<int>(forms::Pointer::Default)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

void SdlPlatform::run(forms::Desktop& desktop, forms::Form& form) {
    desktop_ = &desktop;
    // One window shows whichever form is in front: it is as large as the largest.
    int w = 0, h = 0;
    for (const forms::Form* f : desktop.forms()) {
        w = std::max(w, forms::toPixels(f->rect().width));
        h = std::max(h, forms::toPixels(f->rect().height));
    }
    window_ = SDL_CreateWindow(form.title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) throw std::runtime_error(SDL_GetError());
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) throw std::runtime_error(SDL_GetError());
    // Everything is drawn on an 800 × 600 logical canvas.
    SDL_RenderSetLogicalSize(sdl_, w, h);
    renderer_ = std::make_unique<Renderer>(sdl_, data_);
    std::uint64_t loading = now();
    for (const forms::Form* f : desktop.forms()) renderer_->loadPictures(*f);
    if (SDL_getenv("TROVANKA_TIMING"))
        SDL_Log("pictures loaded in %llu ms", static_cast<unsigned long long>(now() - loading));
    loadPointers();
    for (const forms::Form* f : desktop.forms())
        if (!f->icon.empty()) {
            auto path = picturePath(data_, f->icon);
            if (!(icons_[f] = IMG_Load(path.c_str()))) throw MissingAsset(path);
        }
    SDL_StartTextInput();

    form.show();
    redraw();
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    // Start-up time from process start to the first frame on screen.
    if (SDL_getenv("TROVANKA_TIMING")) SDL_Log("first frame shown %.0f ms after start", processAgeMs());
    try {
        loop([] { return false; });
    } catch (const forms::ProgramEnded&) {
        // Ends at once: no question, nothing saved.
    }
}

void SdlPlatform::runModal(const std::function<bool()>& done) {
    okPressed_ = false;
    dirty_ = true;
    loop(done);
}

void SdlPlatform::loop(const std::function<bool()>& done) {
    while (!done()) {
        if (dirty_) redraw();
        updatePointer();
        // Sleep until an event comes or the next timer is due; never spin.
        SDL_Event e;
        int got;
        if (auto deadline = desktop_->nextDeadline()) {
            std::uint64_t t = now();
            int wait = *deadline > t ? static_cast<int>(std::min<std::uint64_t>(*deadline - t, 1000)) : 0;
            got = SDL_WaitEventTimeout(&e, wait);
        } else {
            got = SDL_WaitEvent(&e);
        }
        if (got) {
            handle(e);
            while (!done() && SDL_PollEvent(&e)) handle(e);
        }
        desktop_->runDue();
    }
}

void SdlPlatform::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) throw forms::ProgramEnded{};
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw forms::ProgramEnded{};
        dirty_ = true;
        return;
    }
    if (desktop_->messageBoxText()) {
        handleMessageBox(e);
        return;
    }
    switch (e.type) {
        case SDL_MOUSEMOTION: desktop_->mouseMove(twips(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto b = e.button.button == SDL_BUTTON_LEFT    ? forms::MouseButton::Left
                     : e.button.button == SDL_BUTTON_RIGHT ? forms::MouseButton::Right
                                                           : forms::MouseButton::Middle;
            desktop_->mouseMove(twips(e.button.x, e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) desktop_->mouseDown(b, twips(e.button.x, e.button.y));
            else desktop_->mouseUp(b, twips(e.button.x, e.button.y));
            break;
        }
        case SDL_TEXTINPUT: desktop_->textInput(e.text.text); break;
        case SDL_KEYDOWN: {
            bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            switch (e.key.keysym.sym) {
                case SDLK_LEFT: desktop_->keyDown(forms::Key::Left, shift); break;
                case SDLK_RIGHT: desktop_->keyDown(forms::Key::Right, shift); break;
                case SDLK_HOME: desktop_->keyDown(forms::Key::Home, shift); break;
                case SDLK_END: desktop_->keyDown(forms::Key::End, shift); break;
                case SDLK_BACKSPACE: desktop_->keyDown(forms::Key::Backspace); break;
                case SDLK_DELETE: desktop_->keyDown(forms::Key::Delete); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: desktop_->keyDown(forms::Key::Return); break;
                case SDLK_a:
                    if (ctrl) desktop_->keyDown(forms::Key::SelectAll);
                    break;
                case SDLK_v:
                    if (ctrl) desktop_->textInput(clipboardText());
                    break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

void SdlPlatform::handleMessageBox(const SDL_Event& e) {
    const std::string& text = *desktop_->messageBoxText();
    SDL_Rect ok = renderer_->messageBoxOkRect(text);
    auto overOk = [&](int x, int y) {
        SDL_Point p{x, y};
        return SDL_PointInRect(&p, &ok) == SDL_TRUE;
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_ESCAPE)
                desktop_->dismissMessageBox();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && overOk(e.button.x, e.button.y)) {
                okPressed_ = true;
                dirty_ = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (okPressed_ && overOk(e.button.x, e.button.y)) desktop_->dismissMessageBox();
            okPressed_ = false;
            dirty_ = true;
            break;
        default: break;
    }
}

void SdlPlatform::redraw() {
    dirty_ = false;
    forms::Form* form = desktop_->front();
    if (!form) return;
    if (form != iconOf_) {  // each form shows its own icon while in front
        iconOf_ = form;
        auto it = icons_.find(form);
        SDL_SetWindowIcon(window_, it != icons_.end() ? it->second : icon_);
    }
    renderer_->draw(*desktop_, *form, {.okPressed = okPressed_});
    SDL_RenderPresent(sdl_);
}

void SdlPlatform::updatePointer() {
    forms::Pointer p = desktop_->currentPointer();
    if (p == shownPointer_ && SDL_GetCursor() == cursors_[static_cast<int>(p)]) return;
    shownPointer_ = p;
    if (SDL_Cursor* c = cursors_[static_cast<int>(p)]) SDL_SetCursor(c);
}

std::string SdlPlatform::clipboardText() {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
}

Mix_Chunk* SdlPlatform::sound(const std::filesystem::path& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (chunk) chunks_[file] = chunk;
    return chunk;
}

void SdlPlatform::playSound(std::string_view name) {
    if (!audio_) return;
    Mix_Chunk* chunk = sound(soundPath(data_, name));
    // One channel: a new sound cuts off the one playing.
    Mix_PlayChannel(kSoundChannel, chunk ? chunk : fallback_, 0);
}

}  // namespace platform
