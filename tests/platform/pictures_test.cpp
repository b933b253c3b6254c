// The picture cache: a picture is decoded once, in the background when it
// was foreseen; the large set draws at the same logical size; when the cache
// outgrows its budget the pictures far away go first, and those one click
// away stay.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/pictures.h"
#include "platform/thumbnail.h"

namespace {
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// Waits for the background thread, as the window's loop does on its event.
void collectAll(platform::Pictures& p, int expected) {
    int got = 0;
    for (int i = 0; i < 500 && got < expected; ++i) {
        if (p.collect()) ++got;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
}  // namespace

TEST(Pictures, DecodedOnceAtTheLogicalSizeFromEitherSet) {
    Canvas c;
    platform::Pictures p(c.sdl, TROVANKA_DATA_DIR, SDL_PIXELFORMAT_RGB888);
    const auto* flat = p.get("bytclear");
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->w, 800);
    EXPECT_EQ(flat->h, 509);
    EXPECT_EQ(p.get("bytclear"), flat) << "the same texture, not a second decode";
    EXPECT_EQ(p.get("no-such-picture"), nullptr);

    p.setDensity(2);
    const auto* large = p.get("bytclear");
    ASSERT_NE(large, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(large->texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 1600) << "twice the pixels";
    EXPECT_EQ(h, 1018);
    EXPECT_EQ(large->w, 800) << "drawn at the same logical size";
    EXPECT_EQ(large->h, 509);
}

TEST(Pictures, ForeseenPicturesAreReadyAndTheFarOnesGoFirst) {
    for (std::size_t budget : {4u << 20, 64u << 20}) {
        SCOPED_TRACE(budget);
        Canvas c;
        platform::Pictures p(c.sdl, TROVANKA_DATA_DIR, SDL_PIXELFORMAT_RGB888);
        p.setBudget(budget);
        p.beginFrame();
        ASSERT_TRUE(p.get("bytclear"));
        p.beginFrame();
        ASSERT_TRUE(p.get("lesclear"));
        // On the map, one click from the corridor and the park.
        p.beginFrame();
        ASSERT_TRUE(p.get("mapa"));
        p.prefetch({"fabrikaclear", "parkclear"});
        collectAll(p, 2);
        EXPECT_TRUE(p.has("fabrikaclear"));
        EXPECT_TRUE(p.has("parkclear"));
        EXPECT_TRUE(p.has("mapa")) << "drawn in this frame";
        // The flat and the forest, drawn longest ago and not one click away, give way
        // only when the cache is over its budget.
        bool tight = budget < (8u << 20);
        EXPECT_EQ(p.has("bytclear"), !tight);
        EXPECT_EQ(p.has("lesclear"), !tight);
        // Walking into the corridor: the very texture made in the background.
        p.beginFrame();
        EXPECT_TRUE(p.get("fabrikaclear"));
        EXPECT_TRUE(p.get("bytclear")) << "a released picture is decoded again when needed";
    }
}

namespace {
std::string pngOfSize(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    std::string png = platform::encodePng(s);
    SDL_FreeSurface(s);
    return png;
}

// The first bytes of a PNG: its signature and a header chunk of the size
// given (the chunk's checksum left at zero: only the size is read).
std::string pngHeader(std::uint32_t w, std::uint32_t h, const char* chunk = "IHDR") {
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    s += chunk;
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
    return s;
}
}  // namespace

// A saved game's thumbnail is drawn again under the same name each time the
// list opens: the new bytes replace the old picture, which is not kept.
TEST(Pictures, ADefinedPictureIsReplacedByItsNewBytes) {
    Canvas c;
    platform::Pictures p(c.sdl, TROVANKA_DATA_DIR, SDL_PIXELFORMAT_RGB888);
    p.define("thumbnail", pngOfSize(16, 12));
    const auto* first = p.get("thumbnail");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 16);
    const std::size_t bytes = p.bytes();
    p.define("thumbnail", pngOfSize(8, 6));
    const auto* second = p.get("thumbnail");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->w, 8);
    EXPECT_LT(p.bytes(), bytes) << "the first picture is let go";
    p.define("thumbnail", "");
    EXPECT_EQ(p.get("thumbnail"), nullptr);
}

// Only a PNG of the thumbnails' size at most is taken, judged by its header
// before anything is decoded: a forged one of 16000 × 16000 would cost 2 GB.
TEST(Pictures, AThumbnailIsJudgedByItsHeaderBeforeDecoding) {
    struct Case {
        std::string bytes;
        bool fits;
        const char* what;
    };
    const Case cases[] = {
        {pngHeader(160, 120), true, "160 × 120"},
        {pngHeader(1, 1), true, "1 × 1"},
        {pngOfSize(160, 120), true, "a real one"},
        {pngHeader(161, 120), false, "a pixel too wide"},
        {pngHeader(160, 121), false, "a pixel too high"},
        {pngHeader(16000, 16000), false, "16000 × 16000"},
        {pngHeader(0, 120), false, "no width"},
        {pngHeader(160, 120, "IDAT"), false, "no header chunk first"},
        {pngHeader(160, 120).substr(0, 20), false, "cut short"},
        {"", false, "empty"},
        {"GIF89a\x01\x00\x01\x00", false, "a GIF"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Thumbnails::fits(c.bytes), c.fits) << c.what;
}
