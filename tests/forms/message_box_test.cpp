// The message box is a modal form of the toolkit's own controls: the pointer
// and the keys reach its buttons through the toolkit's hit-test, nothing
// beneath it gets any input while it is open, and its layout follows the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/desktop.h"

using namespace forms;

namespace {

// Text is as tall as 15 pixels a line; a user acts while the box is open.
class Host15 : public Host {
public:
    // The action the host takes on each turn of a modal loop, standing in for the user. A test
    // must set it before it opens a box.
    std::function<void()> user;
    std::uint64_t now() override { return 0; }
    // This calls user once per turn until done() holds. A failed ASSERT returns from runModal, so
    // a box that never closes fails the test instead of hanging it.
    void runModal(const std::function<bool()>& done) override {
        for (int turns = 0; !done(); ++turns) {
            ASSERT_LT(turns, 10) << "the box never closed";
            ASSERT_TRUE(user);
            user();
        }
    }
    void invalidate() override {}
    // Line count is the newline count plus one. For example, "tři\nřádky\ntextu" gives 15 × 3 =
    // 45, and the empty string gives 0.
    int textHeight(const std::string& text, const Font&, int) override {
        return text.empty() ? 0 : 15 * (1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
    }
};

struct MessageBoxTest : ::testing::Test {
    Host15 host;
    Desktop desktop{host};
    // An 800 × 600 pixel window. Its caption "Okno" is what every box over it takes as its title.
    Form window{"window", toTwips(800), toTwips(600), "Okno"};
    // It covers the whole window, so any click that reaches the window counts in clicksUnder.
    Hotspot under{"under", {0, 0, toTwips(800), toTwips(600)}};
    TextBox phone{"phone", {0, 0, toTwips(100), toTwips(20)}};
    int clicksUnder = 0;

