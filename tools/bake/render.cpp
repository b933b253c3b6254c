/*
 * Moves pictures between librsvg, cairo and SDL. SVG documents are parsed into a shared librsvg
 * handle and drawn into cairo ARGB32 surfaces. to_sdl turns those surfaces into SDL surfaces with
 * straight alpha for writing, and from_sdl turns loaded SDL images back into cairo surfaces.
 * Failures from GLib, cairo and SDL all become std::runtime_error carrying the library's message.
 * save_picture ends the path: it converts with to_sdl, writes through SDL or SDL_image beside the
 * target, then renames the file into place.
 */
#include "render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace bake {

namespace {

constexpr int jpeg_quality = 92;

// Copies the message out before freeing the GError, so callers hold no GLib memory; a null error
// gives a fixed text instead.
std::string take_message(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// cairo reports a failed creation through an error surface rather than null, so the status is the
// only sign of failure.
void check(cairo_surface_t* s) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(cairo_surface_status(s)));
}

}  // namespace

Surface make_surface(int width, int height) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    check(s.get());
    return s;
}

Svg::Svg(const fs::path& path) {
    GError* error = nullptr;
    RsvgHandle* raw = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!raw) throw std::runtime_error(take_message(error));
    // The shared_ptr's deleter drops the GObject reference, so copies of an Svg share one parsed
    // document.
    handle_.reset(raw, [](RsvgHandle* h) { g_object_unref(h); });
    // DPI is set before the size is read, so physical units convert at 96 pixels per inch;
    // has_size_ is the call's own success result.
    rsvg_handle_set_dpi(raw, 96.0);
    has_size_ = rsvg_handle_get_intrinsic_size_in_pixels(raw, &width_, &height_);
}

Svg::Svg(const std::string& source, const fs::path& path) {
    GError* error = nullptr;
    // The GFile only gives the parser a base for relative references; stream and base are released
    // before any throw, whether or not parsing succeeded.
    GFile* base = g_file_new_for_path(path.c_str());
    // With no destroy function the stream reads source's buffer in place, which is enough because
    // parsing finishes inside this constructor.
    GInputStream* stream = g_memory_input_stream_new_from_data(source.data(), static_cast<gssize>(source.size()), nullptr);
    RsvgHandle* raw = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    g_object_unref(base);
    if (!raw) throw std::runtime_error(take_message(error));
    handle_.reset(raw, [](RsvgHandle* h) { g_object_unref(h); });
    rsvg_handle_set_dpi(raw, 96.0);
    has_size_ = rsvg_handle_get_intrinsic_size_in_pixels(raw, &width_, &height_);
}

void Svg::render(cairo_t* cr, double width, double height) const {
    // librsvg fits the whole document into this viewport at the given size.
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_.get(), cr, &viewport, &error))
        throw std::runtime_error(take_message(error));
}

SDL_Surface* to_sdl(cairo_surface_t* surface, unsigned int sdl_format) {
    // Flushing makes pending cairo drawing visible in the raw pixel data before it is read.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // Depth 0 lets SDL take the layout from the format; rows are addressed through out->pitch,
    // which need not equal cairo's stride.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, sdl_format);
    if (!out) throw std::runtime_error(SDL_GetError());
    const bool alpha = sdl_format == SDL_PIXELFORMAT_RGBA32;
    const int bytes = alpha ? 4 : 3;

    for (int y = 0; y < h; ++y) {
        // A cairo pixel is one native-endian 32-bit word with alpha in the top byte, so shifts
        // read it on any byte order.
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        auto* dst = static_cast<unsigned char*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x, dst += bytes) {
            const std::uint32_t p = src[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff;
            unsigned g = (p >> 8) & 0xff;
            unsigned b = p & 0xff;
            if (alpha) {
                // cairo stores colour multiplied by alpha; PNG wants it straight.
                if (a == 0) {
                    r = g = b = 0;
                } else if (a < 255) {
                    // Rounded division undoes premultiplication: a=128 with stored r=64 gives
                    // (16320+64)/128 = 128; min keeps results from passing 255.
                    r = std::min(255u, (r * 255 + a / 2) / a);
                    g = std::min(255u, (g * 255 + a / 2) / a);
                    b = std::min(255u, (b * 255 + a / 2) / a);
                }
            }
            // RGB24 and RGBA32 are both byte orders: R, G, B(, A).
            dst[0] = static_cast<unsigned char>(r);
            dst[1] = static_cast<unsigned char>(g);
            dst[2] = static_cast<unsigned char>(b);
            if (alpha) dst[3] = static_cast<unsigned char>(a);
        }
    }
    return out;
}

Surface from_sdl(SDL_Surface* surface) {
    // Converting first lets any loaded format, paletted or without alpha, be read as one 32-bit
    // word per pixel with alpha on top.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) throw std::runtime_error(SDL_GetError());
    Surface out = make_surface(argb->w, argb->h);
    cairo_surface_flush(out.get());
    unsigned char* data = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < argb->h; ++y) {
        // SDL's ARGB8888 and cairo's ARGB32 are the same packed 32-bit layout; cairo's
        // colour is premultiplied.
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t p = src[x];
            const unsigned a = p >> 24;
            // Premultiplies with rounding: c=200, a=128 gives (25600+127)/255 = 100.
            const auto mul = [a](unsigned c) { return (c * a + 127) / 255; };
            dst[x] = (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) |
                     mul(p & 0xff);
        }
    }
    SDL_FreeSurface(argb);
    // Tells cairo its pixel data was changed directly, so later drawing from this surface sees the
    // copy.
    cairo_surface_mark_dirty(out.get());
    return out;
}

void save_picture(cairo_surface_t* picture, Kind kind, const fs::path& out) {
    const bool cursor = kind == Kind::cursor;
    SDL_Surface* pixels = to_sdl(picture, cursor ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);

    // Writing to out plus .part and renaming means a failed or partial write never sits under the
    // final name.
    fs::path temporary = out;
    temporary += ".part";
    int result = -1;
    switch (kind) {
        case Kind::jpg: result = IMG_SaveJPG(pixels, temporary.c_str(), jpeg_quality); break;
        case Kind::bmp: result = SDL_SaveBMP(pixels, temporary.c_str()); break;
        case Kind::cursor: result = IMG_SavePNG(pixels, temporary.c_str()); break;
    }
    // The SDL surface is freed before either throw, and a failed partial file is removed with its
    // own errors ignored.
    SDL_FreeSurface(pixels);
    if (result != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error(std::string("cannot write: ") + SDL_GetError());
    }
    std::error_code ec;
    fs::rename(temporary, out, ec);
    if (ec) throw std::runtime_error("cannot write: " + ec.message());
}

}  // namespace bake
