// The rules of the toolkit that the game's puzzles rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/desktop.h"

using namespace forms;

namespace {

// Stands in for the platform: time moves only when a test sets clock, and a modal loop calls
// duringModal over and over until the toolkit reports it done.
class FakeHost : public Host {
public:
    std::uint64_t clock = 0;
    std::function<void()> duringModal;  // what "the user" does while a dialog is open
    int modalLoops = 0;
    std::uint64_t now() override { return clock; }
    void runModal(const std::function<bool()>& done) override {
        ++modalLoops;
        while (!done()) {
            // On failure ASSERT_TRUE returns from runModal, so a dialog that nobody dismisses
            // fails the test instead of spinning forever.
            ASSERT_TRUE(duringModal) << "a modal loop with nobody to close it";
            duringModal();
        }
    }
    void invalidate() override {}
};

struct Fixture : ::testing::Test {
    FakeHost host;
    Desktop desktop{host};
    Form form{"f", 12000, 9000, "test"};
    PictureBox scene{"scene", {0, 0, 12000, 7500}, {.picture = "scene"}};
    Hotspot spot{"spot", {1500, 1500, 1500, 1500}};
    PictureBox person{"person", {2250, 1500, 1500, 1500}, {.picture = "person"}};
    PictureBox door{"door", {2700, 1500, 1500, 1500}, {.picture = "door"}};
    Label caption{"caption", {1500, 1500, 600, 300}, {.caption = "hi"}};
    std::vector<std::string> log;

