#pragma once
// The real platform: one borderless SDL2 window that scales the game's
// canvas to any size, SDL2_mixer for the waves, and the keys desktop players
// expect (fullscreen, mute, screenshot, hotspot hints, quit).
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/quit_signals.h"
#include "platform/renderer.h"
#include "platform/sdl_hands.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/thumbnail.h"
#include "platform/viewport.h"

namespace platform {

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(std::filesystem::path data);
    ~SdlPlatform() override;

    // Opens the window for `form`, shows the form and runs until the program
    // ends. Pictures are decoded when first needed.
    void run(forms::Desktop& desktop, forms::Form& form);

    std::uint64_t now() override { return SDL_GetTicks64(); }
    void runModal(const std::function<bool()>& done) override;
    void invalidate() override { dirty_ = true; }
    int textHeight(const std::string& text, const forms::Font& font, int wrap) override;
    void playSound(std::string_view name) override;
    void leadsTo(const forms::Control& hotspot, const forms::Control& place) override {
        ways_.push_back({&hotspot, &place});
    }
    void noticeArea(const forms::Rect& area) override { noticeArea_ = area; }
    std::string thumbnailPng(const forms::Form& form) override;
    bool definePicture(const std::string& name, std::string png) override;
    void notice(const std::string& text) override;
    int volume() const override { return settings_.volume; }
    void setVolume(int percent) override;
    void setLanguage(i18n::Language language) override;
    bool fullscreen() const override { return settings_.fullscreen; }
    void setFullscreen(bool on) override {
        if (on != settings_.fullscreen) toggleFullscreen();
    }
    void speak(const std::string& text) override;
    bool speech() const override { return settings_.speech; }
    void setSpeech(bool on) override;
    bool pickUpByClick() const override { return settings_.pickUp; }
    void setPickUpByClick(bool on) override;
    bool bigText() const override { return settings_.bigText; }
    void setBigText(bool on) override;
    bool newcomerAids() const override { return settings_.aids; }
    void setNewcomerAids(bool on) override;
    void ambience(const forms::Control& place, std::string_view loop) override {
        ambiences_.push_back({&place, std::string(loop)});
    }
    // Starts, changes or stops the background loop to match the place on
    // screen; the window calls it after every change it draws.
    void updateAmbience();
    // The English catalogue could not be used: the window says so when it
    // opens, and stays in Czech when English is chosen.
    void englishCatalogueDamaged();

#ifdef __EMSCRIPTEN__
    // For the browser tests: where a player's pointer reaches the control
    // NAME of the front window ("OK": the message box's button), in the
    // canvas's pixels; nullopt when nothing there can be clicked.
    std::optional<SDL_Point> pointOnCanvas(const std::string& name) const;
    // What the label or button NAME shows ("OK": the message box's text).
    std::string textShown(const std::string& name) const;
#endif

private:
    static std::string clipboardText();
    void createRenderer();
    void openAudio();
    void loop(const std::function<bool()>& done);
    void loopUntil(const std::function<bool()>& done);
    // A picture or font that fails during play ends the game, naming the file.
    void endOnMissingAsset(const std::function<void()>& work);
    // The next event, waiting at most `timeoutMs` (negative: until one comes).
    int waitEvent(SDL_Event& e, int timeoutMs);
#ifdef __EMSCRIPTEN__
    // Sizes the window to the canvas's pixels on the screen.
    void fitCanvas();
#endif
    void handle(const SDL_Event& e);
    bool handleGlobalKey(const SDL_Event& e);
    void redraw();
    void prefetch();
    void updateViewport();
    void updatePointer();
    void loadPointers(int density);
    void freePointers();
    void toggleFullscreen();
    // Makes the window cover its display or go back, with or without a
    // window manager to ask.
    void coverScreen(bool on);
    void toggleMute();
    void toggleSpeech();
    void followPointer();
    void screenshot();
    void notify(std::string text);  // for a short while
    void notify(std::string text, std::uint64_t ms);
    void saveSettings(const Settings& before);
    Mix_Chunk* sound(const std::filesystem::path& file);

#ifndef __EMSCRIPTEN__  // a page gets no signals
    std::unique_ptr<QuitSignals> quitSignals_;
#endif
    std::filesystem::path data_;
    forms::Desktop* desktop_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Viewport viewport_;
    int pointerDensity_ = 0;
    std::array<SDL_Cursor*, 6> cursors_{};
    forms::Pointer shownPointer_ = forms::Pointer::Default;
    bool dirty_ = true;
    bool hints_ = false;  // Tab held: every reachable hotspot outlined
    std::string notice_;
    std::string startNotice_;  // shown once the window is open
    bool englishDamaged_ = false;
    std::optional<forms::Rect> noticeArea_;
    std::uint64_t noticeUntil_ = 0;
    bool managed_ = true;    // a window manager answers fullscreen requests
    SDL_Rect windowed_{};    // where the window was before it covered the screen itself
    std::filesystem::path settingsFile_;
    Settings settings_;
    Uint32 picturesReady_ = 0;
    Uint32 speechNews_ = 0;  // the speech service's worker has news for the reader
    Uint64 clickStarted_ = 0;  // TROVANKA_TIMING: when the last click came  // the event the decoding thread sends

    struct Way {
        const forms::Control* hotspot;
        const forms::Control* place;
    };
    std::vector<Way> ways_;
    std::vector<std::string> prefetched_;

    struct Ambience {
        const forms::Control* place;
        std::string loop;
    };
    std::vector<Ambience> ambiences_;
    std::string playingAmbience_;  // the loop on its channel now, empty for none

    bool audioTried_ = false;
    bool audio_ = false;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
    Mix_Chunk* fallback_ = nullptr;
    std::vector<Sint16> fallbackSamples_;
    std::unique_ptr<Thumbnails> thumbnails_;

    Reader reader_{[] { return openSpeech("trovanka2"); }};
    std::unique_ptr<SdlHands> hands_;  // the game pads and the fingers
    forms::Point seenPointer_{-1, -1};  // where the system's pointer was last seen or put
};

}  // namespace platform
