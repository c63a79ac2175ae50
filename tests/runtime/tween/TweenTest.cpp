/*
 * Checks the life of a tween: start, updates, completion, delay, killing, and targets that go
 * away. Tweens run on the shared TweenManager, which moves when a test advances the ManualHost, at
 * 24 frames a second. Dial is the target whose properties are driven and Listener counts the
 * callbacks, so a test can tell a finished tween from a killed one. The manager outlives each
 * test, which is why the fixture kills what is left and compares the number of live objects.
 */
#include <gtest/gtest.h>

#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenManager.h"
#include "tests/runtime/load/ManualHost.h"

namespace rt {
namespace {

// A target with a floating-point and an integer property. `writes` counts the calls of setValue,
// which reveals a tween that goes on writing the same value.
struct Dial : Object {
    double value_ = 0;
    int row_ = 0;
    int writes = 0;
    double value() const { return value_; }
    void setValue(double v) {
        value_ = v;
        ++writes;
    }
    int row() const { return row_; }
    void setRow(int r) { row_ = r; }
};

struct Listener : Object {
    int started = 0;
    int updated = 0;
    int completed = 0;
    void onStart() { ++started; }
    void onUpdate() { ++updated; }
    void onComplete() { ++completed; }
    // Binds the three callbacks to this listener. The initialiser is positional, so its order has
    // to follow the members of TweenOptions.
    TweenOptions options(EaseFunction ease = Ease::linear, double delay = 0) {
        return TweenOptions{delay, ease, Callback<void()>::of(this, &Listener::onStart),
                            Callback<void()>::of(this, &Listener::onUpdate),
                            Callback<void()>::of(this, &Listener::onComplete)};
    }
};

// Names an end but no start, so the tween sets out from whatever the dial holds when it begins.
TweenProperty value(double to) {
    return TweenProperty::of(&Dial::value, &Dial::setValue, to);
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = Object::liveCount();
        host_ = std::make_unique<test::ManualHost>();
        dial_ = make<Dial>();
        heard_ = make<Listener>();
    }
    void TearDown() override {
        TweenManager::shared().killAll();
        // The fixture's own references have to go before collect(), or both objects would still be
        // counted as live.
        dial_ = nullptr;
        heard_ = nullptr;
        host_.reset();
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    std::size_t before_ = 0;
    std::unique_ptr<test::ManualHost> host_;
    Ref<Dial> dial_;
    Ref<Listener> heard_;
};

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndAndCompletesOnce) {
    const EaseFunction eases[] = {Ease::linear,       Ease::quadIn,    Ease::quadOut,    Ease::quadInOut,
                                  Ease::cubicIn,      Ease::cubicOut,  Ease::cubicInOut, Ease::backIn,
                                  Ease::backOut,      Ease::backInOut, Ease::elasticIn,  Ease::elasticOut,
                                  Ease::elasticInOut, Ease::bounceIn,  Ease::bounceOut,  Ease::bounceInOut};
    for (EaseFunction ease : eases) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(1), 1, 1e-9);
        auto dial = make<Dial>();
        auto heard = make<Listener>();
        dial->setValue(0.1);
        Tween::to(dial, 0.7, {value(123.456789)}, heard->options(ease));
        // Far more than the 0.7 seconds needed, so a second completion in a later frame would be
        // counted too.
        host_->advance(2000);
        // Compared exactly, though the curves are allowed an error of 1e-9 at their ends.
        // Computing 0.1 + 123.356789 * ease(1) could miss by a rounding error, so the last step
        // has to deliver the end value itself.
        EXPECT_EQ(dial->value(), 123.456789);
        EXPECT_EQ(heard->started, 1);
        EXPECT_EQ(heard->completed, 1);
    }
    EXPECT_GT(Ease::backOut(0.5), 1.0); // overshoots on the way
    EXPECT_LT(Ease::backIn(0.2), 0.0);
    for (double t = 0; t <= 1; t += 0.01)
        EXPECT_LE(Ease::bounceOut(t), 1.0 + 1e-9);
    EXPECT_EQ(Ease::standard, &Ease::quadOut);
}

TEST_F(TweenTest, ValuesMoveWithTheHostClockOnceAFrame) {
    dial_->setValue(100);
    Tween::to(dial_, 1.0, {value(200)}, heard_->options());
    host_->advance(500);
    EXPECT_NEAR(dial_->value(), 150, 1e-9);
    // 500 ms at 24 frames a second are 12 frames with one update each.
    EXPECT_EQ(heard_->updated, 12); // 24 frames a second
    host_->advance(500);
    EXPECT_EQ(dial_->value(), 200);
    EXPECT_EQ(heard_->completed, 1);
    int writes = dial_->writes;
    host_->advance(1000);
    EXPECT_EQ(dial_->writes, writes); // a finished tween never runs again
    EXPECT_EQ(TweenManager::shared().count(), 0u);
}

