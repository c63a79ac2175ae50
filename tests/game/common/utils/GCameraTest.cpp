/*
 * Checks how GCamera scrolls a container so that a target stays in view. On screen the target
 * stands at its own x plus the container's, and the camera moves the container to bring that sum
 * to the lock point, within the range the container may take. step() makes one move directly,
 * while start() subscribes the camera to EnterFrame so that frames drive it. The status is MOTION
 * while it follows and WATCH while it rests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/common/utils/GCamera.h"
#include "game/common/utils/IScrollContainer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/display/Sprite.h"
#include "tests/orvane/support/Frames.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

constexpr int SCREEN_WIDTH = 1280;
constexpr int MAP_WIDTH = 3000;

class GCameraTest : public orvane::test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        field = rt::make<rt::Sprite>();
        unit = rt::make<rt::Sprite>();
    }
    void TearDown() override {
        // Runs even for a camera that a test has disposed already, so dispose() has to bear a
        // second call.
        if (camera)
            camera->dispose();
        camera = nullptr;
        orvane::EnterFrame::Instance().removeAll();
        field = nullptr;
        unit = nullptr;
        RegistryFixture::TearDown();
    }
    /// The city's camera: a free band of width 0 at the screen's centre.
    void cityCamera() {
        // The last rectangle is the range of the container's x: from 1280 - 3000 = -1720, the
        // map's right end, over 1720 pixels to 0, its left end.
        camera = rt::make<GCamera>(field, SCREEN_WIDTH, 768, rt::Rectangle{SCREEN_WIDTH / 2, -1000, 0, 99999},
                                   rt::Rectangle{SCREEN_WIDTH - MAP_WIDTH, 0, MAP_WIDTH - SCREEN_WIDTH, 0});
        camera->setTarget(unit);
    }
    /// A 400-pixel band around the centre.
    void bandCamera() {
        // The band runs from 440 to 840 on the screen, with the lock point in its middle at 640.
        camera = rt::make<GCamera>(field, SCREEN_WIDTH, 768,
                                   rt::Rectangle{SCREEN_WIDTH / 2 - 200, -1000, 400, 99999},
                                   rt::Rectangle{SCREEN_WIDTH - MAP_WIDTH, 0, MAP_WIDTH - SCREEN_WIDTH, 0});
        camera->setTarget(unit);
    }

    rt::Ref<rt::Sprite> field;
    rt::Ref<rt::Sprite> unit;
    rt::Ref<GCamera> camera;
};

TEST_F(GCameraTest, TheCityKeepsItsTargetAtTheScreensCentreExceptNearTheMapsEnds) {
    cityCamera();
    struct Case {
        double target, container;
    };
    // 640 - 2000 = -1360 is within the range. 640 - 300 = 340 is held at 0, and 640 - 2900 = -2260
    // at -1720. The band has no width, so one step is enough.
    for (Case c : {Case{2000, -1360}, Case{300, 0}, Case{2900, -1720}, Case{640, 0}}) {
        unit->setX(c.target);
        camera->setTarget(unit);
        camera->step();
        EXPECT_EQ(field->x(), c.container) << "target at " << c.target;
    }
}

TEST_F(GCameraTest, ATargetBeyondTheBandIsBroughtToItsEdgeThenEasedToTheLockPoint) {
    bandCamera();
    unit->setX(SCREEN_WIDTH / 2 + 250);
    camera->start();
    std::vector<double> steps;
    for (int i = 0; i < 3; ++i) {
        double before = field->x();
        orvane::test::frame();
        steps.push_back(before - field->x());
    }
    // The target stands at 890, 50 past the band's edge, and the first frame makes up those 50 at
    // once. Then 200 remain to the lock point; after the 10 of the second frame, 5 % of 190 is
    // 9.5.
    EXPECT_DOUBLE_EQ(steps[0], 50);
    EXPECT_DOUBLE_EQ(steps[1], 10); // 5 % of the remaining 200
    EXPECT_DOUBLE_EQ(steps[2], 9.5);
    orvane::test::frames(200);
    EXPECT_EQ(camera->followStatus(), GCamera::WATCH);
    double rest = field->x();
    EXPECT_LT(field->x() + unit->x() - camera->lockPoint().x, GCamera::REST_DISTANCE);

    // Inside the band it rests; leaving the band turns it to following, and it moves a frame later.
    unit->setX(unit->x() + 150);
    orvane::test::frame();
    EXPECT_EQ(field->x(), rest);
    // At rest the target stood near 640, so 150 more left it inside the band at about 790; another
    // 100 takes it to about 890, past the edge at 840.
    unit->setX(unit->x() + 100);
    orvane::test::frame();
    EXPECT_EQ(camera->followStatus(), GCamera::MOTION);
    EXPECT_EQ(field->x(), rest);
    orvane::test::frame();
    EXPECT_LT(field->x(), rest);
}

TEST_F(GCameraTest, ATargetOnTheLockPointRestsWithoutMoving) {
    bandCamera();
    field->setX(-100);
    // -100 + 740 is 640, the lock point itself, so nothing is left to move.
    unit->setX(SCREEN_WIDTH / 2 + 100);
    camera->step();
    EXPECT_EQ(camera->followStatus(), GCamera::WATCH);
    EXPECT_EQ(field->x(), -100);
}

TEST_F(GCameraTest, AContainerAtItsRightEdgeStaysThereAndKeepsFollowing) {
    bandCamera();
    unit->setX(100);
    camera->step();
    // Bringing the target to the band's left edge would need 440 - 100 = 340, but 0 is the upper
    // limit. The target is still off the lock point, so the camera does not come to rest.
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(camera->followStatus(), GCamera::MOTION);
}

TEST_F(GCameraTest, MovingTheBandWithoutAResetLeavesTheLockPoint) {
    bandCamera();
    rt::Point lock = camera->lockPoint();
    // freeArea() hands out the camera's own band, so this moves it in place; the lock point
    // follows once resetFreeArea() is called.
    camera->freeArea().x += 300;
    EXPECT_EQ(camera->lockPoint().x, lock.x);
    camera->resetFreeArea(camera->freeArea());
    EXPECT_EQ(camera->lockPoint().x, lock.x + 300);
}

TEST_F(GCameraTest, StartsOnlyWithATargetAndStopsOnDispose) {
    camera = rt::make<GCamera>(field, SCREEN_WIDTH, 768, rt::Rectangle{0, 0, 0, 0},
                               rt::Rectangle{-1000, 0, 1000, 0});
    camera->start();
    EXPECT_FALSE(orvane::EnterFrame::Instance().subscribed());
    camera->setTarget(unit);
    camera->start();
    // A second start() must not leave a subscription behind: the one dispose() below has to end
    // it.
    camera->start();
    EXPECT_TRUE(orvane::EnterFrame::Instance().subscribed());
    camera->dispose();
    EXPECT_FALSE(orvane::EnterFrame::Instance().subscribed());
}

/// A container that scrolls something else than its own position, as a map field does.
struct ScrolledLayers : rt::Sprite, IScrollContainer {
    double scroll = 0;
    double scrollX() const override { return scroll; }
    void setScrollX(double x) override { scroll = x; }
};

TEST_F(GCameraTest, AContainerThatScrollsItsLayersIsScrolledThroughThemAndStaysInPlace) {
    auto layers = rt::make<ScrolledLayers>();
    camera = rt::make<GCamera>(layers, SCREEN_WIDTH, 768, rt::Rectangle{SCREEN_WIDTH / 2, -1000, 0, 99999},
                               rt::Rectangle{SCREEN_WIDTH - MAP_WIDTH, 0, MAP_WIDTH - SCREEN_WIDTH, 0});
    unit->setX(2000);
    camera->setTarget(unit);
    camera->step();
    // The same 640 - 2000 as for the city, now given to setScrollX() instead of the sprite's x.
    EXPECT_EQ(layers->scroll, -1360);
    EXPECT_EQ(layers->x(), 0);
    camera->dispose();
    camera = nullptr;
}

} // namespace
} // namespace game
