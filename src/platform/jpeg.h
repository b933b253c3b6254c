#pragma once
// Decodes a JPEG file straight into 32-bit pixels (B, G, R, 255 in memory:
// SDL's RGB888 and ARGB8888 on a little-endian machine), the format the
// renderer draws, in one pass and without a 24-bit copy between.
#include <SDL.h>

#include <filesystem>

namespace platform {

// A new surface of `format` (RGB888 or ARGB8888), or nullptr when the file
// cannot be read or decoded.
SDL_Surface* decodeJpeg(const std::filesystem::path& file, Uint32 format);

}  // namespace platform
