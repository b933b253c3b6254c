#pragma once
// Small pictures of a form for the menu's list of saved games: the form is
// drawn at 1× on a canvas of its own and shrunk to 160 × 120 pixels.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "forms/desktop.h"

namespace platform {

class Renderer;

class Thumbnails {
public:
    static constexpr int kWidth = 160, kHeight = 120;

    explicit Thumbnails(std::filesystem::path data);
    ~Thumbnails();
    // Whether `png` is a PNG of at most kWidth × kHeight, read from its
    // header alone: a forged size is never decoded.
    static bool fits(std::string_view png);
    // PNG bytes; empty when the picture cannot be made.
    std::string make(const forms::Desktop& desktop, const forms::Form& form);

private:
    std::filesystem::path data_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// PNG bytes of a surface; empty on failure.
std::string encodePng(SDL_Surface* surface);

}  // namespace platform