TEST_F(TweenTest, AKilledTweenStopsWhereItStandsWithoutCompleting) {
    auto tween = Tween::to(dial_, 1.0, {value(100)}, heard_->options());
    auto other = make<Dial>();
    Tween::to(other, 1.0, {TweenProperty::of(&Dial::value, &Dial::setValue, 10)});
    host_->advance(250);
    tween->kill();
    double stood = dial_->value();
    host_->advance(1000);
    EXPECT_EQ(dial_->value(), stood);
    EXPECT_EQ(heard_->completed, 0);
    EXPECT_FALSE(tween->active());
    // Killing one tween must not disturb another that runs beside it.
    EXPECT_EQ(other->value(), 10);

    Tween::to(dial_, 1.0, {value(0)}, heard_->options());
    // A second tween on the same dial but another property: killTweensOf has to end both, and
    // leave the one on `other` running.
    Tween::to(dial_, 1.0, {TweenProperty::of(&Dial::row, &Dial::setRow, 5)}, heard_->options());
    Tween::to(other, 1.0, {TweenProperty::of(&Dial::value, &Dial::setValue, 0)});
    EXPECT_TRUE(Tween::isTweening(dial_.get()));
    Tween::killTweensOf(dial_.get());
    EXPECT_FALSE(Tween::isTweening(dial_.get()));
    EXPECT_TRUE(Tween::isTweening(other.get()));
    host_->advance(2000);
    // Both tweens were killed before any frame ran, so the dial still shows the value from the
    // first kill.
    EXPECT_EQ(dial_->value(), stood);
    EXPECT_EQ(heard_->completed, 0);
    EXPECT_EQ(other->value(), 0);
}

TEST_F(TweenTest, ATweenHoldsItsTargetWeaklyAndEndsQuietlyWhenItGoes) {
    auto gone = make<Dial>();
    Tween::to(gone, 1.0, {value(5)}, heard_->options());
    // Covers the second way for a target to go: disposed while the test still holds a reference,
    // so the object exists but must no longer be tweened.
    auto disposed = make<Dial>();
    Tween::to(disposed, 1.0, {value(5)}, heard_->options());
    // Tells whether the dial was freed without keeping it alive.
    Weak<Dial> watch(gone);
    gone = nullptr;
    host_->advance(100); // freed at the end of this frame
    EXPECT_FALSE(watch);
    disposed->dispose();
    host_->advance(2000);
    EXPECT_EQ(heard_->completed, 0);
    EXPECT_EQ(TweenManager::shared().count(), 0u);
}

TEST_F(TweenTest, ADelayWaitsAndStartValuesAreReadWhenTheTweenBegins) {
    Tween::to(dial_, 0.5, {value(10)}, heard_->options(Ease::linear, 1.0));
    host_->advance(900);
    dial_->setValue(8); // moved by somebody else before the tween begins
    EXPECT_EQ(heard_->started, 0);
    host_->advance(100 + 250);
    EXPECT_EQ(heard_->started, 1);
    // 100 ms end the delay and 250 ms are half of the tween, so the value is halfway from 8 to 10.
    // One frame of about 42 ms moves it by 0.17, so the tolerance allows for a start that is a
    // frame off.
    EXPECT_NEAR(dial_->value(), 9, 0.2);
    host_->advance(500);
    EXPECT_EQ(dial_->value(), 10);
}

TEST_F(TweenTest, GivenStartValuesShowAtOnceAndIntegerPropertiesAreCut) {
    // With four arguments the third is the start and the fourth the end, whereas with three the
    // third is the end. Value runs from 50 down to 0 and row from 0 up to 10.
    Tween::to(dial_, 1.0,
              {TweenProperty::of(&Dial::value, &Dial::setValue, 50, 0),
               TweenProperty::of(&Dial::row, &Dial::setRow, 0, 10)},
              heard_->options());
    EXPECT_EQ(dial_->value(), 50);
    host_->advance(125); // 3 frames: 1/8 of the way
    // 10 / 8 = 1.25 is cut to 1, while the floating-point value stands at 50 - 50 / 8 = 43.75.
    EXPECT_EQ(dial_->row(), 1);
    EXPECT_NEAR(dial_->value(), 43.75, 1e-9);
    host_->advance(1000);
    EXPECT_EQ(dial_->row(), 10);
}

TEST_F(TweenTest, ACallbackThatKillsOrStartsTweensIsSafe) {
    struct Chain : Listener {
        Ref<Dial> dial;
        // Runs while the manager is handling the frame. It kills the tweens of a dial whose own
        // tween is just completing and adds a new one, so the manager's set of tweens changes
        // under its hands.
        void onCompleteChain() {
            ++completed;
            Tween::killTweensOf(dial.get());
            Tween::to(dial, 0.5, {TweenProperty::of(&Dial::value, &Dial::setValue, -1)});
        }
    };
    auto chain = make<Chain>();
    chain->dial = dial_;
    Tween::to(dial_, 0.5, {value(1)},
              {.onComplete = Callback<void()>::of(chain.get(), &Chain::onCompleteChain)});
    host_->advance(500);
    EXPECT_EQ(chain->completed, 1);
    // The tween begun in the callback has not moved the value yet; it does so in the frames that
    // follow.
    EXPECT_EQ(dial_->value(), 1);
    host_->advance(600);
    EXPECT_EQ(dial_->value(), -1);
    chain->dial = nullptr;
}

} // namespace
} // namespace rt
