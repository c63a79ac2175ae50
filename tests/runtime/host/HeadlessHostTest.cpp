/*
 * Runs a HeadlessHost from the outside and checks its virtual time, taps, drawn pixels, seeded
 * random numbers and reported machine names. A test moves the host on with frames() or tap(), then
 * reads back the clock, a counter or a screenshot. A new host makes itself Host::current(), so
 * where a test needs two hosts, an inner block ends the first before the second is made.
 */
#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/input/MouseEvent.h"
#include "tests/runtime/core/LeakCheckedTest.h"

namespace rt {
namespace {

struct Counter : Object {
    int clicks = 0;
    int frames = 0;
    void onClick(MouseEvent&) { ++clicks; }
    void onFrame(Event&) { ++frames; }
    void onFrameThrow(Event&) { throw std::runtime_error("a handler failed"); }
};

class HeadlessHostTest : public test::LeakCheckedTest {};

TEST_F(HeadlessHostTest, FramesMoveTheVirtualClockAtTwentyFourASecond) {
    HeadlessHost host;
    EXPECT_EQ(&Host::current(), &host);
    host.frames(1);
    // A frame lasts 1000 / 24 = 41.67 ms and millis() shows it without the fraction. The fraction
    // must still be kept inside: 24 steps of 41 would end at 984, not at 1000.
    EXPECT_EQ(host.millis(), 41);
    host.frames(23);
    EXPECT_EQ(host.millis(), 1000);
    EXPECT_EQ(host.epochMillis(), HeadlessHost::DEFAULT_EPOCH_START + 1000);

    bool fired = false;
    Ref<Counter> owner = make<Counter>();
    host.scheduler().setTimeout(100, Scheduler::Task::fn(owner.get(), [&] { fired = true; }));
    // Set at 1000, the timeout is due at 1100. Two frames reach 1083 and the third reaches 1125.
    host.frames(2);
    EXPECT_FALSE(fired);
    host.frames(1);
    EXPECT_TRUE(fired);
}

TEST_F(HeadlessHostTest, ATapGoesThroughHitTestingAndAFailingHandlerDoesNotStopTheGame) {
    HeadlessHost host;
    Ref<Counter> counter = make<Counter>();
    {
        Ref<Sprite> button = make<Sprite>();
        button->graphics().beginFill(0xC08040);
        button->graphics().drawRect(0, 0, 100, 50);
        button->setX(200);
        button->setY(100);
        button->addEventListener(MouseEvent::CLICK, listener(counter.get(), &Counter::onClick));
        button->addEventListener(Event::ENTER_FRAME, listener(counter.get(), &Counter::onFrameThrow));
        host.stage().addChild(button);
    }
    std::size_t errors = reportedErrorCount();
    // The button covers x 200 to 300 and y 100 to 150, so this tap hits it. The next tap, at (50,
    // 20), would hit only if the button's position were ignored.
    host.tap(250, 120);
    host.tap(50, 20);
    EXPECT_EQ(counter->clicks, 1);
    host.frames(3);
    // The throwing handler stays registered after it fails, so three frames report three errors.
    EXPECT_EQ(reportedErrorCount(), errors + 3);

    auto png = host.screenshotPng();
    Ref<BitmapData> shot = PngCodec::decode(png);
    EXPECT_EQ(shot->width(), 1280);
    // The mask drops the alpha byte and leaves the colour to compare.
    EXPECT_EQ(shot->getPixel32(250, 120) & 0xFFFFFF, 0xC08040u);
    EXPECT_EQ(shot->getPixel32(50, 20) & 0xFFFFFF, 0u);
}

TEST_F(HeadlessHostTest, TheSameSeedGivesTheSameRandomNumbers) {
    double first = 0;
    {
        HeadlessHost::Options options;
        options.seed = 42;
        HeadlessHost host(std::move(options));
        first = host.random();
    }
    HeadlessHost::Options options;
    options.seed = 42;
    HeadlessHost host(std::move(options));
    EXPECT_EQ(host.random(), first);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
}

TEST_F(HeadlessHostTest, TheMachineNamesItselfUnlessATestPretendsOtherwise) {
    {
        HeadlessHost host;
        EXPECT_FALSE(host.processorName().empty());
        EXPECT_FALSE(host.systemName().empty());
        // The desktop has no channel account service.
        EXPECT_EQ(host.accountService(), nullptr);
    }
    HeadlessHost::Options options;
    options.processorName = "ARM";
    options.systemName = "iPhone OS 7.1";
    HeadlessHost host(std::move(options));
    EXPECT_EQ(host.processorName(), "ARM");
    EXPECT_EQ(host.systemName(), "iPhone OS 7.1");
}

} // namespace
} // namespace rt
