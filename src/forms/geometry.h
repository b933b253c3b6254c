#pragma once
// Plain value types shared by the toolkit and its users. Positions are in
// twips (15 twips = 1 pixel), always relative to the control's container.
#include <cstdint>

namespace forms {

constexpr int kTwipsPerPixel = 15;

// Rounds down, so that a row scrolled left of its container keeps moving
// in even steps.
constexpr int toPixels(int twips) {
    return (twips >= 0 ? twips : twips - (kTwipsPerPixel - 1)) / kTwipsPerPixel;
}
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(Point p) const {
        return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};
constexpr Color buttonFace{212, 208, 200};
constexpr Color grayText{128, 128, 128};
// The message box and the frames of buttons and tool-tips: dark ink on paper,
// its title in gold.
constexpr Color ink{28, 23, 20};
constexpr Color paper{244, 236, 216};
constexpr Color gold{240, 200, 80};
}  // namespace colors

// The five game pointers plus the standard arrow.
enum class Pointer { Default, Hand, Eye, Legs, Talk, Buy };

const char* pointerName(Pointer p);

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    Point pos;  // twips, relative to the control that receives the event
};

struct Font {
    const char* name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    int charset = 238;  // Central European
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { Left, Right, Center };

}  // namespace forms
