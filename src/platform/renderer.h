#pragma once
// Draws a form of the toolkit with SDL2. Both the window and the headless
// screenshots use it, so a screenshot shows exactly what the window shows.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/desktop.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/viewport.h"

namespace platform {

class Renderer {
public:
    Renderer(SDL_Renderer* sdl, std::filesystem::path data);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Decodes the pictures the form shows now (the rest come when needed).
    void loadPictures(const forms::Form& form);
    Pictures& pictures() { return *pictures_; }

    // Where the logical canvas lies on the output, and how large: pictures
    // come from the large set above 1×, text is rendered at the output's size. The default is the canvas itself at 1×.
    void setViewport(const Viewport& v);

    struct Options {
        bool outlines = false;  // every reachable hotspot's rectangle and name
        bool hints = false;      // the same hotspots outlined in the game's own style
        std::string_view notice;  // a short confirmation in the corner
        std::optional<forms::Rect> noticeArea;  // whose corner; the whole canvas without it
        bool pictureOnly = false;  // the form alone: no pointer's tip, ghost or message box
        bool bigText = false;  // the narration and the tool-tips half as large again, where they fit
    };
    void draw(const forms::Desktop& desktop, const forms::Form& form, Options options);
    // The colour of the bars beside the canvas: the narration's black.
    static constexpr forms::Color kBars{0, 0, 0};

    // How many logical pixels tall `czech` is drawn in the language in use,
    // wrapped at `wrap` pixels (0: only at its line breaks).
    int textHeight(const std::string& czech, const forms::Font& f, int wrap);

private:
    // How dark the form beneath an overlay gets.
    static constexpr Uint8 kDimAlpha = 160;
    static const forms::Form* formBeneath(const forms::Desktop& desktop, const forms::Form& form);
    // A drawn text, kept until what it shows changes.
    struct Text {
        std::string text;
        forms::Font font;
        forms::Color color;
        int wrap = -1;
        forms::Align align = forms::Align::Left;
        float scale = 0;
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;  // output pixels
        int w = 0, h = 0;        // logical pixels
    };
    // What a drawn text belongs to: a control (its caption or text, or the
    // name tag of its outline) or the window itself (the tool-tip, the notice).
    enum class Part { Own, Tag, Tooltip, Notice };
    using TextKey = std::pair<const forms::Control*, Part>;
    // The font at the output's size, and widths measured with it in
    // logical pixels.
    TTF_Font* font(const forms::Font& f) { return fonts_.at(f, scale_); }
    int widthOf(TTF_Font* f, const std::string& s) const;
    int heightOf(TTF_Font* f) const;
    // A cached texture of `text` wrapped at `wrap` pixels (0: one line).
    const Text& text(TextKey key, const std::string& s, const forms::Font& f, forms::Color c, int wrap,
                     forms::Align align = forms::Align::Left);

    void drawChildren(const forms::Container& c, SDL_Rect origin, SDL_Rect clip);
    void drawControl(const forms::Control& c, SDL_Rect r, SDL_Rect clip);
    // A fitted picture: whole, shrunk to the rows its holder shows, off its paper.
    void drawFitted(const std::string& picture, SDL_Rect r, SDL_Rect holder);
    void drawLabel(const forms::Label& l, SDL_Rect r);
    void drawButton(const forms::Button& b, SDL_Rect r, bool pressed);
    void drawTextBox(const forms::TextBox& t, SDL_Rect r, bool focused);
    void drawTooltip(const forms::Desktop& d);
    void drawGhost(const forms::Desktop& d);
    // A modal form over the window, with its shadow and frame.
    void drawModal(const forms::Form& form);
    void drawOutlines(const forms::Form& form, bool hints);
    // The keyboard's focus: the outline of the player's hints, on one control.
    void drawFocus(const forms::Desktop& d);
    void drawHintFrame(SDL_Rect px);
    void drawNotice(std::string_view notice, std::optional<forms::Rect> area);
    void blitText(const Text& t, int x, int y, SDL_Rect clip);
    SDL_Rect canvasRect() const;
    void setColor(forms::Color c, Uint8 a = 255);
    void fill(SDL_Rect r, forms::Color c);
    void frame(SDL_Rect r, forms::Color c);
    void bevel(SDL_Rect r, bool sunken);
    // A one-pixel frame: the top and left edges in one colour, the others in another.
    void edges(SDL_Rect r, forms::Color topLeft, forms::Color bottomRight);

    SDL_Renderer* sdl_;
    std::filesystem::path data_;
    std::unique_ptr<Pictures> pictures_;
    float scale_ = 1;
    bool bars_ = false;  // the canvas does not fill the output
    SDL_Rect canvas_{0, 0, 0, 0};  // logical
    Fonts fonts_;
    std::map<TextKey, Text> texts_;
    const forms::Desktop* desktop_ = nullptr;
    bool bigText_ = false;
};

// Pixels of a twips rectangle.
inline SDL_Rect toPixels(forms::Rect r) {
    return {forms::toPixels(r.left), forms::toPixels(r.top), forms::toPixels(r.width), forms::toPixels(r.height)};
}

}  // namespace platform
