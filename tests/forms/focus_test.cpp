// The keyboard's focus and the item picked up by a click: which controls the
// arrows reach and in which order, and a held item dropped through the same
// path as a drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/desktop.h"

using namespace forms;

namespace {

class QuietHost : public Host {
public:
    std::uint64_t clock = 0;
    std::uint64_t now() override { return clock; }
    void runModal(const std::function<bool()>&) override {}
    void invalidate() override {}
};

// A scene of three rows (pixels):      a (100,100)        b (400,100)
//                                       c (100,300)  d (250,320)   e (400,300)
//                                                    item (260,500)
//                                       hidden h, covered k (under the picture p), label l
struct Focus : ::testing::Test {
    QuietHost host;
    Desktop desktop{host};
    Form form{"f", 12000, 9000, "test"};
    PictureBox scene{"scene", {0, 0, 12000, 9000}};
    Hotspot a{"a", {1500, 1500, 1500, 1500}, Pointer::Hand, "the a"};
    Hotspot b{"b", {6000, 1500, 1500, 1500}};
    Hotspot c{"c", {1500, 4500, 1500, 1500}};
    Hotspot d{"d", {3750, 4800, 900, 900}};
    Hotspot e{"e", {6000, 4500, 1500, 1500}};
    Hotspot h{"h", {9000, 1500, 600, 600}};
    Hotspot k{"k", {9000, 6000, 600, 600}};
    PictureBox p{"p", {8700, 5700, 1500, 1500}};  // no handler: covers k, is no stop itself
    Label l{"l", {9000, 4500, 900, 300}};          // a caption with no click
    PictureBox item{"item", {3900, 7500, 600, 600}, {.draggable = true}};
    std::vector<std::string> log;

    void SetUp() override {
        for (Control* x : std::vector<Control*>{&a, &b, &c, &d, &e, &h, &k, &l}) scene.add(*x);
        scene.add(p);
        scene.add(item);
        form.add(scene);
        desktop.addForm(form);
        form.show();
        h.hide();
        for (Hotspot* x : {&a, &b, &c, &d, &e, &h, &k}) {
            x->onClick = [this, x] { log.push_back("click " + x->name()); };
            x->onDragDrop = [this, x](Control& dropped, Point) { log.push_back(dropped.name() + " on " + x->name()); };
        }
    }
    std::string focused() const { return desktop.focused() ? desktop.focused()->name() : "-"; }
};

TEST_F(Focus, ReachesWhatAClickReachesInScreenOrder) {
    std::vector<std::string> names;
    for (Control* x : focusable(form)) names.push_back(x->name());
    // By rows from the top (d lies a little lower than e), then from the left;
    // not the hidden one, not the covered one, not the label without a click.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "e", "d", "item"}));
}

TEST_F(Focus, ArrowsGoToTheNearestThatWay) {
    struct Case {
        Control* from;
        Key key;
        const char* to;
    };
    const Case cases[] = {
        {&a, Key::Right, "b"}, {&b, Key::Left, "a"},  {&a, Key::Down, "c"},   {&c, Key::Right, "d"},
        {&d, Key::Right, "e"}, {&e, Key::Up, "b"},    {&d, Key::Up, "a"},     {&b, Key::Right, "b"},  // nothing further
        {&c, Key::Down, "item"}, {&item, Key::Up, "d"}, {&c, Key::Left, "c"},
    };
    for (const Case& t : cases) {
        ASSERT_TRUE(desktop.focusOn(*t.from)) << t.from->name();
        desktop.keyDown(t.key);
        EXPECT_EQ(focused(), t.to) << "from " << t.from->name() << " key " << static_cast<int>(t.key);
    }
}

TEST_F(Focus, StartsAtTheFirstAndShowsItsTipAtOnce) {
    desktop.keyDown(Key::Return);  // the pointer has been nowhere yet: nothing to click
    EXPECT_EQ(focused(), "a");
    EXPECT_TRUE(log.empty());
    desktop.keyDown(Key::Down);
    desktop.keyDown(Key::Up);
    EXPECT_EQ(focused(), "a");
    // The pointer rests on it, and its tip shows without the mouse's delay.
    EXPECT_EQ(desktop.hovered(), &a);
    ASSERT_TRUE(desktop.tooltip());
    EXPECT_EQ(desktop.tooltip()->text, "the a");
    // The mouse moving elsewhere takes the focus away.
    desktop.mouseMove({6500, 2000});
    EXPECT_EQ(focused(), "-");
}

TEST_F(Focus, ReturnClicksAndTheFocusGoesWhenItsControlDoes) {
    desktop.focusOn(b);
    desktop.keyDown(Key::Return);
    desktop.keyDown(Key::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"click b", "click b"}));
    b.hide();
    EXPECT_EQ(focused(), "-");
    desktop.keyDown(Key::Left);  // from where the pointer was
    EXPECT_EQ(focused(), "a");
}