    // All four children go into scene, and scene goes into the form, before the form is added and
    // shown.
    void SetUp() override {
        // The label and the hotspot are added first, yet every picture box covers them.
        scene.add(caption);
        scene.add(spot);
        scene.add(person);
        scene.add(door);
        form.add(scene);
        desktop.addForm(form);
        form.show();
        // Every control writes its name into log on down, up and click, so tests can compare the
        // exact order of events.
        for (Control* c : std::vector<Control*>{&scene, &spot, &person, &door, &caption}) {
            c->onClick = [this, c] { log.push_back("click " + c->name()); };
            c->onMouseDown = [this, c](const MouseEvent&) { log.push_back("down " + c->name()); };
            c->onMouseUp = [this, c](const MouseEvent&) { log.push_back("up " + c->name()); };
        }
    }
    // One pixel is 15 units, so the pixel coordinates in the tests map onto the rects above; spot,
    // for example, covers pixels 100 to 200 on both axes.
    Control* at(int px, int py) { return Desktop::hitTest(form, {px * 15, py * 15}); }
    void clickAt(int px, int py) {
        desktop.mouseMove({px * 15, py * 15});
        desktop.mouseDown(MouseButton::Left, {px * 15, py * 15});
        desktop.mouseUp(MouseButton::Left, {px * 15, py * 15});
    }
};

TEST_F(Fixture, StackingAndHitTesting) {
    struct Case {
        int x, y;
        Control* expected;
        const char* why;
    };
    // In pixels, caption covers x 100–140 and y 100–120, spot x 100–200, person x 150–250 and door
    // x 180–280, all three with y 100–200. At x 250 the person's right edge is 3750 = 2250 + 1500,
    // so the door wins only because that edge lies outside the person.
    const Case cases[] = {
        {105, 105, &caption, "a label is hit where nothing windowed covers it"},
        {130, 130, &spot, "the hotspot beneath the label's corner"},
        {175, 110, &person, "a picture box covers the windowless hotspot"},
        {190, 110, &person, "the picture box added first lies on top"},
        {250, 110, &door, "the door where the person does not reach"},
        {500, 400, &scene, "the container over its own background"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.expected) << c.why;
    // A point one pixel left of the form hits nothing, not even the form.
    EXPECT_EQ(Desktop::hitTest(form, {-15, 0}), nullptr) << "outside the form";

    person.hide();
    EXPECT_EQ(at(175, 110), &spot) << "hiding the picture uncovers the hotspot";
    EXPECT_EQ(at(190, 110), &door) << "and the door beneath it";

    scene.hide();
    // At 130,130 spot would be hit, but with scene hidden the hit falls through to the form
    // itself.
    EXPECT_EQ(at(130, 130), &form) << "a hidden container hides everything in it";
    EXPECT_TRUE(spot.visible()) << "without touching their own visibility";
    // shown() also accounts for hidden ancestors, while visible() reports only the control's own
    // flag.
    EXPECT_FALSE(spot.shown());
}

TEST_F(Fixture, ClickNeedsPressAndReleaseOnTheSameControlAndCaptures) {
    clickAt(130, 130);
    EXPECT_EQ(log, (std::vector<std::string>{"down spot", "up spot", "click spot"}));

    log.clear();
    std::vector<Point> moves;
    // The handler is set after the first click, so that click's move is not recorded.
    spot.onMouseMove = [&](const MouseEvent& e) { moves.push_back(e.pos); };
    desktop.mouseDown(MouseButton::Left, {130 * 15, 130 * 15});
    desktop.mouseMove({500 * 15, 400 * 15});  // far outside: still the pressed control's
    desktop.mouseUp(MouseButton::Left, {500 * 15, 400 * 15});
    EXPECT_EQ(log, (std::vector<std::string>{"down spot", "up spot"})) << "released elsewhere: no click";
    // Only the single move between press and release arrives; the press and the release add no
    // move events.
    ASSERT_EQ(moves.size(), 1u);
    // spot's origin is pixel 100,100, so the pointer at 500,400 arrives as (400 * 15, 300 * 15) =
    // (6000, 4500).
    EXPECT_EQ(moves.back(), (Point{(500 - 100) * 15, (400 - 100) * 15})) << "positions relative to the control";
}

TEST_F(Fixture, DragStartsAtOnceAndDropsOnTheControlUnderThePointer) {
    person.draggable = true;
    Control* dropped = nullptr;
    Control* droppedOn = nullptr;
    spot.onDragDrop = [&](Control& c, Point) { dropped = &c, droppedOn = &spot; };
    door.onDragDrop = [&](Control& c, Point) { dropped = &c, droppedOn = &door; };
    std::vector<std::string> moves;
    scene.onMouseMove = [&](const MouseEvent&) { moves.push_back("scene"); };

    // The pointer is first put over the person, where the press then lands.
    desktop.mouseMove({175 * 15, 110 * 15});
    desktop.mouseDown(MouseButton::Left, {175 * 15, 110 * 15});
    // A press on a draggable control starts the drag at once, with no movement threshold.
    EXPECT_EQ(desktop.dragged(), &person);
    EXPECT_TRUE(log.empty()) << "no MouseDown for a dragged control";
    desktop.mouseMove({500 * 15, 400 * 15});
    EXPECT_TRUE(moves.empty()) << "nothing receives movements during a drag";
    // Only the position at release picks the drop target: 250,110 is on the door, just past the
    // person's right edge.
    desktop.mouseMove({250 * 15, 110 * 15});
    desktop.mouseUp(MouseButton::Left, {250 * 15, 110 * 15});
    EXPECT_EQ(dropped, &person);
    EXPECT_EQ(droppedOn, &door);
    EXPECT_TRUE(log.empty()) << "no Click either";
    EXPECT_EQ(desktop.dragged(), nullptr);

    // A release over a control without a drop handler does nothing.
    dropped = nullptr;
    // person is still draggable, so this press starts a second drag; scene, under 500,400, has no
    // onDragDrop.
    desktop.mouseDown(MouseButton::Left, {175 * 15, 110 * 15});
    desktop.mouseUp(MouseButton::Left, {500 * 15, 400 * 15});
    EXPECT_EQ(dropped, nullptr);
}

TEST_F(Fixture, TimersFireBetweenEventsAtTheirInterval) {
    Timer t{"t"};
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    desktop.addTimer(t);
    // The timer is added with no interval, so nothing fires however much time passes.
    host.clock = 1000;
    desktop.runDue();
    EXPECT_EQ(ticks, 0) << "no interval, no tick";
    // The interval is set at clock 1000, so the first deadline is 1100.
    t.setInterval(100);
    host.clock = 1099;
    desktop.runDue();
    EXPECT_EQ(ticks, 0);
    host.clock = 1100;
    desktop.runDue();
    EXPECT_EQ(ticks, 1);
    // After firing at 1100, the next deadline is one interval later.
    EXPECT_EQ(desktop.nextDeadline(), std::optional<std::uint64_t>(1200));
    host.clock = 5000;  // a long stall fires once, not forty times
    desktop.runDue();
    EXPECT_EQ(ticks, 2);
}

// A pause stops the game's timers, which then keep the time they had left;
// a timer that drives the program itself goes on ticking through it.
TEST_F(Fixture, APauseStopsTheGamesTimersButNotTheProgramsOwn) {
    Timer game{"game"}, program{"program"};
    int gameTicks = 0, programTicks = 0;
    game.onTimer = [&] { ++gameTicks; };
    program.onTimer = [&] { ++programTicks; };
    program.pausable = false;
    // Both timers start at 1000, so both are due at 1100.
    host.clock = 1000;
    desktop.addTimer(game);
    desktop.addTimer(program);
    game.setInterval(100);
    program.setInterval(100);
    host.clock = 1060;
    // The pause at 1060 leaves the game timer 40 ms; nextDeadline reports only the program timer's
    // 1100.
    desktop.pauseTimers();
    EXPECT_EQ(desktop.nextDeadline(), std::optional<std::uint64_t>(1100));
    host.clock = 1500;
    desktop.runDue();
    EXPECT_EQ(gameTicks, 0);
    EXPECT_EQ(programTicks, 1);
    // Resumed at 1500, the game timer's remaining 40 ms make it due at 1540.
    desktop.resumeTimers();
    host.clock = 1539;
    desktop.runDue();
    EXPECT_EQ(gameTicks, 0) << "40 ms were left at the pause";
    host.clock = 1540;
    desktop.runDue();
    EXPECT_EQ(gameTicks, 1);
}

TEST_F(Fixture, MessageBoxBlocksTheHandlerAndAllInput) {
    std::vector<std::string> order;
    // messageBox runs host.runModal and returns only after the box is dismissed, so "after" is
    // always the last entry.
    spot.onClick = [&] {
        order.push_back("before");
        desktop.messageBox("help");
        order.push_back("after");
    };
    host.duringModal = [&] {
        order.push_back("box: " + *desktop.messageBoxText());
        clickAt(250, 110);  // the door gets nothing while the box is open
        // Dismissing the box makes runModal's done() true, which ends the loop.
        desktop.dismissMessageBox();
    };
    clickAt(130, 130);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "box: help", "after"}));
    // The door's click would show up in log through the fixture's handlers.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click door"), 0);
    EXPECT_FALSE(desktop.messageBoxText());
}

