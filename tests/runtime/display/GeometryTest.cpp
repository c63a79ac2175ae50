/*
 * Checks matrices, bounds, scaling by size, scroll rectangles and hit tests against values worked
 * out by hand. Small trees are built from box() shapes, moved or turned, and measured in the space
 * of some other object. Positions add up from the parents, so a test that sets x, scale or
 * rotation step by step depends on the steps before it. Results that go through a transform are
 * compared within NEAR, because sines and divisions round.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestSupport.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt::test {
namespace {

constexpr double NEAR = 1e-9;

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, NEAR);
    EXPECT_NEAR(r.y, y, NEAR);
    EXPECT_NEAR(r.width, w, NEAR);
    EXPECT_NEAR(r.height, h, NEAR);
}

// The rectangle starts at the shape's own origin, so any offset in a measured bound comes from the
// transforms around it.
Ref<Shape> box(double w, double h) {
    auto s = make<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

using GeometryTest = DisplayTest;

TEST(MatrixTest, ConcatAppliesTheSecondStepAfterTheFirst) {
    Matrix m;
    m.scale(2, 3);
    m.translate(10, 20);
    // Scaling first gives (2, 3), then moving gives (12, 23); the other order would give (22, 63).
    EXPECT_EQ(m.transformPoint({1, 1}), (Point{12, 23}));
    Matrix r;
    r.rotate(std::numbers::pi / 2);
    // A quarter turn takes (x, y) to (-y, x), so (12, 23) becomes (-23, 12).
    m.concat(r);
    Point p = m.transformPoint({1, 1});
    EXPECT_NEAR(p.x, -23, NEAR);
    EXPECT_NEAR(p.y, 12, NEAR);
    Point back = m.inverted().transformPoint(p);
    EXPECT_NEAR(back.x, 1, NEAR);
    EXPECT_NEAR(back.y, 1, NEAR);
    // All four scale and skew terms are 0, so the determinant is 0 and no inverse exists.
    Matrix flat{0, 0, 0, 0, 5, 5};
    flat.invert(); // no division by zero
    EXPECT_TRUE(std::isfinite(flat.a));
}

TEST_F(GeometryTest, BoundsInOtherSpacesFollowRotationMirroringAndNesting) {
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    auto shape = box(100, 50);
    outer->addChild(inner);
    inner->addChild(shape);
    outer->setX(10);
    inner->setX(100);
    inner->setY(20);

    expectRect(shape->getBounds(outer.get()), 100, 20, 100, 50);
    // A null space means global: outer's own x of 10 is added to the 100.
    expectRect(shape->getBounds(nullptr), 110, 20, 100, 50);

    inner->setScaleX(-1); // mirrored: the box now extends to the left of the origin
    expectRect(inner->getBounds(outer.get()), 0, 20, 100, 50);

    inner->setScaleX(1);
    inner->setRotation(90);
    // After the turn the box's height of 50 reaches left from x = 100 and its width of 100 reaches
    // down from y = 20.
    expectRect(inner->getBounds(outer.get()), 50, 20, 50, 100);
    outer->addChild(box(10, 10)); // at the outer origin: left of and below the rotated inner space
    // In inner's space the small box covers x from -20 to -10 and y from 90 to 100. Joined with
    // the shape's 100 by 50 this spans x from -20 to 100 and y from 0 to 100.
    expectRect(outer->getBounds(inner.get()), -20, 0, 120, 100);
    EXPECT_NEAR(inner->width(), 50, NEAR);
    EXPECT_NEAR(inner->height(), 100, NEAR);
}

TEST_F(GeometryTest, StrokesWidenTheBoundsButNotTheRect) {
    auto s = make<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().drawRect(0, 0, 10, 10);
    expectRect(s->getBounds(s.get()), -2, -2, 14, 14);
    expectRect(s->getRect(s.get()), 0, 0, 10, 10);
}

TEST_F(GeometryTest, WritingWidthOrHeightSetsTheScale) {
    auto s = make<Sprite>();
    s->addChild(box(50, 20));
    s->setWidth(100);
    EXPECT_NEAR(s->scaleX(), 2, NEAR);
    s->setScaleX(-1);
    s->setHeight(10);
    EXPECT_NEAR(s->scaleY(), 0.5, NEAR);
    // The content is 50 wide, so 25 / 50 gives 0.5 and the sign of the present scale is kept.
    s->setWidth(25);
    EXPECT_NEAR(s->scaleX(), -0.5, NEAR) << "a mirrored object stays mirrored";
    auto empty = make<Sprite>();
    empty->setWidth(30);
    EXPECT_EQ(empty->scaleX(), 1) << "nothing to measure, nothing to scale";
}

TEST_F(GeometryTest, AScrollRectShiftsContentAndBoundsToItsSize) {
    auto viewport = make<Sprite>();
    viewport->addChild(box(400, 400));
    viewport->setX(50);
    viewport->setScrollRect(Rectangle{100, 100, 80, 60});
    EXPECT_NEAR(viewport->width(), 80, NEAR);
    // The rectangle's corner (100, 100) is drawn at the object's origin, which lies at x = 50.
    Point p = viewport->localToGlobal({100, 100});
    EXPECT_NEAR(p.x, 50, NEAR);
    EXPECT_NEAR(p.y, 0, NEAR);
    EXPECT_TRUE(viewport->hitTestPoint(60, 10, true));
    // Global 140 is local 140 - 50 + 100 = 190, past the right edge at 180, though the box itself
    // reaches 400.
    EXPECT_FALSE(viewport->hitTestPoint(140, 10, true)) << "outside the rectangle the content is cut";
}

TEST_F(GeometryTest, LocalAndGlobalPointsRoundTrip) {
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    a->addChild(b);
    a->setX(30);
    a->setRotation(45);
    b->setScaleY(-2);
    b->setY(7);
    Point g = b->localToGlobal({3, 4});
    Point l = b->globalToLocal(g);
    EXPECT_NEAR(l.x, 3, NEAR);
    EXPECT_NEAR(l.y, 4, NEAR);
}

TEST_F(GeometryTest, HitTestPointTellsBoundsFromShape) {
    auto s = make<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawCircle(50, 50, 50);
    EXPECT_TRUE(s->hitTestPoint(3, 3, false));
    // (3, 3) is about 66 from the centre, outside the radius of 50 but inside the square around
    // the circle.
    EXPECT_FALSE(s->hitTestPoint(3, 3, true));
    EXPECT_TRUE(s->hitTestPoint(50, 90, true));

    // A shape inside another in the same fill cuts a hole.
    auto ring = make<Shape>();
    ring->graphics().beginFill(0);
    ring->graphics().drawCircle(0, 0, 20);
    ring->graphics().drawCircle(0, 0, 10);
    EXPECT_FALSE(ring->hitTestPoint(0, 0, true));
    EXPECT_TRUE(ring->hitTestPoint(15, 0, true));

    auto other = box(10, 10);
    other->setX(95);
    // The box overlaps the circle's bounds from x = 95 to 100 but not the circle itself, so it is
    // bounds that are compared.
    EXPECT_TRUE(s->hitTestObject(*other));
    other->setX(120);
    EXPECT_FALSE(s->hitTestObject(*other));
}

} // namespace
} // namespace rt::test
