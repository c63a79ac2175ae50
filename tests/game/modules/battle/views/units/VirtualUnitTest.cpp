/*
 * Takes target points from VirtualUnit, which picks a place in a given screen area, converts it to
 * the container's coordinates and hands out pooled objects. The pool and the angle of the OUT
 * points are static, so the fixture resets the angle before each test and empties the pool after
 * it. Points are checked by mapping them back to the screen.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

class VirtualUnitTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        VirtualUnit::resetAngle();
        field = layer();
        // The container is moved off the origin, so that screen and container coordinates differ:
        // screen x 0 is 400 in the field. A missing conversion would otherwise go unnoticed.
        field->setX(-400);
        field->setY(HEIGHT - 768);
    }
    void tearDownContent() override {
        VirtualUnit::clearUnits();
        // Drops the fixture's reference before the base class takes the screen down.
        field = nullptr;
        ScreenFixture::tearDownContent();
    }
    /// The point's place back on the screen.
    rt::Point onScreen(const VirtualUnit& point) const {
        return field->localToGlobal(rt::Point{point.x(), point.y()});
    }

    rt::Ref<rt::Sprite> field;
};

TEST_F(VirtualUnitTest, PointsFaceAsATargetThatStandsStill) {
    rt::Ref<VirtualUnit> point = VirtualUnit::getUnit(VirtualUnit::IN, field.get());
    point->setX(300);
    point->setY(600);
    EXPECT_EQ(point->worldHitX(), 300);
    EXPECT_EQ(point->worldHitY(), 600);
    EXPECT_EQ(point->localHitX(), 0);
    EXPECT_EQ(point->localHitY(), 0);
    EXPECT_EQ(point->state(), UnitState::IDLE);
    VirtualUnit::recycle(point);
}

TEST_F(VirtualUnitTest, EachAreaPicksItsPartOfTheScreenInTheContainersCoordinates) {
    struct Case {
        int area;
        double left, right, top, bottom;
    };
    // Areas outside the screen lie 50 pixels beyond its edge, with equal bounds on the fixed axis;
    // IN covers the lowest 320 pixels.
    const Case cases[] = {
        {VirtualUnit::ALL, -50, WIDTH + 50, -50, HEIGHT + 50},
        {VirtualUnit::IN, 0, WIDTH, HEIGHT - 320, HEIGHT},
        {VirtualUnit::OUT_BOTTOM, 0, WIDTH, HEIGHT + 50, HEIGHT + 50},
        {VirtualUnit::OUT_TOP, 0, WIDTH, -50, -50},
        {VirtualUnit::OUT_LEFT, -50, -50, 0, HEIGHT},
        {VirtualUnit::OUT_RIGHT, WIDTH + 50, WIDTH + 50, 0, HEIGHT},
    };
    for (const Case& c : cases) {
        // 50 points for each area, since a single one could fall inside the bounds by chance.
        for (int i = 0; i < 50; ++i) {
            rt::Ref<VirtualUnit> point = VirtualUnit::getUnit(c.area, field.get());
            rt::Point screen = onScreen(*point);
            // Stored as whole map pixels, truncated: one pixel of slack on either side.
            EXPECT_GE(screen.x, c.left - 1) << c.area;
            EXPECT_LE(screen.x, c.right + 1) << c.area;
            EXPECT_GE(screen.y, c.top - 1) << c.area;
            EXPECT_LE(screen.y, c.bottom + 1) << c.area;
            EXPECT_EQ(point->areaType, c.area);
            VirtualUnit::recycle(point);
        }
    }
}

// The points lie on an ellipse around the screen's centre with WIDTH and HEIGHT as its radii. The
// first is at angle 0: 0.5 * WIDTH + WIDTH = 1.5 * WIDTH, at half the height. The position depends
// on the shared angle, so it holds just after resetAngle.
TEST_F(VirtualUnitTest, OutPointsCircleTheScreenStartingAtItsRight) {
    rt::Ref<VirtualUnit> first = VirtualUnit::getUnit(VirtualUnit::OUT, nullptr);
    EXPECT_EQ(first->x(), 1.5 * WIDTH);
    EXPECT_EQ(first->y(), HEIGHT / 2);
    for (int i = 0; i < 40; ++i) {
        rt::Ref<VirtualUnit> point = VirtualUnit::getUnit(VirtualUnit::OUT, nullptr);
        double dx = (point->x() - WIDTH / 2.0) / WIDTH;
        double dy = (point->y() - HEIGHT / 2.0) / HEIGHT;
        // On the ellipse the two squares add up to 1; the tolerance covers coordinates that are
        // not exact.
        EXPECT_NEAR(dx * dx + dy * dy, 1, 0.01);
    }
}

TEST_F(VirtualUnitTest, ThePoolReusesItsPointsAndKeepsEachOnce) {
    rt::Ref<VirtualUnit> a = VirtualUnit::getUnit(VirtualUnit::IN, field.get());
    rt::Ref<VirtualUnit> b = VirtualUnit::getUnit(VirtualUnit::IN, field.get());
    EXPECT_NE(a, b);
    VirtualUnit::recycle(a);
    // A second recycle must not store the point again, or two later callers would share one
    // object.
    VirtualUnit::recycle(a);
    EXPECT_EQ(VirtualUnit::poolSize(), 1u);
    EXPECT_EQ(VirtualUnit::getUnit(VirtualUnit::ALL, field.get()), a);
    EXPECT_EQ(VirtualUnit::poolSize(), 0u);
    VirtualUnit::recycle(a);
    VirtualUnit::recycle(b);
    // The point returned last is handed out first. The other is still in the pool, which gives
    // clearUnits something to drop.
    EXPECT_EQ(VirtualUnit::getUnit(VirtualUnit::ALL, field.get()), b);
    VirtualUnit::clearUnits();
    EXPECT_EQ(VirtualUnit::poolSize(), 0u);
}

} // namespace
} // namespace game