TEST_F(Fixture, TooltipAppearsAfterThePointerRests) {
    door.tooltip = "dveře";
    desktop.mouseMove({250 * 15, 110 * 15});
    EXPECT_FALSE(desktop.tooltip());
    EXPECT_EQ(desktop.nextDeadline(), std::optional<std::uint64_t>(host.clock + Desktop::kTooltipDelayMs));
    // No event is sent; the tooltip appears only because the clock has passed the delay, so it is
    // worked out from the host clock when asked.
    host.clock += Desktop::kTooltipDelayMs;
    ASSERT_TRUE(desktop.tooltip());
    EXPECT_EQ(desktop.tooltip()->text, "dveře");
    desktop.mouseMove({251 * 15, 110 * 15});
    EXPECT_FALSE(desktop.tooltip()) << "moving hides it again";
}

TEST(TextBox, EditingKeepsUtf8Whole) {
    TextBox box{"box", {0, 0, 1500, 300}};
    // "čau" is four bytes, with č taking two; Backspace removes u and leaves the caret at byte 3.
    box.setText("čau");
    box.key(Key::Backspace);
    box.key(Key::Left);
    box.key(Key::Left);
    // Each Left steps over a whole code point: byte 3 to 2, then 2 to 0.
    EXPECT_EQ(box.caret(), 0u) << "two code points back from the end of \"ča\"";
    box.key(Key::Delete);
    EXPECT_EQ(box.text(), "a");
    // The caret is at 0, so ř goes in front of "a", giving three bytes.
    box.insert("ř");
    box.key(Key::Home);
    box.key(Key::End, true);
    EXPECT_EQ(box.selectionEnd() - box.selectionStart(), box.text().size());
    // Typing over a selection replaces it.
    box.insert("x y");
    EXPECT_EQ(box.text(), "x y");
    box.key(Key::SelectAll);
    box.key(Key::Backspace);
    EXPECT_EQ(box.text(), "");

    // Broken bytes, control characters and floods never break the box.
    box.setText(std::string("a\xff\x01" "b\n", 5));
    EXPECT_EQ(box.text(), "a\xEF\xBF\xBD" "b");
    // Text over the limit is cut to kMaxBytes, and inserting into a full box adds nothing.
    box.setText(std::string(100000, 'x'));
    EXPECT_EQ(box.text().size(), TextBox::kMaxBytes);
    box.insert("more");
    EXPECT_EQ(box.text().size(), TextBox::kMaxBytes);
    // This text is kMaxBytes + 1 bytes. The two-byte č would straddle the limit, so it is dropped
    // whole.
    box.setText(std::string(TextBox::kMaxBytes - 1, 'x') + "č");
    EXPECT_EQ(box.text().size(), TextBox::kMaxBytes - 1) << "a code point is never cut in half";
}

TEST(TextBox, RepairLeavesOnlyValidUtf8) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\xC0\xAF", bad + bad},                      // overlong slash
        {"\xE0\x80\xAF", bad + bad + bad},           // overlong in three bytes
        {"\xF0\x80\x80\xAF", bad + bad + bad + bad},  // overlong in four bytes
        {"\xED\xA0\x80", bad + bad + bad},           // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},   // U+10FFFF itself stays
        {"\xE2\x80\x8F\xF0\x9F\x98\x80", "\xE2\x80\x8F\xF0\x9F\x98\x80"},  // RTL mark, emoji
        {"\xC2\x80ok", "\xC2\x80ok"},                // the smallest two-byte form
    };
    // Each byte of a rejected sequence becomes its own replacement sequence, so the output has one
    // per input byte; sequences at the edges of the valid range pass through unchanged.
    for (const auto& c : cases) EXPECT_EQ(sanitizeUtf8(c.in), c.out) << c.in.size() << " bytes";
}

}  // namespace
