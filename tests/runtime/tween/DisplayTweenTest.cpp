/*
 * Checks tweens on display objects, from the values given to DisplayTween to what the object's
 * getters report. Time moves only when a test advances the ManualHost, so values halfway through
 * can be compared exactly or nearly so. The fixture also compares the count of live objects before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/DisplayTween.h"
#include "runtime/tween/TweenManager.h"
#include "tests/runtime/load/ManualHost.h"

namespace rt {
namespace {

class DisplayTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the host exists, so that objects the host makes must be gone again as well.
        before_ = Object::liveCount();
        host_ = std::make_unique<test::ManualHost>();
    }
    void TearDown() override {
        // Tweens and host go first and unreferenced objects are collected next; counted any
        // earlier, objects on their way out would look like leaks.
        TweenManager::shared().killAll();
        host_.reset();
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    std::size_t before_ = 0;
    std::unique_ptr<test::ManualHost> host_;
};

TEST_F(DisplayTweenTest, PropertiesMoveThroughTheDisplaySettersAndLandOnTheirEnds) {
    auto body = make<Sprite>();
    body->graphics().beginFill(0xFF0000);
    body->graphics().drawRect(0, 0, 100, 50);
    body->graphics().endFill();
    host_->stage().addChild(body);

    DisplayTween::to(body, 1.0, {.x = 640, .y = 384, .alpha = 0.5, .rotation = 90}, {.ease = Ease::linear});
    host_->advance(500);
    EXPECT_NEAR(body->x(), 320, 1e-9);
    EXPECT_NEAR(body->rotation(), 45, 1e-9);
    host_->advance(500);
    EXPECT_EQ(body->x(), 640);
    EXPECT_EQ(body->y(), 384);
    EXPECT_EQ(body->alpha(), 0.5);
    EXPECT_EQ(body->rotation(), 90);

    auto bar = make<Shape>();
    bar->graphics().beginFill(0);
    bar->graphics().drawRect(0, 0, 10, 10);
    DisplayTween::to(bar, 0.5, {.width = 40});
    host_->advance(600);
    EXPECT_NEAR(bar->width(), 40, 1e-9);
    // The width is reached by scaling: a drawing 10 pixels wide shown at 40 has a scale of 4.
    EXPECT_NEAR(bar->scaleX(), 4, 1e-9);
    host_->stage().removeChild(*body);
}

TEST_F(DisplayTweenTest, StartValuesShowAtOnceAndOthersStartWhereTheyStand) {
    auto bubble = make<Sprite>();
    bubble->setScaleX(2);
    DisplayTween::fromTo(bubble, 1.0, {.x = 640, .y = 384}, {.x = 640, .y = 284, .scaleX = 1},
                         {.ease = Ease::linear});
    // No frame has run yet, so the call itself has to apply the start value.
    EXPECT_EQ(bubble->y(), 384);
    host_->advance(500);
    // Halfway from 384 to 284 is 334. scaleX was given no start, so it runs from the 2 it had to 1
    // and stands at 1.5.
    EXPECT_NEAR(bubble->y(), 334, 1e-9);
    EXPECT_NEAR(bubble->scaleX(), 1.5, 1e-9);
    Tween::killTweensOf(bubble.get());
    host_->advance(1000);
    EXPECT_NEAR(bubble->y(), 334, 1e-9);
}

} // namespace
} // namespace rt
