/*
 * Checks how window positions become targets, clicks, rolls, touches, cursor changes and drags on
 * the stage. Tests place named, filled sprites, feed pointerDown, pointerMove and pointerUp, then
 * compare what Recorder or targetAt reports. The stage remembers the pointer between calls, so
 * where one step leaves it decides which rolls or clicks the next one sends. The mouse and the two
 * fingers are told apart by their pointer ids, and the first finger also drives the mouse events.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TouchEvent.h"

namespace rt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int MOUSE = Stage::MOUSE_POINTER_ID;
// Finger ids are passed on unchanged as touch point ids, so 11 and 12 appear in the expected
// lines.
constexpr int FINGER_A = 11;
constexpr int FINGER_B = 12;

// A filled square with its corner at (x, y). The fill is what the pointer hits; a sprite without
// drawing or children offers nothing.
Ref<Sprite> button(const std::string& name, double x, double y, double size = 100) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Gives each test an empty stage and a recorder; tests add their own sprites.
class PointerInputTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        stage = make<Stage>();
        stage->setName("stage");
        rec = make<Recorder>();
    }
    void TearDown() override {
        // Everything the fixture holds is let go before the base collects and counts live objects.
        stage->dispose();
        stage = nullptr;
        rec = nullptr;
        DisplayTest::TearDown();
    }
    // Where a press at the point lands.
    std::string targetAt(double x, double y) {
        // Presses and releases the mouse at the point and returns the name of the event's target,
        // not of the stage that listens. The name stays empty if no press is heard.
        std::string name;
        auto l = Listener::fn(rec.get(),
                              [&](Event& e) { name = static_cast<DisplayObject*>(e.target())->name(); });
        // The capture listener hears presses on anything inside the stage; a press on the stage
        // itself has no capture phase there and needs the second one.
        stage->addEventListener(MouseEvent::MOUSE_DOWN, l, true);
        stage->addEventListener(MouseEvent::MOUSE_DOWN, l); // a press on the stage itself
        stage->pointerDown(MOUSE, x, y);
        stage->pointerUp(MOUSE, x, y);
        // The listener refers to the local name, so both registrations must go before the function
        // returns.
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, l, true);
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, l);
        return name;
    }
    void listenAll(EventDispatcher& target, std::initializer_list<const char*> types) {
        for (auto* t : types)
            rec->listen(target, t);
    }
    Ref<Stage> stage;
    Ref<Recorder> rec;
};

TEST_F(PointerInputTest, HitTestingRespectsVisibilityMouseSwitchesMasksAndClipRectangles) {
    // below covers 0 to 200 and above covers 50 to 150 in front of it, so (60, 60) lies in both.
    auto below = button("below", 0, 0, 200);
    auto above = button("above", 50, 50);
    stage->addChild(below);
    stage->addChild(above);
    EXPECT_EQ(targetAt(60, 60), "above");

    above->setMouseEnabled(false); // its own drawing lets the pointer through
    EXPECT_EQ(targetAt(60, 60), "below");
    above->setMouseEnabled(true);

    auto child = button("child", 0, 0, 20);
    above->addChild(child);
    // The child sits at above's origin and covers 50 to 70 on the stage.
    EXPECT_EQ(targetAt(55, 55), "child");
    above->setMouseChildren(false); // the container takes hits on its children itself
    EXPECT_EQ(targetAt(55, 55), "above");
    above->setMouseChildren(true);

    above->setVisible(false);
    EXPECT_EQ(targetAt(60, 60), "below");
    above->setVisible(true);

    auto mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(50, 50, 10, 10);
    stage->addChild(mask);
    above->setMask(mask);
    // The mask lets through 50 to 60. The point (55, 55) is inside it and lands on the child, not
    // on the mask shape lying in front.
    EXPECT_EQ(targetAt(55, 55), "child");
    EXPECT_EQ(targetAt(100, 100), "below") << "outside the mask";
    above->setMask(nullptr);

    above->setScrollRect(Rectangle{0, 0, 30, 30});
    // The clip leaves 50 to 80 of above. (70, 70) is just past the child, whose far edge does not
    // count as inside. The former mask is still on the stage, but both points miss its square.
    EXPECT_EQ(targetAt(70, 70), "above");
    EXPECT_EQ(targetAt(100, 100), "below") << "outside the clip rectangle";

    EXPECT_EQ(targetAt(500, 500), "stage");
}

TEST_F(PointerInputTest, ABitmapHitGoesToItsInteractiveParent) {
    auto holder = make<Sprite>();
    holder->setName("holder");
    holder->addChild(make<Bitmap>(make<BitmapData>(40, 40)));
    stage->addChild(holder);
    EXPECT_EQ(targetAt(10, 10), "holder");
    holder->setMouseEnabled(false);
    // With the holder switched off neither it nor its bitmap is a target, so the press falls
    // through to the stage.
    EXPECT_EQ(targetAt(10, 10), "stage");
}

TEST_F(PointerInputTest, AClickNeedsPressAndReleaseOnTheSameTarget) {
    auto a = button("a", 0, 0);
    auto b = button("b", 200, 0);
    stage->addChild(a);
    stage->addChild(b);
    listenAll(*a, {MouseEvent::CLICK});
    listenAll(*b, {MouseEvent::CLICK});
    listenAll(*stage, {MouseEvent::MOUSE_UP});

    stage->pointerDown(MOUSE, 10, 10);
    stage->pointerMove(MOUSE, 210, 10);
    stage->pointerUp(MOUSE, 210, 10);
    // The press was on a and the release on b, so neither gets a click.
    EXPECT_THAT(rec->take(), ElementsAre("stage:mouseUp"));

    stage->pointerDown(MOUSE, 10, 10);
    stage->pointerUp(MOUSE, 20, 20);
    // Moving within the same target still makes a click, and it follows the mouse-up.
    EXPECT_THAT(rec->take(), ElementsAre("stage:mouseUp", "a:click"));

    stage->pointerDown(MOUSE, 10, 10);
    stage->pointerUp(MOUSE, -5, 10); // outside the window: only the stage hears it
    EXPECT_THAT(rec->take(), ElementsAre("stage:mouseUp"));
}

TEST_F(PointerInputTest, RollOverAndOutFollowThePointerAndALiftedFingerRollsOut) {
    auto panel = button("panel", 0, 0, 300);
    auto item = button("item", 10, 10, 50);
    panel->addChild(item);
    stage->addChild(panel);
    for (auto* o : {static_cast<EventDispatcher*>(panel.get()), static_cast<EventDispatcher*>(item.get())})
        listenAll(*o, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, TouchEvent::TOUCH_ROLL_OVER,
                       TouchEvent::TOUCH_ROLL_OUT});

    stage->pointerMove(MOUSE, 20, 20);
    // Rolling over goes from the outside in, rolling out from the inside out.
    EXPECT_THAT(rec->take(), ElementsAre("panel:rollOver", "item:rollOver"));
    stage->pointerMove(MOUSE, 200, 200);
    // The pointer is still over the panel, so only the item is left.
    EXPECT_THAT(rec->take(), ElementsAre("item:rollOut"));
    // Leaving the panel also clears the mouse's state, so that the touch below sends a full set of
    // roll-overs.
    stage->pointerMove(MOUSE, 500, 500);
    EXPECT_THAT(rec->take(), ElementsAre("panel:rollOut"));

    stage->pointerDown(FINGER_A, 20, 20);
    // The first finger sends its touch events and then the matching mouse events.
    EXPECT_THAT(rec->take(),
                ElementsAre("panel:touchRollOver", "item:touchRollOver", "panel:rollOver", "item:rollOver"));
    // Lifted without moving: a finger that is gone is over nothing, so everything rolls out.
    stage->pointerUp(FINGER_A, 20, 20);
    EXPECT_THAT(rec->take(),
                ElementsAre("item:touchRollOut", "panel:touchRollOut", "item:rollOut", "panel:rollOut"));
}

TEST_F(PointerInputTest, TwoTouchesAtOnceKeepTheirOwnIdsAndOnlyTheFirstDrivesTheMouse) {
    auto left = button("left", 0, 0);
    auto right = button("right", 200, 0);
    stage->addChild(left);
    stage->addChild(right);
    std::vector<std::string> seen;
    auto note = Listener::fn(rec.get(), [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        // Written as "name:type:id", with a star for the primary touch.
        seen.push_back(static_cast<DisplayObject*>(e.target())->name() + ":" + e.type() + ":" +
                       std::to_string(t.touchPointID()) + (t.isPrimaryTouchPoint() ? "*" : ""));
    });
    for (auto* type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP})
        stage->addEventListener(type, note);
    listenAll(*left, {MouseEvent::CLICK});
    listenAll(*right, {MouseEvent::CLICK});

    stage->pointerDown(FINGER_A, 10, 10);
    stage->pointerDown(FINGER_B, 210, 10);
    stage->pointerUp(FINGER_B, 210, 10);
    stage->pointerUp(FINGER_A, 10, 10);
    EXPECT_THAT(seen, ElementsAre("left:touchBegin:11*", "right:touchBegin:12", "right:touchEnd:12",
                                  "right:touchTap:12", "left:touchEnd:11*", "left:touchTap:11*"));
    // The second finger gets its tap but no click, since it does not drive the mouse.
    EXPECT_THAT(rec->take(), ElementsAre("left:click"));
}

TEST_F(PointerInputTest, EveryScaleModeMapsWindowPixelsOntoTheStage) {
    struct Case {
        StageScaleMode mode;
        StageAlign align;
        int width, height;
        Point window;
        Point expected;
    };
    // The expected points fit a stage of 1280 by 768. ShowAll takes the smaller scale: 2560 by
    // 2000 gives 2, and the 464 spare pixels are split, so the picture starts at y = 232. NoBorder
    // takes the larger: 1280 by 1536 gives 2, so 640 pixels are cut on each side, which is 320 on
    // the stage. ExactFit scales each axis alone: 320 / 0.5 = 640 and 768 / 2 = 384.
    const Case cases[] = {
        {StageScaleMode::NoScale, StageAlign::TopLeft, 1920, 1080, {100, 100}, {100, 100}},
        {StageScaleMode::ShowAll, StageAlign::TopLeft, 2560, 1536, {1280, 768}, {640, 384}},
        {StageScaleMode::ShowAll, StageAlign::Center, 2560, 2000, {0, 232}, {0, 0}},
        {StageScaleMode::NoBorder, StageAlign::Center, 1280, 1536, {0, 0}, {320, 0}},
        {StageScaleMode::ExactFit, StageAlign::Center, 640, 1536, {320, 768}, {640, 384}},
    };
    for (const Case& c : cases) {
        stage->setScaleMode(c.mode);
        stage->setAlign(c.align);
        stage->resize(c.width, c.height);
        Point p = stage->windowToStage(c.window);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << static_cast<int>(c.mode);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << static_cast<int>(c.mode);
    }
    stage->setScaleMode(StageScaleMode::NoScale);
    // 640 is the window width left by the last case above.
    EXPECT_EQ(stage->stageWidth(), 640) << "without scaling the stage is the window";
    stage->setScaleMode(StageScaleMode::ShowAll);
    EXPECT_EQ(stage->stageWidth(), Stage::DEFAULT_WIDTH);
}

TEST_F(PointerInputTest, ThePointerMapsThroughTheScaleModeForHits) {
    stage->setScaleMode(StageScaleMode::ShowAll);
    stage->resize(2560, 1536);
    auto b = button("b", 100, 100);
    stage->addChild(b);
    // At scale 2 the button covers window pixels 200 to 400: 220 maps to 110, inside it, and 190
    // to 95, just outside.
    EXPECT_EQ(targetAt(220, 220), "b");
    EXPECT_EQ(targetAt(190, 190), "stage");
}

TEST_F(PointerInputTest, AButtonModeSpriteShowsTheHandAndADraggedSpriteFollowsThePointer) {
    auto b = button("b", 0, 0);
    b->setButtonMode(true);
    stage->addChild(b);
    stage->pointerMove(MOUSE, 10, 10);
    EXPECT_EQ(stage->pointerCursor(), MouseCursor::Hand);
    stage->pointerMove(MOUSE, 400, 400);
    EXPECT_EQ(stage->pointerCursor(), MouseCursor::Arrow);

    stage->pointerMove(MOUSE, 10, 10);
    // The pointer grabs the sprite 10 in from its corner on both axes and that distance is kept,
    // so the pointer at (60, 40) puts it at (50, 30). The rectangle limits the sprite's position,
    // not its edges.
    b->startDrag(false, Rectangle{0, 0, 100, 50});
    stage->pointerMove(MOUSE, 60, 40);
    EXPECT_EQ(b->x(), 50);
    EXPECT_EQ(b->y(), 30);
    stage->pointerMove(MOUSE, 500, 500);
    // Without the limit x would be 500 - 10 = 490.
    EXPECT_EQ(b->x(), 100) << "kept inside the bounds";
    EXPECT_EQ(b->y(), 50);
    b->stopDrag();
    stage->pointerMove(MOUSE, 10, 10);
    EXPECT_EQ(b->x(), 100);
}

TEST_F(PointerInputTest, ADoubleClickNeedsTwoQuickClicksOnAnObjectThatAsks) {
    double now = 0;
    // The test's own clock makes the time between clicks exact, with no waiting.
    stage->setClock([&] { return now; });
    auto b = button("b", 0, 0);
    stage->addChild(b);
    listenAll(*b, {MouseEvent::DOUBLE_CLICK});
    auto click = [&] {
        stage->pointerDown(MOUSE, 10, 10);
        stage->pointerUp(MOUSE, 10, 10);
    };
    click();
    click();
    // Two clicks at the same moment are quick enough, but the button has not asked for double
    // clicks yet.
    EXPECT_THAT(rec->take(), IsEmpty());
    b->setDoubleClickEnabled(true);
    click();
    now += 100;
    click();
    EXPECT_THAT(rec->take(), ElementsAre("b:doubleClick"));
    now += 1000;
    click();
    // 1000 after the last click is too late to count as the second of a pair.
    EXPECT_THAT(rec->take(), IsEmpty());
}

} // namespace
} // namespace rt::test
