#include "forms/message_box.h"

#include "forms/desktop.h"

namespace forms {

namespace {
Rect pixels(int x, int y, int w, int h) { return {toTwips(x), toTwips(y), toTwips(w), toTwips(h)}; }
}  // namespace

MessageBox::MessageBox()
    : Form("messageBox", toTwips(kWidth), 0, {}, colors::paper),
      title_("title", {}, {.font = kTitleFont, .fore = colors::gold, .wordWrap = false}),
      bar_("bar", pixels(0, 0, kWidth, kBarHeight), {.back = colors::ink}),
      text_("text", {}, {.font = kFont, .fore = colors::ink}),
      side_("side", {}, "", kTitleFont, colors::white) {
    // Listed first lies on top: the title over its bar.
    add(title_);
    add(bar_);
    add(text_);
    add(side_);
    side_.setVisible(false);
    side_.onClick = [this] {
        if (onSide) onSide();
    };
}

void MessageBox::setUp(Host& host, const std::string& title, const std::string& text,
                       const std::vector<std::string>& captions, const BoxButton* side) {
    const int wrap = kWidth - 2 * kMargin;
    const int textHeight = host.textHeight(text, kFont, wrap);
    const int titleHeight = host.textHeight(title, kTitleFont, 0);
    const int height = kBarHeight + kMargin + textHeight + kMargin + kButtonHeight + kBottom;
    setRect({rect().left, rect().top, toTwips(kWidth), toTwips(height)});
    title_.setCaption(title);
    title_.setRect(pixels(kTitleIndent, (kBarHeight - titleHeight) / 2, kWidth - 2 * kTitleIndent, titleHeight));
    text_.setCaption(text);
    // The text may reach into the margin below it: drawn at another scale
    // than it was measured (a screenshot of a window at 2×), it is a pixel
    // or two taller, and is not cut.
    text_.setRect(pixels(kMargin, kBarHeight + kMargin, wrap, textHeight + kMargin));

    // One row of buttons, centred, in the order given; beside a side button
    // the row starts right of the middle and the side button ends left of it.
    const int buttonTop = height - kBottom - kButtonHeight;
    side_.setVisible(side != nullptr);
    if (side) {
        side_.setCaption(side->caption);
        side_.setRect(pixels(kWidth / 2 - kSideGap - kSideButtonWidth, buttonTop, kSideButtonWidth, kButtonHeight));
    }
    used_ = static_cast<int>(captions.size());
    while (static_cast<int>(buttons_.size()) < used_) {
        const int index = static_cast<int>(buttons_.size());
        auto& b = buttons_.emplace_back(
            std::make_unique<Button>("button" + std::to_string(index + 1), Rect{}, "", kTitleFont, colors::white));
        b->onClick = [this, index] {
            if (onAnswer) onAnswer(index);
        };
        add(*b);
    }
    const int row = used_ * kButtonWidth + (used_ - 1) * kButtonGap;
    const int rowLeft = side ? kWidth / 2 + kSideGap : (kWidth - row) / 2;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        Button& b = *buttons_[i];
        b.setVisible(i < used_);
        if (i >= used_) continue;
        b.setCaption(captions[i]);
        b.setRect(pixels(rowLeft + i * (kButtonWidth + kButtonGap), buttonTop, kButtonWidth, kButtonHeight));
    }
    acceptButton = cancelButton = used_ > 0 ? buttons_[0].get() : nullptr;
}

std::vector<Button*> MessageBox::buttons() const {
    std::vector<Button*> out;
    for (int i = 0; i < used_; ++i) out.push_back(buttons_[i].get());
    return out;
}

}  // namespace forms
