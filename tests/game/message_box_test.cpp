// The message box in a whole game: it is drawn where its form lies, so a
// player's press and release on its OK button answer it, in the script mode
// as in the window.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "session.h"

namespace {

// The colour of one pixel of a screenshot, as 0xRRGGBB.
Uint32 pixel(SDL_Surface* rgb, int x, int y) {
    return static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xFFFFFF;
}

std::string at(forms::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

TEST(MessageBox, IsAnsweredByAPressAndReleaseOnTheButtonItShows) {
    Session s;
    auto file = std::filesystem::temp_directory_path() / ("trovanka-box-" + std::to_string(::getpid()) + ".png");
    s.run("move 700 2\nclick help\nscreenshot " + file.string());
    ASSERT_EQ(s.status, 0) << s.err.str();
    const forms::Form* box = s.desktop.modal();
    ASSERT_NE(box, nullptr);
    const forms::Button& ok = *static_cast<const forms::MessageBox*>(box)->buttons().at(0);
    EXPECT_EQ(ok.caption(), "OK");
    // The button's frame and the box's own frame are ink where the form says they are.
    forms::Rect b = ok.rectOnForm(), r = box->rect();
    const forms::Point boxAt{forms::toPixels(r.left), forms::toPixels(r.top)};
    const forms::Point okAt{boxAt.x + forms::toPixels(b.left), boxAt.y + forms::toPixels(b.top)};
    const forms::Point okSize{forms::toPixels(b.width), forms::toPixels(b.height)};
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(shot);
    const Uint32 ink = 0x1C1714, white = 0xFFFFFF;
    EXPECT_EQ(pixel(rgb, okAt.x, okAt.y), ink);
    EXPECT_EQ(pixel(rgb, okAt.x + okSize.x - 1, okAt.y + okSize.y - 1), ink);
    EXPECT_EQ(pixel(rgb, okAt.x + 3, okAt.y + 3), white) << "the face of the button, not pressed";
    EXPECT_EQ(pixel(rgb, boxAt.x, boxAt.y + forms::toPixels(r.height) - 1), ink);
    EXPECT_NE(pixel(rgb, boxAt.x + 20, boxAt.y + forms::toPixels(r.height) + 1), 0xF4ECD8u) << "no paper below the box";
    SDL_FreeSurface(rgb);

    const forms::Point centre{forms::toPixels(r.left + b.left + b.width / 2), forms::toPixels(r.top + b.top + b.height / 2)};
    const forms::Point beside{boxAt.x - 5, centre.y};
    nlohmann::json d = s.after("press " + at(beside) + "\nrelease " + at(beside));
    EXPECT_TRUE(d["messageBox"].is_string()) << "beside the box a click goes nowhere";
    d = s.after("press " + at(centre) + "\nmove " + at({centre.x + 100, centre.y}) + "\nrelease " +
                at({centre.x + 100, centre.y}));
    EXPECT_TRUE(d["messageBox"].is_string()) << "a press taken off the button answers nothing";
    d = s.after("press " + at(centre) + "\nrelease " + at(centre));
    EXPECT_EQ(d["messageBox"], nullptr);
    EXPECT_EQ(s.desktop.modal(), nullptr);
    EXPECT_EQ(d["strip"], true) << "the click went to the box, not the game beneath";
}
