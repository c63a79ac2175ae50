/*
 * Drags display objects by moving the pointer and running frames, then checks where each object
 * lands. The drag manager takes its turn in the EnterFrame loop, so a pointer move shows on the
 * object only after a frame, which is why pointAt() does both. The manager is a shared singleton:
 * it joins the loop while it has targets, and the fixture disposes it after each test so that no
 * target carries over.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

struct Counter : rt::Object {
    // Holds the first argument of each call, so it shows both how often the callback ran and what
    // it was given.
    std::vector<int> calls;
    void onDragging(const Arguments& arguments) { calls.push_back(arguments.at(0).toInt()); }
};

class MouseDragTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        parent = layer();
    }
    void tearDownManagers() override {
        // Disposed before the parent is let go, so no drag outlives the objects of the test.
        MouseDrag::Instance().dispose();
        parent = nullptr;
    }
    MouseDrag& drag() { return MouseDrag::Instance(); }
    /// Moves the pointer and lets one frame pass.
    void pointAt(double x, double y) {
        host().move(x, y);
        host().frames(1);
    }

    rt::Ref<rt::Sprite> parent;
};

TEST_F(MouseDragTest, ACoordinateOutsideTheBoundsKeepsItsValueWhileTheOtherFollows) {
    auto object = box(10, 10);
    parent->addChild(object);
    drag().startDrag(object, MouseDrag::REGISTRATION, rt::Rectangle{0, 0, 100, 300});
    pointAt(50, 60);
    EXPECT_EQ(object->x(), 50);
    // x = 120 is beyond the right edge at 100, so x stays at 50 and is not pulled to 100. y = 80
    // is inside and follows.
    pointAt(120, 80);
    EXPECT_EQ(object->x(), 50);
    EXPECT_EQ(object->y(), 80);
}

TEST_F(MouseDragTest, CentreModePutsTheCentreOfTheBoundsUnderThePointer) {
    auto object = rt::make<rt::Sprite>();
    object->graphics().beginFill(0);
    // Drawn away from the origin, so the centre lies at (30, 30) in the object's own coordinates.
    // With the parent at x = 100, the object's x must become 300 - 100 - 30 = 170.
    object->graphics().drawRect(10, 20, 40, 20);
    parent->addChild(object);
    parent->setX(100);
    drag().startDrag(object);
    pointAt(300, 200);
    rt::Rectangle bounds = object->getBounds(&stage());
    EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, 300);
    EXPECT_DOUBLE_EQ(bounds.y + bounds.height / 2, 200);
}

TEST_F(MouseDragTest, DefaultModeKeepsTheGrabOffsetAndPauseStopsTheMoves) {
    auto object = box(50, 50, 100, 100);
    parent->addChild(object);
    // The pointer has to be in place before startDrag, which takes the grab offset. The object
    // stands at (100, 100), so the offset is (10, 20), and a pointer at (210, 170) puts it at
    // (200, 150).
    host().move(110, 120);
    drag().startDrag(object, MouseDrag::DEFAULT);
    pointAt(210, 170);
    EXPECT_EQ(object->x(), 200);
    EXPECT_EQ(object->y(), 150);

    EnterFrame::Instance().setAllPaused(true);
    pointAt(400, 400);
    EXPECT_EQ(object->x(), 200);
    EnterFrame::Instance().setAllPaused(false);
    // The pointer does not change place here. The frame after the pause reads where it is and
    // catches up: 400 - 10 = 390 and 400 - 20 = 380.
    pointAt(400, 400);
    EXPECT_EQ(object->x(), 390);
    EXPECT_EQ(object->y(), 380);
}

TEST_F(MouseDragTest, AnObjectWithoutParentIsReleasedOnlyWithAutoRelease) {
    auto kept = box(10, 10);
    auto released = box(10, 10);
    parent->addChild(kept);
    parent->addChild(released);
    drag().startDrag(kept, MouseDrag::REGISTRATION, std::nullopt, false);
    drag().startDrag(released, MouseDrag::REGISTRATION);
    parent->removeChild(*kept);
    parent->removeChild(*released);
    pointAt(30, 40);
    EXPECT_FALSE(drag().hasTarget(released.get()));
    // Without autoRelease the target stays registered but is not moved while it has no parent.
    // Putting it back on a parent resumes the drag without another startDrag.
    EXPECT_TRUE(drag().hasTarget(kept.get()));
    EXPECT_EQ(kept->x(), 0);

    parent->addChild(kept);
    pointAt(30, 40);
    EXPECT_EQ(kept->x(), 30);
}

TEST_F(MouseDragTest, TheCallbackRunsEveryFrameAndTheLastStopLeavesTheFrameLoop) {
    auto counter = rt::make<Counter>();
    auto object = box(10, 10);
    parent->addChild(object);
    drag().startDrag(object, MouseDrag::CENTER, std::nullopt, true,
                     handler(counter.get(), &Counter::onDragging), argumentsOf(7));
    // A second start for the same object is refused with a log line. The callback and argument of
    // the first stay in force, as the three sevens show.
    drag().startDrag(object, MouseDrag::REGISTRATION);
    EXPECT_TRUE(loggedLine("MouseDrag.startDrag,对象已经存在!"));
    EXPECT_TRUE(EnterFrame::Instance().subscribed());
    host().frames(3);
    EXPECT_EQ(counter->calls, (std::vector<int>{7, 7, 7}));

    drag().stopDrag(object.get());
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
    host().frames(1);
    EXPECT_EQ(counter->calls.size(), 3u);
    EXPECT_THROW(drag().startDrag(nullptr), ArgumentError);
}

TEST_F(MouseDragTest, DisposeRetiresTheManager) {
    auto object = box(10, 10);
    parent->addChild(object);
    MouseDrag* first = &drag();
    first->startDrag(object);
    first->dispose();
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
    // The old pointer serves only for this comparison; after dispose() the next Instance() is a
    // new manager without targets.
    EXPECT_NE(&drag(), first);
    EXPECT_FALSE(drag().hasTarget(object.get()));
}

} // namespace
} // namespace orvane
