/*
 * Drives GTimer and GTimerManager through simulated frames on a hand-moved clock, so each expected
 * tick count can be worked out in milliseconds. The fixture's timer() makes a stopped timer whose
 * handlers and events both write to one Probe trace, and pass() moves the clock and then runs one
 * frame. The manager and the EnterFrame loop behind it are shared singletons, so TearDown empties
 * both before the next test. TearDown also compares the number of live objects with the number at
 * SetUp, which makes a timer or handler left behind fail the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/core/Log.h"
#include "tests/orvane/support/ClockHost.h"
#include "tests/orvane/support/Frames.h"

namespace orvane {
namespace {

using Trace = std::vector<std::string>;

// Writes down every handler call (with its first argument) and every timer event it hears.
struct Probe : rt::Object {
    // Handlers and events share this one list, so a test can compare the order between the two as
    // well as within each.
    Trace trace;
    // Called from inside the onRunning handler, thus in the middle of a manager pass, after the
    // call has been noted. Timers made by timer() share the probe, so it runs for the tick of each
    // of them until it is set to null.
    std::function<void()> duringRunning;

    void started(const Arguments& a) { note("onStart", a); }
    void running(const Arguments& a) {
        note("onRunning", a);
        if (duringRunning)
            duringRunning();
    }
    void ended(const Arguments& a) { note("onEnd", a); }
    void stopped(const Arguments& a) { note("onStop", a); }
    void wasReset(const Arguments& a) { note("onReset", a); }
    void heard(rt::Event& e) { trace.push_back(e.type()); }

    // The vars fields stay unset here, so the notes are bare names such as "onStart". A test that
    // wants arguments fills those fields in its copy of the record.
    TimerListeners all() {
        return {.onStart = handler(this, &Probe::started),
                .onRunning = handler(this, &Probe::running),
                .onEnd = handler(this, &Probe::ended),
                .onStop = handler(this, &Probe::stopped),
                .onReset = handler(this, &Probe::wasReset)};
    }
    void listenTo(GTimer& timer) {
        for (const char* type : {GTimer::START, GTimer::RUNNING, GTimer::END, GTimer::STOP, GTimer::RESET})
            timer.addEventListener(type, rt::listener(this, &Probe::heard));
    }
    // Matches whole entries: "onEnd 7" is not counted when asked for "onEnd".
    std::size_t count(const std::string& what) const { return std::count(trace.begin(), trace.end(), what); }

private:
    // Only the first argument is written down, so a record made with ("tick", 2) shows as
    // "onRunning tick".
    void note(const char* what, const Arguments& a) {
        trace.push_back(a.empty() ? std::string(what) : std::string(what) + " " + a[0].toString());
    }
};

class GTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counted before the probe is made, so the probe itself must also be gone when TearDown
        // compares.
        before_ = rt::Object::liveCount();
        probe = rt::make<Probe>();
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        rt::setLogSink(previousSink_);
        // The order matters: timers hold the probe through their handlers, so they have to go
        // before the reference is cleared and collect() runs. Otherwise the probe would still be
        // counted as live.
        GTimerManager::Instance().disposeAll();
        EnterFrame::Instance().removeAll();
        probe = nullptr;
        rt::Object::collect();
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    GTimerManager& timers() { return GTimerManager::Instance(); }
    /// One frame, ms after the previous one.
    void pass(double ms) {
        // The clock moves first, because the frame measures the time that has gone by when it
        // runs.
        host.advance(ms);
        test::frame();
    }
    void passes(int count, double ms) {
        for (int i = 0; i < count; ++i)
            pass(ms);
    }
    // Returned stopped, since the third argument of createTimer is false. A test can thus clear
    // the trace or set duringRunning before anything is called.
    rt::Ref<GTimer> timer(std::uint32_t delay, std::uint32_t repeat = 0) {
        rt::Ref<GTimer> t = timers().createTimer(delay, repeat, false, probe->all());
        probe->listenTo(*t);
        return t;
    }

    test::ClockHost host;
    rt::Ref<Probe> probe;
    std::vector<std::string> logged;
    std::size_t before_ = 0;

private:
    rt::LogSink previousSink_;
};

TEST_F(GTimerTest, TheTimeBeyondTheDelayIsDroppedAtEachTick) {
    rt::Ref<GTimer> t = timer(100);
    t->start();
    // The time gathered runs 41, 82, 123: a tick at the third pass, and the 23 ms over are lost.
    // The next tick needs three passes again. If the 23 were carried over, the fifth pass would
    // reach 105 and the fifth value would be 2.
    const int expected[] = {0, 0, 1, 1, 1, 2};
    for (int count : expected) {
        pass(41);
        EXPECT_EQ(t->currentCount(), count);
    }
}

TEST_F(GTimerTest, ALongPassTicksOnceAndAZeroDelayTicksEveryFrame) {
    rt::Ref<GTimer> slow = timer(100), quick = timer(0);
    slow->start();
    quick->start();
    // 500 ms hold five delays of 100 but give a single tick, as a timer ticks at most once in a
    // pass. The quick timer takes its first tick here and 49 more below.
    pass(500);
    EXPECT_EQ(slow->currentCount(), 1);
    passes(49, 1);
    // A repeat count of 0 never ends.
    EXPECT_EQ(quick->currentCount(), 50);
    EXPECT_TRUE(quick->running());
}

TEST_F(GTimerTest, TheLastTickRunsTheHandlersAndEventsInOrder) {
    rt::Ref<GTimer> t = timer(10, 3);
    t->start();
    // Drops the two start entries, so the list below begins with the first tick.
    probe->trace.clear();
    // Two passes more than the three ticks need; they must add nothing to the trace.
    passes(5, 10);
    EXPECT_EQ(probe->trace, (Trace{"onRunning", "timerRunning", "onRunning", "timerRunning", "onRunning",
                                   "timerRunning", "onStop", "timerStop", "onEnd", "timerEnd"}));
    EXPECT_FALSE(t->running());
    EXPECT_FALSE(timers().hasTimer(*t));
    // Started again without a reset, it ticks once more and ends again.
    t->start();
    // The count goes on from 3 to 4, which is already past the repeat count of 3, so this one tick
    // also ends the timer.
    pass(10);
    EXPECT_EQ(t->currentCount(), 4);
    EXPECT_EQ(probe->count("onEnd"), 2u);
}

TEST_F(GTimerTest, StopAndStartKeepTheCountAndTheGatheredTime) {
    rt::Ref<GTimer> t = timer(100);
    t->start();
    passes(3, 41); // ticks at 123 ms and drops the 23 beyond
    // Leaves 41 ms gathered towards the second tick. The 1000 ms spent stopped add nothing, and
    // after the restart 41 + 58 = 99 is one short of the delay.
    pass(41);
    t->stop();
    pass(1000);
    t->start();
    EXPECT_EQ(t->currentCount(), 1);
    pass(58);
    EXPECT_EQ(t->currentCount(), 1);
    pass(1);
    EXPECT_EQ(t->currentCount(), 2);
}

TEST_F(GTimerTest, AResetClearsBothAndCallsStopStartAndResetInOrder) {
    rt::Ref<GTimer> t = timer(100);
    t->start();
    // One tick at 123 ms, then 41 ms gathered: both a count and a remainder for the reset to
    // clear.
    passes(4, 41);
    probe->trace.clear();
    t->reset();
    EXPECT_EQ(probe->trace, (Trace{"onStop", "timerStop", "onStart", "timerStart", "onReset", "timerReset"}));
    EXPECT_EQ(t->currentCount(), 0);
    EXPECT_TRUE(t->running());
    // With the old 41 ms kept, this pass would reach 140 and tick.
    pass(99);
    EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(GTimerTest, HandlersReceiveTheArgumentsOfTheirRecord) {
    TimerListeners record = probe->all();
    record.varsRunning = argumentsOf("tick", 2);
    record.varsEnd = argumentsOf(7);
    // The third argument starts the timer inside createTimer, so onStart is already in the trace.
    // No event listeners are attached here, which is why only handler calls appear.
    rt::Ref<GTimer> t = timers().createTimer(10, 1, true, record);
    EXPECT_TRUE(t->running());
    pass(10);
    EXPECT_EQ(probe->trace, (Trace{"onStart", "onRunning tick", "onStop", "onEnd 7"}));
}

TEST_F(GTimerTest, ASecondTimeOutOfTheSameHandlerIsRefusedAndTheFirstKeepsItsTimeAndArguments) {
    Handler later = handler(probe.get(), &Probe::ended);
    timers().addTimeout(later, 1000, "first");
    pass(500);
    // The handler is the key of a pending time-out. This call changes nothing but the log: the
    // first one still fires at 500 + 499 + 1 = 1000 ms and hands over "first".
    timers().addTimeout(later, 1000, "second");
    EXPECT_EQ(logged,
              (std::vector<std::string>{"GTimerManager.addTimeout，closure未被添加，因为方法已经存在！"}));
    pass(499);
    EXPECT_TRUE(probe->trace.empty());
    pass(1);
    EXPECT_EQ(probe->trace, (Trace{"onEnd first"}));
    EXPECT_FALSE(timers().hasTimeout(later));
    pass(2000);
    EXPECT_EQ(probe->trace.size(), 1u);

    // Once fired, the handler is free to be added again. The fraction of the delay does not count:
    // 10.9 is due after a pass of 10 ms.
    timers().addTimeout(later, 10.9, "again");
    pass(10);
    EXPECT_EQ(probe->trace.back(), "onEnd again");
}

TEST_F(GTimerTest, ARemovedTimeOutIsNeverCalled) {
    Handler a = handler(probe.get(), &Probe::ended), b = handler(probe.get(), &Probe::stopped);
    timers().addTimeout(a, 100);
    timers().addTimeout(b, 100);
    timers().removeTimeout(a);
    // Removing a handler that is no longer pending does nothing.
    timers().removeTimeout(a);
    EXPECT_FALSE(timers().hasTimeout(a));
    pass(200);
    EXPECT_EQ(probe->trace, (Trace{"onStop"}));
    timers().addTimeout(a, 100);
    timers().addTimeout(b, 100);
    timers().removeAllTimeout();
    pass(200);
    EXPECT_EQ(probe->trace, (Trace{"onStop"}));
}

TEST_F(GTimerTest, StoppedTimeOutsStayPendingUntilRemoved) {
    Handler later = handler(probe.get(), &Probe::ended);
    rt::Ref<GTimer> t = timer(100);
    t->start();
    timers().addTimeout(later, 100);
    // Stops time-outs along with ordinary timers, but leaves the time-outs registered. They no
    // longer fire, yet they still block their handler: the next addTimeout is refused with a log
    // line until removeTimeout clears the entry.
    timers().stopAll();
    EXPECT_FALSE(t->running());
    EXPECT_EQ(probe->count("onStop"), 1u);
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
    pass(500);
    EXPECT_TRUE(timers().hasTimeout(later));
    timers().addTimeout(later, 100);
    EXPECT_EQ(logged.size(), 1u);
    timers().removeTimeout(later);
    timers().addTimeout(later, 100);
    pass(100);
    EXPECT_EQ(probe->count("onEnd"), 1u);
}

TEST_F(GTimerTest, PausedTimeIsNotCounted) {
    rt::Ref<GTimer> t = timer(1000);
    t->start();
    pass(400);
    timers().setPaused(true);
    // 10 seconds go by without being added to the 400 ms gathered before the pause. Afterwards 400
    // + 599 = 999 gives no tick, and 1 ms more does.
    passes(100, 100);
    EXPECT_EQ(t->currentCount(), 0);
    // Timers may start while paused; they run when the pause ends.
    rt::Ref<GTimer> late = timer(0);
    late->start();
    pass(100);
    EXPECT_EQ(late->currentCount(), 0);
    timers().setPaused(false);
    pass(599);
    EXPECT_EQ(t->currentCount(), 0);
    pass(1);
    EXPECT_EQ(t->currentCount(), 1);
}

TEST_F(GTimerTest, TheDriverRunsOnlyWhileTimersRun) {
    rt::Ref<GTimer> a = timer(100), b = timer(100);
    a->start();
    b->start();
    EXPECT_TRUE(EnterFrame::Instance().subscribed());
    a->stop();
    EXPECT_TRUE(EnterFrame::Instance().subscribed());
    b->stop();
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
    // The first pass after attaching measures from the moment of attaching.
    pass(5000);
    // If the 5000 ms without a driver were handed to this timer, the pass of 99 ms would tick.
    a->start();
    pass(99);
    EXPECT_EQ(a->currentCount(), 0);
    pass(1);
    EXPECT_EQ(a->currentCount(), 1);
}

TEST_F(GTimerTest, ATimerStartedDuringAPassWaitsForTheNextWithTheWholeInterval) {
    rt::Ref<GTimer> first = timer(10), second = timer(0), third = timer(50);
    // A zero delay would tick in whatever pass reaches it, so a count of 0 after this pass shows
    // that the second timer was left out of it.
    probe->duringRunning = [&] { second->start(); };
    first->start();
    pass(10);
    EXPECT_TRUE(second->running());
    EXPECT_EQ(second->currentCount(), 0);
    probe->duringRunning = nullptr;
    pass(10);
    EXPECT_EQ(second->currentCount(), 1);
    // Started between passes, it is handed everything since the previous pass.
    host.advance(30);
    third->start();
    // 30 ms before the start and 20 after it make the 50 the timer needs. The driver was already
    // running for the other two, so the interval is measured from the last pass and not from this
    // start.
    pass(20);
    EXPECT_EQ(third->currentCount(), 1);
}

TEST_F(GTimerTest, AnErrorInAHandlerLeavesThePassAtThatTimer) {
    rt::Ref<GTimer> first = timer(10), second = timer(10);
    first->start();
    second->start();
    probe->duringRunning = [] { throw std::runtime_error("broken"); };
    // The error count is a running total, so the test compares with the value before the pass.
    std::size_t errors = rt::reportedErrorCount();
    pass(10);
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1);
    // The count goes up before the handler is called, so the tick that threw still counts. The
    // second timer comes later in the same pass and is not reached.
    EXPECT_EQ(first->currentCount(), 1);
    EXPECT_EQ(second->currentCount(), 0);
    probe->duringRunning = nullptr;
    pass(10);
    EXPECT_EQ(second->currentCount(), 1);
}

TEST_F(GTimerTest, DisposeAllStopsEveryTimerAndLeavesAFreshManager) {
    rt::Ref<GTimer> a = timer(100), b = timer(100);
    a->start();
    b->start();
    timers().addTimeout(handler(probe.get(), &Probe::ended), 100);
    // Kept only to compare addresses; it is not used to reach the old manager after disposeAll().
    GTimerManager* old = &timers();
    probe->trace.clear();
    timers().disposeAll();
    // The pending time-out is dropped without calling its handler, so only the two timers leave
    // entries.
    EXPECT_EQ(probe->trace, (Trace{"onStop", "timerStop", "onStop", "timerStop"}));
    EXPECT_NE(&timers(), old);
    EXPECT_FALSE(timers().hasTimer(*a));
    EXPECT_FALSE(timers().hasTimeout(handler(probe.get(), &Probe::ended)));
    EXPECT_FALSE(timers().paused());
    // A disposed timer may start again but calls nothing; its events still go out.
    a->start();
    pass(100);
    EXPECT_EQ(a->currentCount(), 1);
    EXPECT_EQ(probe->trace,
              (Trace{"onStop", "timerStop", "onStop", "timerStop", "timerStart", "timerRunning"}));
}

TEST_F(GTimerTest, ARunningTimerKeepsTheObjectOfItsHandlersAlive) {
    // A plain pointer holds nothing. Once the reference in the block is gone, the handlers in the
    // two pending timers are what keeps the object through collect().
    Probe* waiting = nullptr;
    {
        rt::Ref<Probe> alone = rt::make<Probe>();
        waiting = alone.get();
        timers().createTimer(10, 1, true, {.onEnd = handler(waiting, &Probe::ended)});
        timers().addTimeout(handler(waiting, &Probe::stopped), 20);
    }
    rt::Object::collect();
    passes(2, 10);
    EXPECT_EQ(waiting->trace, (Trace{"onEnd", "onStop"}));
    // Both timers have ended, so nothing holds the object any more; the fixture sees it freed.
}

} // namespace
} // namespace orvane
