// The browser build reads JPEGs with SDL2_image's built-in decoder (stb_image)
// instead of libjpeg-turbo: one decoder less to build and download, and the
// SIMD that makes libjpeg-turbo fast on the desktop does not run there.
#include <SDL_image.h>

#include "platform/jpeg.h"

namespace platform {

SDL_Surface* decodeJpeg(const std::filesystem::path& file, Uint32 format) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    return out;
}

}  // namespace platform
