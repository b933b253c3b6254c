/*
 * Keeps one line of UTF-8 text with a caret and an anchor, both byte offsets. Whatever comes in is
 * first passed through sanitizeUtf8, which puts U+FFFD in place of broken bytes and drops control
 * bytes, and then through clip, which cuts it to kMaxBytes at a code-point boundary; so text_
 * never holds more than kMaxBytes. The arrow and delete keys step by whole code points with
 * nextCodePoint and prevCodePoint. setText, insert and deleting all end in changed(), which
 * repaints and calls onChange; restore does not.
 */
#include "forms/textbox.h"

#include <algorithm>

namespace forms {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of a valid UTF-8 sequence starting at s[i], or 0 if it is not valid:
// broken or missing continuation bytes, overlong forms, UTF-16 surrogates and
// code points above U+10FFFF are all refused.
std::size_t validSequence(std::string_view s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    // Reads the length from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx gives 4. A
    // stray continuation byte (10xxxxxx) or a byte from 0xF8 up gives 0. For example, 0xC3 >> 5 is
    // 6, so its sequence is 2 bytes.
    std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Keeps only the payload bits of the lead byte: 0x7F >> 2 is 0x1F for two bytes, 0x0F for
    // three and 0x07 for four.
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // An overlong form decodes below the smallest value its length allows. For example, C0 80
    // decodes to 0, which is under 0x80, so it is refused.
    if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string sanitizeUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        std::size_t n = validSequence(in, i);
        auto c = static_cast<unsigned char>(in[i]);
        // A control byte below 0x20 (tab or newline too) is dropped without a trace. Only a broken
        // byte leaves a replacement character behind.
        if (n == 0 || (n == 1 && c < 0x20)) {
            // Control characters and broken bytes have no place in one line.
            if (n == 0) out += "\xEF\xBF\xBD";
            // n is 0 or 1 here, so this always skips one byte, and the scan can pick up again at
            // the next valid lead byte.
            i += n ? n : 1;
            continue;
        }
        out.append(in.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t nextCodePoint(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    // Steps off the byte at i, then past its continuation bytes. On sanitized text this lands on
    // the next lead byte, or on the end.
    ++i;
    while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

std::size_t prevCodePoint(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    // Walks back over continuation bytes to the lead byte of the code point before i. Offset 0
    // stays 0.
    --i;
    while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

namespace {
// Cuts at most `limit` bytes without splitting a code point.
std::string_view clip(std::string_view s, std::size_t limit) {
    if (s.size() <= limit) return s;
    // Here limit < s.size(), so s[end] can be read. If the cut would fall inside a sequence, it
    // moves back to that sequence's lead byte and drops the whole code point.
    std::size_t end = limit;
    while (end > 0 && isContinuation(static_cast<unsigned char>(s[end]))) --end;
    return s.substr(0, end);
}
}  // namespace

TextBox::TextBox(std::string name, Rect rect, Font font, bool visible)
    : Control(std::move(name), rect), font_(font) {
    setVisible(visible);
}

void TextBox::setText(std::string_view text) {
    std::string clean = std::string(clip(sanitizeUtf8(text), kMaxBytes));
    // Compares after repair and clipping, so if the same text is set again, the caret, the
    // selection and onChange all stay untouched.
    if (clean == text_) return;  // a refresh with the same text keeps the caret
    text_ = std::move(clean);
    caret_ = anchor_ = text_.size();
    changed();
}

void TextBox::restore(std::string_view text, std::size_t caret, std::size_t anchor) {
    text_ = std::string(clip(sanitizeUtf8(text), kMaxBytes));
    // Setting the anchor first also sets the caret. Then the caret is moved with extend, so the
    // anchor stays. Both are clamped to the new text and snapped back onto its boundaries.
    setCaret(anchor);
    setCaret(caret, true);
}

std::size_t TextBox::selectionStart() const { return std::min(anchor_, caret_); }
std::size_t TextBox::selectionEnd() const { return std::max(anchor_, caret_); }

void TextBox::setCaret(std::size_t offset, bool extend) {
    offset = std::min(offset, text_.size());
    // Offsets 0 and text_.size() are always boundaries. Any other offset inside a sequence is
    // moved back to its lead byte.
    while (offset > 0 && offset < text_.size() && isContinuation(static_cast<unsigned char>(text_[offset])))
        --offset;
    caret_ = offset;
    if (!extend) anchor_ = offset;
    invalidate();
}

void TextBox::eraseSelection() {
    std::size_t a = selectionStart(), b = selectionEnd();
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
}

void TextBox::insert(std::string_view typed) {
    std::string clean = sanitizeUtf8(typed);
    eraseSelection();
    // The selection is erased before measuring what room is left, so selected text frees its bytes
    // first. Because text_ never exceeds kMaxBytes, the subtraction cannot wrap. For example, at
    // 4090 bytes with room 6, "ščř" (6 bytes) fits whole; with room 5, the last letter is dropped.
    clean = std::string(clip(clean, kMaxBytes - text_.size()));
    text_.insert(caret_, clean);
    caret_ = anchor_ = caret_ + clean.size();
    changed();
}

void TextBox::key(Key k, bool shift) {
    switch (k) {
        case Key::Left:
            // With a selection and no shift, Left collapses it to its start rather than moving the
            // caret further left.
            if (hasSelection() && !shift) setCaret(selectionStart());
            else setCaret(prevCodePoint(text_, caret_), shift);
            break;
        case Key::Right:
            if (hasSelection() && !shift) setCaret(selectionEnd());
            else setCaret(nextCodePoint(text_, caret_), shift);
            break;
        case Key::Home: setCaret(0, shift); break;
        case Key::End: setCaret(text_.size(), shift); break;
        case Key::SelectAll:
            // The text is unchanged, so this only repaints and never calls onChange.
            anchor_ = 0;
            caret_ = text_.size();
            invalidate();
            break;
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, the code point before or after the caret goes.
            if (!hasSelection()) anchor_ = k == Key::Backspace ? prevCodePoint(text_, caret_) : nextCodePoint(text_, caret_);
            if (hasSelection()) {
                eraseSelection();
                changed();
            }
            break;
        default: break;
    }
}

void TextBox::changed() {
    invalidate();
    if (onChange) onChange();
}

}  // namespace forms
