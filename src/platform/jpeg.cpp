/*
 * Decodes JPEG files with libjpeg straight into a new SDL surface. decodeJpeg checks the format
 * and byte order, then opens and closes the file. decodeInto runs the decoder and turns libjpeg's
 * fatal errors into a longjmp back to its setjmp, so a broken file returns false. decodeJpeg then
 * frees any half-filled surface.
 */
#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/paths.h"

namespace platform {

namespace {
// The error manager comes first, so the pointer libjpeg keeps to it is also the address of the
// whole struct, which fail casts back to reach the jump buffer.
struct Errors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg would end the program on a broken file; the decode fails instead.
[[noreturn]] void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

// Plain C state only between setjmp and longjmp: nothing here has a destructor.
bool decodeInto(std::FILE* in, jpeg_decompress_struct& jpeg, SDL_Surface*& out, Uint32 format) {
    Errors errors;
    jpeg.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = fail;
    // Warnings are dropped instead of printed.
    errors.mgr.output_message = [](j_common_ptr) {};
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, in);
    jpeg_read_header(&jpeg, TRUE);
    // On a little-endian machine, BGRA bytes in memory read as the 32-bit words that RGB888 and
    // ARGB8888 hold, which is why decodeJpeg refuses other formats and byte orders.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height),
                                         32, format);
    if (!out) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    while (jpeg.output_scanline < jpeg.output_height) {
        // Each scanline is written straight into the surface's own row, stepping by its pitch.
        JSAMPROW row = static_cast<JSAMPROW>(out->pixels) + static_cast<std::size_t>(jpeg.output_scanline) * out->pitch;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}
}  // namespace

SDL_Surface* decodeJpeg(const std::filesystem::path& file, Uint32 format) {
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
    std::FILE* in = openFile(file, "rb");
    if (!in) return nullptr;
    jpeg_decompress_struct jpeg{};
    SDL_Surface* out = nullptr;
    bool ok = decodeInto(in, jpeg, out, format);
    std::fclose(in);
    // A longjmp after the surface was made returns false with the surface still allocated.
    if (!ok && out) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    return out;
}

}  // namespace platform
