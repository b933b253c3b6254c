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