    void SetUp() override {
        window.add(phone);
        window.add(under);
        desktop.addForm(window);
        window.show();
        under.onClick = [this] { ++clicksUnder; };
        // With the text box focused, any key that leaked past a box would show up in its text.
        desktop.setFocus(&phone);
    }
    // Only valid while a box is open, that is, inside host.user.
    const Form& box() const { return *desktop.modal(); }
    // A button's centre on the window, in twips.
    Point centre(const Control& c) const {
        // rectOnForm is relative to the box, so adding the box's own left and top gives a point on
        // the window.
        Rect r = c.rectOnForm();
        return {box().rect().left + r.left + r.width / 2, box().rect().top + r.top + r.height / 2};
    }
    void clickAt(Point p) {
        desktop.mouseMove(p);
        desktop.mouseDown(MouseButton::Left, p);
        desktop.mouseUp(MouseButton::Left, p);
    }
    const Button& button(int i) const {
        // at() throws if the box has fewer buttons than i + 1.
        auto* b = static_cast<const MessageBox&>(box()).buttons().at(i);
        return *b;
    }
};

TEST_F(MessageBoxTest, IsAFormCentredOverTheWindowAndSizedToItsText) {
    Rect first, second;
    std::vector<std::string> captions;
    host.user = [&] {
        ASSERT_NE(desktop.modal(), nullptr);
        Rect r = box().rect();
        (first.width ? second : first) = r;
        captions.push_back(static_cast<const Label*>(box().find("title"))->caption());
        captions.push_back(static_cast<const Label*>(box().find("text"))->caption());
        desktop.dismissMessageBox();
    };
    desktop.messageBox("jeden řádek");
    desktop.messageBox("tři\nřádky\ntextu");
    EXPECT_EQ(captions, (std::vector<std::string>{"Okno", "jeden řádek", "Okno", "tři\nřádky\ntextu"}))
        << "titled as the window it lies over";
    // The bar, the margins and the button around the text: 101 pixels.
    EXPECT_EQ(first, (Rect{toTwips(190), toTwips((600 - 116) / 2), toTwips(420), toTwips(116)}));
    // 116 + 2 × 15 = 146, and the top (600 − 146) / 2 = 227 keeps it centred.
    EXPECT_EQ(second.height, toTwips(146)) << "two more lines, 30 pixels taller";
    EXPECT_EQ(second.top, toTwips((600 - 146) / 2));
    // Both boxes were dismissed inside user, so none is left modal.
    EXPECT_EQ(desktop.modal(), nullptr);
}

TEST_F(MessageBoxTest, ItsButtonIsClickedThroughTheHitTestAndNothingBeneathGetsInput) {
    std::vector<std::string> seen;
    host.user = [&] {
        const Button& ok = button(0);
        EXPECT_EQ(ok.caption(), "OK");
        // Left 50 lies outside the box, which spans 190 to 610.
        clickAt({toTwips(50), toTwips(500)});  // beside the box: the window beneath gets nothing
        // Neither this key nor the typed "7" may reach the phone text box.
        desktop.keyDown(Key::Left);
        desktop.textInput("7");
        Point p = centre(ok);
        desktop.mouseMove(p);
        desktop.mouseDown(MouseButton::Left, p);
        // Between press and release the button holds the mouse capture.
        EXPECT_EQ(desktop.captured(), &ok) << "held down, it is drawn pressed";
        EXPECT_TRUE(desktop.messageBoxText()) << "a press alone does not answer";
        desktop.mouseUp(MouseButton::Left, p);
        seen.push_back(desktop.messageBoxText() ? "open" : "closed");
    };
    phone.setText("12");
    // messageBox returns the index of the pressed button, and OK is 0.
    int answer = desktop.messageBox("zpráva");
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_EQ(clicksUnder, 0);
    EXPECT_EQ(phone.text(), "12") << "no key reaches the text box under the box";
    EXPECT_EQ(desktop.captured(), nullptr);
    clickAt({toTwips(50), toTwips(500)});
    EXPECT_EQ(clicksUnder, 1) << "once it is closed, the window takes clicks again";
}

TEST_F(MessageBoxTest, APressDraggedOffTheButtonAnswersNothing) {
    int turns = 0;
    host.user = [&] {
        // The first turn must leave the box open. Only the second turn dismisses it, so turns == 2
        // proves the released drag answered nothing.
        if (++turns == 2) return desktop.dismissMessageBox();
        Point p = centre(button(0));
        desktop.mouseDown(MouseButton::Left, p);
        // 100 pixels to the right lies beyond the 80-pixel-wide button.
        desktop.mouseUp(MouseButton::Left, {p.x + toTwips(100), p.y});
        EXPECT_TRUE(desktop.messageBoxText());
    };
    desktop.messageBox("zpráva");
    EXPECT_EQ(turns, 2);
}

TEST_F(MessageBoxTest, ReturnSpaceAndEscapePressTheFirstButton) {
    for (Key k : {Key::Return, Key::Space, Key::Escape}) {
        // k is captured by reference, which is sound because the box opens and closes within this
        // same iteration. All three keys answer 0.
        host.user = [&] { desktop.keyDown(k); };
        EXPECT_EQ(desktop.messageBox("zpráva", {"OK", "nápověda"}), 0);
        EXPECT_FALSE(desktop.messageBoxText());
    }
}

TEST_F(MessageBoxTest, TakesMoreButtonsInARowAndSaysWhichWasPressed) {
    std::vector<Rect> rects;
    host.user = [&] {
        auto buttons = static_cast<const MessageBox&>(box()).buttons();
        ASSERT_EQ(buttons.size(), 2u);
        for (const Button* b : buttons) rects.push_back(b->rect());
        EXPECT_EQ(buttons[1]->caption(), "nápověda");
        clickAt(centre(*buttons[1]));
    };
    EXPECT_EQ(desktop.messageBox("zpráva", {"OK", "nápověda"}), 1);
    ASSERT_EQ(rects.size(), 2u);
    // Centred together, 10 pixels apart, the first on the left.
    EXPECT_EQ(rects[0].left, toTwips((420 - 170) / 2));
    // The two 80-pixel buttons plus the 10-pixel gap make 170. So (420 − 170) / 2 = 125, and the
    // second button starts 90 pixels after the first.
    EXPECT_EQ(rects[1].left, rects[0].left + toTwips(90));
    EXPECT_EQ(rects[0].top, rects[1].top);
    // One button again: the second is gone and the first is back in the middle.
    host.user = [&] {
        auto buttons = static_cast<const MessageBox&>(box()).buttons();
        ASSERT_EQ(buttons.size(), 1u);
        // (420 − 80) / 2 = 170, a lone button centred on the 420-pixel box.
        EXPECT_EQ(buttons[0]->rect().left, toTwips(170));
        EXPECT_EQ(buttons[0]->caption(), "OK");
        // The right end of the second button, clear of the first in the middle.
        clickAt({box().rect().left + rects[1].left + rects[1].width - 150, box().rect().top + rects[1].top + 150});
        EXPECT_TRUE(desktop.messageBoxText()) << "where the second button was is only paper now";
        // Return still answers with the first button.
        desktop.keyDown(Key::Return);
    };
    EXPECT_EQ(desktop.messageBox("zpráva"), 0);
}

TEST_F(MessageBoxTest, ASideButtonLeavesTheBoxOpenAndItsTextLaysTheBoxOutAnew) {
    int pressed = 0;
    const MessageBox* mb = nullptr;
    Rect before;
    host.user = [&] {
        mb = static_cast<const MessageBox*>(&box());
        const Button& side = mb->sideButton();
        const Button& ok = button(0);
        if (pressed == 0) {
            // The two share the middle: the side button 100 pixels wide left of
            // it, OK 80 pixels wide right of it, on one row.
            EXPECT_TRUE(side.visible());
            EXPECT_EQ(side.caption(), "Nápověda");
            // 210 is the middle of the 420-pixel box. The side button ends 8 pixels left of it,
            // and OK starts 8 pixels right of it.
            EXPECT_EQ(side.rect().left, toTwips(210 - 108));
            EXPECT_EQ(side.rect().width, toTwips(100));
            EXPECT_EQ(ok.rect().left, toTwips(210 + 8));
            EXPECT_EQ(ok.rect().width, toTwips(80));
            EXPECT_EQ(side.rect().top, ok.rect().top);
            before = box().rect();
            const int sideTop = side.rect().top;
            clickAt(centre(side));
            EXPECT_EQ(pressed, 1);
            EXPECT_EQ(desktop.messageBoxText(), "tři\nřádky\ntextu") << "the press changed the text, the box stays";
            // Two lines more: 30 pixels taller, still centred, its buttons at its foot.
            EXPECT_EQ(box().rect().height, before.height + toTwips(30));
            // Growing by 30 and moving up by 15 keeps the box centred on the window.
            EXPECT_EQ(box().rect().top, before.top - toTwips(15));
            // The buttons follow the box's foot down by the same 30 pixels.
            EXPECT_EQ(side.rect().top, sideTop + toTwips(30));
            EXPECT_EQ(ok.rect().top, side.rect().top);
            // The same MessageBox stays modal. The side press re-laid it out rather than opening a
            // new box.
            EXPECT_EQ(desktop.modal(), mb);
            return;
        }
        clickAt(centre(ok));
    };
    // The side button's action runs on its press and changes the text through setMessageBoxText.
    // That press does not answer the box.
    desktop.messageBox("zpráva", BoxButton{"nápověda", "Nápověda", [&] {
                                               ++pressed;
                                               desktop.setMessageBoxText("tři\nřádky\ntextu");
                                           }});
    EXPECT_EQ(pressed, 1) << "OK answers without pressing the side button";
    EXPECT_FALSE(desktop.messageBoxText());
    // After closing, neither the text nor the side button lingers.
    EXPECT_FALSE(desktop.messageBoxButton());
    EXPECT_EQ(clicksUnder, 0);
    // The next box without one shows none.
    host.user = [&] {
        // The side button is hidden rather than removed, and a box opened without one leaves it
        // invisible.
        EXPECT_FALSE(static_cast<const MessageBox&>(box()).sideButton().visible());
        desktop.keyDown(Key::Return);
    };
    EXPECT_EQ(desktop.messageBox("zpráva"), 0);
}

TEST_F(MessageBoxTest, AnyFormCanBeModal) {
    // A 200 × 100 pixel menu, centred at (800 − 200) / 2 = 300 and (600 − 100) / 2 = 250.
    Form menu{"menu", toTwips(200), toTwips(100), "menu", colors::paper};
    Button back{"back", {toTwips(10), toTwips(10), toTwips(80), toTwips(23)}, "zpět"};
    menu.add(back);
    // cancelButton is what Escape presses. With no acceptButton set, Return does nothing.
    menu.cancelButton = &back;
    int pressed = 0;
    back.onClick = [&] {
        ++pressed;
        // closeModal makes runModal's done() true, which ends the host loop.
        desktop.closeModal(menu);
    };
    host.user = [&] {
        EXPECT_EQ(desktop.modal(), &menu);
        EXPECT_EQ(menu.rect().left, toTwips(300));
        EXPECT_EQ(menu.rect().top, toTwips(250));
        desktop.keyDown(Key::Return);  // no accept button: nothing
        EXPECT_EQ(pressed, 0);
        desktop.keyDown(Key::Escape);
    };
    desktop.showModal(menu);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(desktop.modal(), nullptr);
    EXPECT_FALSE(menu.visible());
    // front() still reports the ordinary window, so a modal form never enters the window order.
    EXPECT_EQ(desktop.front(), &window) << "a modal form is not one of the windows";
}

}  // namespace
