#pragma once
// The real platform: one borderless SDL2 window, SDL2_mixer for the waves.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/platform.h"
#include "platform/renderer.h"

namespace platform {

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(std::filesystem::path data);
    ~SdlPlatform() override;

    // Opens the window for `form` (loading its pictures), shows the form and
    // runs until the program ends. Throws MissingAsset before the window shows.
    void run(forms::Desktop& desktop, forms::Form& form);

    std::uint64_t now() override { return SDL_GetTicks64(); }
    void runModal(const std::function<bool()>& done) override;
    void invalidate() override { dirty_ = true; }
    void playSound(std::string_view name) override;

private:
    static std::string clipboardText();
    void loop(const std::function<bool()>& done);
    void handle(const SDL_Event& e);
    void handleMessageBox(const SDL_Event& e);
    void redraw();
    void updatePointer();
    void loadPointers();
    Mix_Chunk* sound(const std::filesystem::path& file);

    std::filesystem::path data_;
    forms::Desktop* desktop_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::array<SDL_Cursor*, 6> cursors_{};
    SDL_Surface* icon_ = nullptr;
    std::map<const forms::Form*, SDL_Surface*> icons_;  // the forms' own icons
    const forms::Form* iconOf_ = nullptr;
    forms::Pointer shownPointer_ = forms::Pointer::Default;
    bool dirty_ = true;
    bool okPressed_ = false;
    bool audio_ = false;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
    Mix_Chunk* fallback_ = nullptr;
    std::vector<Sint16> fallbackSamples_;
};

}  // namespace platform
