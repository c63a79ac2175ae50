/*
 * Steers the direction stick with fingers and keys and checks the angle and distance it reports,
 * and the events it sends. A touch in the lower left band takes the stick, moves set its
 * direction, frames send it on, and letting go sends a last event with distance 0. The fixture
 * supplies the stick, its touch surface and the record of events, which the tests compare before
 * and after a step. Releases, a second finger and a stick that leaves the stage are covered
 * because each could leave the role running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/modules/city/views/RoleDirectionHandle.h"
#include "orvane/framework/Error.h"
#include "runtime/input/KeyboardEvent.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/StickFixture.h"

namespace game {
namespace {

// Not 0, because touchID() is 0 when no finger holds the stick.
constexpr int FINGER = 2;
constexpr int OTHER_FINGER = 3;
/// The stick's centre on a 1280 x 768 screen.
constexpr double CENTRE_X = 150;
constexpr double CENTRE_Y = 768 - 150;

class RoleDirectionHandleTest : public test::StickFixture<test::ScreenFixture, RoleDirectionHandle> {
protected:
    // Starts 20 pixels right of the centre by default, inside the band that takes touches.
    void press(double x = CENTRE_X + 20, double y = CENTRE_Y, int id = FINGER) {
        stage().pointerDown(id, x, y);
    }
    // The offset counts from the stick's centre, not from where the finger went down.
    void move(double dx, double dy, int id = FINGER) {
        stage().pointerMove(id, CENTRE_X + dx, CENTRE_Y + dy);
    }
    void lift(int id = FINGER) { stage().pointerUp(id, CENTRE_X, CENTRE_Y); }
    double thumbX() const { return stick->mcThumb->x(); }
    double thumbY() const { return stick->mcThumb->y(); }
};

TEST_F(RoleDirectionHandleTest, StandsInTheLowerLeftCornerAndTakesOnlyTouchesOfTheLeftBottomBand) {
    EXPECT_EQ(stick->x(), CENTRE_X);
    EXPECT_EQ(stick->y(), CENTRE_Y);
    struct Case {
        double x, y;
        bool taken;
    };
    // The band lies left of 640, half the screen's width, and below 468, which is 768 - 300. The
    // points (639, 469) and (640, 700) or (100, 468) stand on either side of these limits.
    for (Case c :
         {Case{100, 700, true}, Case{639, 469, true}, Case{640, 700, false}, Case{100, 468, false}}) {
        press(c.x, c.y);
        EXPECT_EQ(stick->touchID() == FINGER, c.taken) << c.x << ", " << c.y;
        EXPECT_EQ(stick->isSending(), c.taken);
        stage().pointerUp(FINGER, c.x, c.y);
        EXPECT_EQ(stick->touchID(), 0);
    }
}

TEST_F(RoleDirectionHandleTest, SteersByTheFingersOffsetFromTheCentreWithinItsLimits) {
    press();
    struct Case {
        double dx, dy;
        double radian;
        int distance;
    };
    // A move too near or too far keeps what the last counted move gave.
    for (Case c : {Case{4, 0, 0, 0}, Case{100, 0, 0, 45}, Case{0, 30, std::numbers::pi / 2, 30},
                   Case{3, 3, std::numbers::pi / 2, 30}, Case{0, -300, -std::numbers::pi / 2, 45},
                   Case{0, -301, -std::numbers::pi / 2, 45}}) {
        move(c.dx, c.dy);
        EXPECT_DOUBLE_EQ(stick->radian(), c.radian) << c.dx << ", " << c.dy;
        EXPECT_EQ(stick->distance(), c.distance) << c.dx << ", " << c.dy;
    }
    // The cosine of a quarter turn is not exactly 0 in floating point, so x is compared with a
    // tolerance.
    EXPECT_NEAR(thumbX(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(thumbY(), -45);
    move(100, 0);
    EXPECT_DOUBLE_EQ(thumbX(), 45);
    EXPECT_DOUBLE_EQ(thumbY(), 0);
}

TEST_F(RoleDirectionHandleTest, SendsEveryFrameWhileHeldAndOnceMoreAtTheRelease) {
    press();
    move(0, -60);
    frames(3);
    // Three frames give three events, so neither the press nor the move sends one itself.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(lastDistance, 45);
    lift();
    EXPECT_EQ(events, 4);
    // This last event with distance 0 is what tells the role to stop.
    EXPECT_EQ(lastDistance, 0);
    EXPECT_EQ(stick->radian(), 0);
    EXPECT_EQ(thumbX(), 0);
    EXPECT_EQ(thumbY(), 0);
    frames(3);
    EXPECT_EQ(events, 4);
}

TEST_F(RoleDirectionHandleTest, ASecondFingerNeitherTakesTheStickOverNorLetsItGo) {
    press();
    move(60, 0);
    press(CENTRE_X + 40, CENTRE_Y + 20, OTHER_FINGER);
    EXPECT_EQ(stick->touchID(), FINGER);
    // This would turn the direction to the left if the second finger counted.
    stage().pointerMove(OTHER_FINGER, CENTRE_X - 80, CENTRE_Y);
    EXPECT_EQ(stick->radian(), 0);
    lift(OTHER_FINGER);
    EXPECT_EQ(stick->touchID(), FINGER);
    EXPECT_EQ(stick->distance(), 45);
}

TEST_F(RoleDirectionHandleTest, KeysSteerAtTheirOwnDistanceAndTheLastOneLetGoStopsTheRole) {
    stage().keyDown(rt::Keyboard::A);
    EXPECT_EQ(events, 1);
    EXPECT_DOUBLE_EQ(stick->radian(), std::numbers::pi);
    // Keys use 50, above the 45 that limits the finger, so the two sources can be told apart.
    EXPECT_EQ(stick->distance(), 50);
    frames(3); // a held key repeats once a frame
    EXPECT_GE(events, 3);
    stage().keyDown(rt::Keyboard::W);
    // The key pressed last decides the direction while both are held.
    EXPECT_DOUBLE_EQ(stick->radian(), -std::numbers::pi / 2);
    stage().keyUp(rt::Keyboard::A);
    EXPECT_EQ(stick->distance(), 50) << "W is still held";
    int before = events;
    stage().keyUp(rt::Keyboard::W);
    EXPECT_EQ(events, before + 1);
    EXPECT_EQ(lastDistance, 0);
    stage().keyDown(rt::Keyboard::Q);
    stage().keyUp(rt::Keyboard::Q);
    EXPECT_EQ(events, before + 1) << "other keys mean nothing";
}

TEST_F(RoleDirectionHandleTest, AStickThatLeavesTheStageWhileHeldLetsGo) {
    press();
    move(80, 0);
    // Finger and key are both held when the surface goes, so both have to be forgotten.
    stage().keyDown(rt::Keyboard::D);
    stage().removeChild(*surface);
    EXPECT_EQ(stick->touchID(), 0);
    EXPECT_FALSE(stick->isSending());
    EXPECT_EQ(lastDistance, 0);
    int before = events;
    lift();
    stage().keyUp(rt::Keyboard::D);
    stage().addChild(surface);
    frames(2);
    EXPECT_EQ(events, before) << "what was let go already is not let go again";
    press();
    EXPECT_EQ(stick->touchID(), FINGER) << "a new touch takes the stick again";
}

TEST_F(RoleDirectionHandleTest, AnInactiveStickTakesNoTouchAndNoKeyAndStopCtrlLetsGo) {
    stick->setActive(false);
    EXPECT_FALSE(surface->mouseEnabled());
    stick->setActive(true);
    press();
    move(50, 0);
    stick->setActive(false);
    EXPECT_FALSE(stick->isSending());
    EXPECT_EQ(stick->touchID(), FINGER) << "the held touch stays recorded";
    stage().keyDown(rt::Keyboard::S);
    // The key would have set 50; the 45 left from the finger shows that it was ignored.
    EXPECT_EQ(stick->distance(), 45);
    stick->setActive(true);
    press(CENTRE_X, CENTRE_Y, OTHER_FINGER);
    // The first finger is still recorded, so the stick counts as taken even after it is active
    // again.
    EXPECT_EQ(stick->touchID(), FINGER);
    stick->stopCtrl();
    EXPECT_EQ(stick->touchID(), 0);
    // Deactivating had already ended the sending, so stopCtrl() clears the touch but has no stop
    // to send, and the distance stays.
    EXPECT_EQ(stick->distance(), 45) << "without per-frame events nothing is let go";
}

TEST_F(RoleDirectionHandleTest, TakesItsSurfaceOnlyOnce) {
    try {
        // The fixture has already given the stick its surface, so this second call has to throw.
        stick->setInitValue(surface);
        FAIL() << "a second surface";
    } catch (const orvane::Error& error) {
        EXPECT_STREQ(error.what(), RoleDirectionHandle::INIT_TWICE);
    }
}

} // namespace
} // namespace game
