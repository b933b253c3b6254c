// Rendering SVG sources with librsvg into cairo image surfaces, and writing those surfaces
// as the files the game loads (through SDL2 and SDL2_image).
#pragma once

#include "manifest.hpp"

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
typedef struct _RsvgHandle RsvgHandle;

namespace bake {

struct CairoSurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;

// A new ARGB32 surface, fully transparent.
Surface make_surface(int width, int height);

// One parsed SVG file.
class Svg {
public:
    // Throws std::runtime_error with librsvg's reason when the file cannot be parsed.
    explicit Svg(const std::filesystem::path& path);
    // The source given as text; references to other files resolve beside `path`.
    Svg(const std::string& source, const std::filesystem::path& path);

    // The root element's width and height in pixels, when it gives them in absolute units.
    bool has_size() const { return has_size_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // Draws the whole document into the rectangle (0, 0, width, height) of cr, over what is
    // already there. Throws std::runtime_error on a rendering error.
    void render(cairo_t* cr, double width, double height) const;

private:
    std::shared_ptr<RsvgHandle> handle_;
    bool has_size_ = false;
    double width_ = 0;
    double height_ = 0;
};

// Writes a rendered picture in the file format of its kind. jpg and bmp drop the alpha
// channel (the picture must already be opaque); a cursor keeps it. The file appears
// atomically: it is written beside `out` and renamed. Throws std::runtime_error.
void save_picture(cairo_surface_t* picture, Kind kind, const std::filesystem::path& out);

// Converts between cairo's premultiplied ARGB32 and SDL surfaces with straight alpha.
// The result of to_sdl has the given SDL pixel format (RGB24 or RGBA32); free it with
// SDL_FreeSurface. Both throw std::runtime_error when out of memory.
SDL_Surface* to_sdl(cairo_surface_t* surface, unsigned int sdl_format);
Surface from_sdl(SDL_Surface* surface);

}  // namespace bake
