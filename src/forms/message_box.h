#pragma once
// The message box: a modal form of the toolkit's own controls, a title bar,
// the text and a row of buttons, laid out for the text it shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"

namespace forms {

class Host;

// A button of the message box that does not answer it: left of the answering
// buttons, it runs `onClick` and leaves the box open (the help's hint button).
struct BoxButton {
    // No braces alone make one, so a list of captions is never taken for it.
    BoxButton(std::string name, std::string caption, std::function<void()> onClick)
        : name(std::move(name)), caption(std::move(caption)), onClick(std::move(onClick)) {}
    std::string name;  // as a script names it
    std::string caption;
    std::function<void()> onClick;
};

class MessageBox : public Form {
public:
    // Its measures, in pixels.
    static constexpr int kWidth = 420;
    static constexpr int kBarHeight = 24;
    static constexpr int kTitleIndent = 10;
    static constexpr int kMargin = 20;  // around the text
    static constexpr int kButtonWidth = 80;
    static constexpr int kButtonHeight = 23;
    static constexpr int kButtonGap = 10;
    // Beside a button that does not answer, the two share the middle, the
    // answering ones on the right.
    static constexpr int kSideButtonWidth = 100;
    static constexpr int kSideGap = 8;  // each side of the middle
    static constexpr int kBottom = 14;  // below the buttons
    static constexpr Font kFont{.size = 9.75};
    static constexpr Font kTitleFont{.size = 9.75, .bold = true};

    MessageBox();

    // Lays the box out for `text` under `title`, with one button for each
    // caption from left to right, and `side` left of them when given,
    // measured by `host`. Return, Space and Escape press the first button.
    void setUp(Host& host, const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
               const BoxButton* side = nullptr);

    const std::string& text() const { return text_.source(); }
    // The buttons in use, from left to right.
    std::vector<Button*> buttons() const;
    // What happens when the button `index` is pressed.
    std::function<void(int index)> onAnswer;
    // What happens when the side button is pressed.
    std::function<void()> onSide;
    const Button& sideButton() const { return side_; }

private:
    Label title_;
    Label bar_;
    Label text_;
    Button side_;
    std::vector<std::unique_ptr<Button>> buttons_;  // only ever grows: a renderer may key by them
    int used_ = 0;
};

}  // namespace forms
