#pragma once
// The game's fonts at any scale, and how a text falls into lines with them.
// The renderer draws with them; the platforms measure the message box with
// them, so a box is laid out exactly as it is drawn.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/geometry.h"

namespace platform {

class Fonts {
public:
    explicit Fonts(std::filesystem::path data) : data_(std::move(data)) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // `f` at `scale` output pixels to a logical one, opened once; throws
    // MissingAsset naming a font file that cannot be opened.
    TTF_Font* at(const forms::Font& f, float scale);

    // A text broken into lines, in output pixels.
    struct Lines {
        std::vector<std::string> lines;
        int skip = 0;    // from one line to the next
        int width = 0;   // the wrap width, or the widest line without wrapping
        int height = 0;
    };
    // `text` in `f` at `scale`, wrapped at `wrap` logical pixels (0: only at
    // its line breaks).
    Lines lines(const std::string& text, const forms::Font& f, int wrap, float scale);
    // How many logical pixels tall the renderer draws `text`: nothing for an
    // empty one.
    int height(const std::string& text, const forms::Font& f, int wrap, float scale);

private:
    std::filesystem::path data_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

// Splits text into lines no wider than `wrap` pixels of `f`, at spaces;
// explicit line breaks are kept. A single word wider than the line stays
// whole. With `wrap` 0 only the line breaks split it.
std::vector<std::string> wrapLines(TTF_Font* f, const std::string& s, int wrap);

// How the message box sets `text` at 1×: its lines, the widest of them and
// the width they must keep to, in pixels, measured with the box's own font.
struct BoxText {
    std::vector<std::string> lines;
    int widest = 0;
    int width = 0;
};
BoxText messageBoxText(const std::filesystem::path& data, const std::string& text);

}  // namespace platform