TEST_F(Focus, AHeldItemIsDroppedAsADragDropsIt) {
    // Picked up by Return, carried by the arrows, dropped by Return.
    desktop.focusOn(item);
    desktop.keyDown(Key::Return);
    EXPECT_EQ(desktop.held(), &item);
    EXPECT_TRUE(log.empty());
    desktop.keyDown(Key::Up);
    desktop.keyDown(Key::Return);
    EXPECT_EQ(desktop.held(), nullptr);
    // The drag from the item onto d, for comparison: the same handler, the same call.
    desktop.mouseMove({4000, 7600});
    desktop.mouseDown(MouseButton::Left, {4000, 7600});
    desktop.mouseMove({4000, 5000});
    desktop.mouseUp(MouseButton::Left, {4000, 5000});
    EXPECT_EQ(log, (std::vector<std::string>{"item on d", "item on d"}));
}

TEST_F(Focus, AHeldItemGoesBackOnEscapeOrOnItself) {
    for (Key back : {Key::Escape, Key::Cancel}) {
        desktop.focusOn(item);
        desktop.keyDown(Key::Return);
        ASSERT_EQ(desktop.held(), &item);
        desktop.keyDown(back);
        EXPECT_EQ(desktop.held(), nullptr);
    }
    desktop.focusOn(item);
    desktop.keyDown(Key::Return);
    desktop.keyDown(Key::Return);  // dropped on itself: only put back
    EXPECT_EQ(desktop.held(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(Focus, TheMousePicksUpOnlyWhenAskedAndOnlyWithoutMoving) {
    auto clickItem = [&](int moved) {
        desktop.mouseMove({4000, 7600});
        desktop.mouseDown(MouseButton::Left, {4000, 7600});
        desktop.mouseUp(MouseButton::Left, {4000 + moved, 7600});
    };
    clickItem(0);
    EXPECT_EQ(desktop.held(), nullptr) << "the mouse drags unless the setting is on";
    desktop.pickUpOnClick = true;
    clickItem(toTwips(10));
    EXPECT_EQ(desktop.held(), nullptr) << "a press that moved is a drag";
    clickItem(toTwips(2));
    EXPECT_EQ(desktop.held(), &item);
    // The next click drops it where it is.
    desktop.mouseMove({2000, 2000});
    desktop.mouseDown(MouseButton::Left, {2000, 2000});
    desktop.mouseUp(MouseButton::Left, {2000, 2000});
    EXPECT_EQ(log, (std::vector<std::string>{"item on a"}));
}

// A window coming over a held item (a menu, a message box) puts the item
// back: the first click there reaches the window instead of dropping it.
TEST_F(Focus, AWindowOverAHeldItemPutsItBackAndTakesTheFirstClick) {
    Form menu{"menu", 12000, 9000, "menu"};
    Button resume{"resume", {4500, 3000, 3000, 600}, "resume"};
    menu.add(resume);
    desktop.addForm(menu);
    menu.hide();
    resume.onClick = [&] {
        log.push_back("click resume");
        menu.hide();
    };
    auto middle = [](Rect r) { return Point{r.left + r.width / 2, r.top + r.height / 2}; };
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<Point()> button;  // its answering button, on the front window
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"a window brought to the front", [&] { menu.show(); }, [&] { return middle(resume.rectOnForm()); },
         [&] { return !menu.visible() && log == std::vector<std::string>{"click resume"}; }},
        {"a message box",
         [&] { desktop.messageBox("Hm."); },
         [&] {
             const Form* box = desktop.modal();
             const Point p = middle(box->acceptButton->rectOnForm());
             return Point{box->rect().left + p.x, box->rect().top + p.y};
         },
         [&] { return !desktop.messageBoxText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        desktop.focusOn(item);
        desktop.keyDown(Key::Return);
        ASSERT_EQ(desktop.held(), &item);
        c.open();
        EXPECT_EQ(desktop.held(), nullptr) << "put back as the window came";
        const Point at = c.button();
        desktop.mouseMove(at);
        desktop.mouseDown(MouseButton::Left, at);
        desktop.mouseUp(MouseButton::Left, at);
        EXPECT_TRUE(c.answered()) << "the first click reached the window";
    }
}

TEST(FocusTextBox, KeepsItsKeysWhileFocusedAndReturnEnters) {
    QuietHost host;
    Desktop desktop{host};
    Form form{"f", 12000, 9000, "test"};
    TextBox box{"box", {1500, 1500, 3000, 300}};
    Button ok{"ok", {1500, 3000, 1500, 450}, "OK"};
    form.add(box);
    form.add(ok);
    desktop.addForm(form);
    form.show();
    int entered = 0, clicked = 0;
    box.onEnter = [&] { ++entered; };
    ok.onClick = [&] { ++clicked; };
    desktop.focusOn(box);
    desktop.keyDown(Key::Return);  // a click into the box: typing goes there now
    EXPECT_EQ(desktop.focus(), &box);
    desktop.textInput("12");
    desktop.keyDown(Key::Left);  // the caret, not the focus
    EXPECT_EQ(box.caret(), 1u);
    EXPECT_EQ(desktop.focused(), &box);
    desktop.keyDown(Key::Return);
    EXPECT_EQ(entered, 1);
    desktop.keyDown(Key::Down);  // up and down always move the focus
    EXPECT_EQ(desktop.focused(), &ok);
    desktop.keyDown(Key::Return);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(entered, 1);
    // Space presses the button too; the space the same press types stays out of the box.
    desktop.keyDown(Key::Space);
    desktop.textInput(" ");
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(box.text(), "12");
    desktop.textInput(" 3");  // typed text still goes into the box
    EXPECT_EQ(box.text(), "1 32");
}

}  // namespace
