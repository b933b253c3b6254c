#pragma once
// A one-line text box with a caret and a selection. Offsets are byte offsets
// into UTF-8 text, always on code-point boundaries.
#include <cstddef>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, SelectAll, Return, Escape, Tab, Space };

class TextBox : public Control {
public:
    // Longer text is cut at this many bytes: whatever is typed or pasted, the
    // box stays small enough to draw and compare cheaply.
    static constexpr std::size_t kMaxBytes = 4096;

    TextBox(std::string name, Rect rect, Font font = {}, bool visible = true);
    Kind kind() const override { return Kind::TextBox; }

    const std::string& text() const { return text_; }
    // Replaces the whole text (invalid UTF-8 is repaired), caret at the end.
    void setText(std::string_view text);
    const Font& font() const { return font_; }

    std::size_t caret() const { return caret_; }
    // The selection runs between the anchor and the caret.
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;
    bool hasSelection() const { return anchor_ != caret_; }
    void setCaret(std::size_t offset, bool extend = false);
    // Puts back a text, caret and selection as they were, without onChange:
    // a loaded game is not a player's typing.
    void restore(std::string_view text, std::size_t caret, std::size_t anchor);
    std::size_t anchor() const { return anchor_; }

    void insert(std::string_view typed);  // replaces the selection
    void key(Key k, bool shift = false);

    std::function<void()> onChange;

private:
    void eraseSelection();
    void changed();
    std::string text_;
    Font font_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

// UTF-8 helpers used by the text box and by text drawing.
std::string sanitizeUtf8(std::string_view in);
std::size_t nextCodePoint(std::string_view s, std::size_t i);
std::size_t prevCodePoint(std::string_view s, std::size_t i);

}  // namespace forms
