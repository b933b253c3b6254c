// The window's short notice sits in the lower right corner of the area the
// game gives it (the scene, clear of the narration beneath), or of the whole
// window without one.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "forms/desktop.h"
#include "platform/renderer.h"

namespace {

struct NoHost : forms::Host {
    std::uint64_t now() override { return 0; }
    void runModal(const std::function<bool()>&) override {}
    void invalidate() override {}
};

// Where the notice's gold (its frame and its letters) lies on the canvas.
struct Gold {
    int left = 800, right = -1, lowest = -1;
};
Gold goldOf(std::string_view notice, std::optional<forms::Rect> area) {
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    NoHost host;
    forms::Desktop desktop{host};
    forms::Form window{"window", forms::toTwips(800), forms::toTwips(600), "Okno", forms::colors::white};
    desktop.addForm(window);
    window.show();
    {
        platform::Renderer r(sdl, TROVANKA_DATA_DIR);
        r.draw(desktop, window, {.notice = notice, .noticeArea = area});
        SDL_RenderPresent(sdl);
    }
    const auto gold = forms::colors::gold;
    Gold found;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            Uint32 p = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
            if (((p >> 16) & 0xFF) == gold.r && ((p >> 8) & 0xFF) == gold.g && (p & 0xFF) == gold.b)
                found = {std::min(found.left, x), std::max(found.right, x), y};
        }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return found;
}

// The lowest row of the canvas with the notice's gold frame in it.
int lowestGoldRow(std::optional<forms::Rect> area) { return goldOf("Hra v okně", area).lowest; }

}  // namespace

TEST(Notice, SitsInTheCornerOfTheAreaTheGameGives) {
    // Eight pixels clear of the area's bottom edge.
    EXPECT_EQ(lowestGoldRow(forms::Rect{0, 0, forms::toTwips(800), forms::toTwips(509)}), 509 - 8 - 1);
    EXPECT_EQ(lowestGoldRow(std::nullopt), 600 - 8 - 1);
}

// A notice longer than the area is wide (a failed save's long folder and its
// reason) goes onto more lines, whole, clear of the edges.
TEST(Notice, ALongOneIsWrappedWithinTheArea) {
    const std::string folder = "…/" + std::string(60, 'x') + "/trovanka2/saves";
    const std::string notices[] = {"Hra v okně",
                                   "The game could not be autosaved to " + folder + ": a folder stands where the file should be"};
    for (const std::string& notice : notices) {
        const Gold gold = goldOf(notice, forms::Rect{0, 0, forms::toTwips(800), forms::toTwips(509)});
        EXPECT_GE(gold.left, 8) << notice;
        EXPECT_EQ(gold.right, 800 - 8 - 1) << notice;
    }
}
