/*
 * Makes small PNG pictures of a form and checks stored ones by their header alone. make draws the
 * form on an off-screen software canvas at its own pixel size, stretches it to kWidth × kHeight
 * and encodes it in memory. The canvas, its SDL renderer and the game's Renderer are kept between
 * calls and rebuilt only when the form's size changes.
 */
#include "platform/thumbnail.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/paths.h"
#include "platform/renderer.h"

namespace platform {

std::string encodePng(SDL_Surface* surface) {
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return {};
    rw->hidden.unknown.data1 = &bytes;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(ptr), size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) return {};
    return bytes;
}

bool Thumbnails::fits(std::string_view png) {
    // The signature, then the header chunk (13 bytes, "IHDR"): the width and
    // the height, four bytes each, the highest first.
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (8), the chunk length (4), the type (4), the width (4) and the
    // height (4).
    if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0 || png.substr(12, 4) != "IHDR") return false;
    auto number = [&](std::size_t at) {
        std::uint32_t n = 0;
        // The four bytes are read big-endian: 00 00 00 A0 gives 160.
        for (std::size_t i = at; i < at + 4; ++i) n = n << 8 | static_cast<unsigned char>(png[i]);
        return n;
    };
    const std::uint32_t w = number(16), h = number(20);
    // The header chunk's length must be 13, and a width or height of 0 is refused.
    return number(8) == 13 && w >= 1 && w <= kWidth && h >= 1 && h <= kHeight;
}

Thumbnails::Thumbnails(std::filesystem::path data) : data_(std::move(data)) {}

Thumbnails::~Thumbnails() {
    // The Renderer is destroyed before the SDL renderer it draws with, and that before the surface
    // under it.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (canvas_) SDL_FreeSurface(canvas_);
}

std::string Thumbnails::make(const forms::Desktop& desktop, const forms::Form& form) {
    const int w = forms::toPixels(form.rect().width), h = forms::toPixels(form.rect().height);
    // A form of another size drops all three objects so that they are made anew at w × h.
    if (canvas_ && (canvas_->w != w || canvas_->h != h)) {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(canvas_);
        canvas_ = nullptr;
        sdl_ = nullptr;
    }
    if (!canvas_) {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        if (!canvas_) return {};
        sdl_ = SDL_CreateSoftwareRenderer(canvas_);
        if (!sdl_) return {};
        renderer_ = std::make_unique<Renderer>(sdl_, data_);
    }
    try {
        renderer_->draw(desktop, form, {.pictureOnly = true});
    } catch (const MissingAsset&) {
        // The game still saves, only without its picture: the failing file
        // ends the game on its own way out.
        return {};
    }
    SDL_RenderPresent(sdl_);
    // The stretch ignores the aspect ratio: a 640 × 480 form shrinks by 4 on each side, while a
    // wider one is squeezed. Any failure here gives an empty string.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (!small) return {};
    std::string png;
    if (SDL_SoftStretchLinear(canvas_, nullptr, small, nullptr) == 0) png = encodePng(small);
    SDL_FreeSurface(small);
    return png;
}

}  // namespace platform
