/*
 * Opens the game's font faces through SDL_ttf and breaks text into lines by measuring it with
 * them. Fonts keeps one open face for each output pixel size and style. Fonts::at finds or opens a
 * face, Fonts::lines wraps a text with it and gives its size in output pixels, and Fonts::height
 * turns that size back into logical pixels. wrapLines is shared by lines and by messageBoxText;
 * messageBoxText starts and stops the font library itself when no one else has, so a box can be
 * measured with no window open. The cached faces belong to the Fonts object and close with it.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "forms/message_box.h"
#include "platform/paths.h"

namespace platform {

// Each paragraph between newlines is wrapped on its own. Words are taken at each space and added
// to the line until the measured width would pass wrap. For "one two three", if "one two" fits and
// "one two three" does not, the lines are "one two" and "three".
std::vector<std::string> wrapLines(TTF_Font* f, const std::string& s, int wrap) {
    std::vector<std::string> lines;
    auto width = [f](const std::string& t) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, t.c_str(), &w, &h);
        return w;
    };
    std::size_t start = 0;
    // The <= lets a text that ends in a newline give a last empty line, and lets an empty text
    // give one empty line: "a\n" yields "a" and "".
    while (start <= s.size()) {
        std::size_t nl = s.find('\n', start);
        std::string para = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrap <= 0) {
            lines.push_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // A word moves down only when the line already holds something, so a word wider
                // than wrap starts a line of its own.
                if (!line.empty() && width(candidate) > wrap) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Fonts::~Fonts() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* Fonts::at(const forms::Font& f, float scale) {
    // Point sizes at 96 dots per inch.
    int px = static_cast<int>(std::lround(f.size * 96.0 / 72.0 * scale));
    // The script face is told apart by its name alone; every other name is served by the sans
    // faces through fontPath.
    bool script = std::string_view(f.name) == "Monotype Corsiva";
    // Bold is bit 1, italic bit 2 and script bit 4, so together with the pixel size the key tells
    // the faces apart: a bold 8.25-point text at scale 1 is (11, 1).
    int style = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (script ? 4 : 0);
    auto key = std::make_pair(px, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    auto path = script ? scriptFontPath(data_) : fontPath(data_, f.bold, f.italic);
    // In the browser this waits for the file to arrive; on the desktop it returns at once.
    if (dataFileExists(path)) fetchDataFile(path);
    TTF_Font* font = TTF_OpenFont(utf8(path).c_str(), px);
    if (!font) throw MissingAsset(path, "cannot be opened as a font");
    // The script face has one weight; bold is drawn by the font engine.
    if (script && f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

Fonts::Lines Fonts::lines(const std::string& s, const forms::Font& f, int wrap, float scale) {
    // Rendered at the output's size, so text is as sharp as the screen.
    TTF_Font* tf = at(f, scale);
    // The wrap arrives in logical pixels and is scaled to match the face, which was opened at the
    // output size: 200 at scale 1.5 becomes 300.
    if (wrap > 0) wrap = static_cast<int>(std::lround(wrap * scale));
    Lines out{wrapLines(tf, s, wrap), TTF_FontLineSkip(tf), wrap, 0};
    // The width starts as the wrap width; it is the widest measured line only when there is no
    // wrapping.
    if (out.width <= 0)
        for (const auto& l : out.lines) {
            int lw = 0, lh = 0;
            TTF_SizeUTF8(tf, l.c_str(), &lw, &lh);
            out.width = std::max(out.width, lw);
        }
    // Both sizes are kept between 1 and 8192 pixels, so neither is ever zero.
    out.width = std::clamp(out.width, 1, 8192);
    out.height = std::clamp(out.skip * static_cast<int>(out.lines.size()), 1, 8192);
    return out;
}

int Fonts::height(const std::string& s, const forms::Font& f, int wrap, float scale) {
    if (s.empty()) return 0;
    // The height is divided back by the scale and rounded up: 3 lines with a skip of 17 output
    // pixels at scale 1.5 give 51 / 1.5 = 34.
    return static_cast<int>(std::ceil(lines(s, f, wrap, scale).height / scale));
}

BoxText messageBoxText(const std::filesystem::path& data, const std::string& text) {
    // Callable before any window: the font library is opened for the
    // measurement when nothing else holds it.
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    BoxText box;
    {
        using forms::MessageBox;
        Fonts fonts(data);
        TTF_Font* f = fonts.at(MessageBox::kFont, 1.0f);
        // The text is wrapped to the box's inner width, which is its width less a margin on each
        // side.
        box.width = MessageBox::kWidth - 2 * MessageBox::kMargin;
        box.lines = wrapLines(f, text, box.width);
        for (const std::string& line : box.lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, line.c_str(), &w, &h);
            box.widest = std::max(box.widest, w);
        }
    }  // the fonts close before the library does
    if (started) TTF_Quit();
    return box;
}

}  // namespace platform
