/*
 * Checks the order in which EnterFrame calls its handlers on a frame, and what happens when
 * handlers are added, removed, paused or broken in the middle of a pass. Worker methods write
 * letters to a trace, so one string shows who ran, in what order and over how many frames. The
 * hooks onA and onB run inside a handler and change the loop from there. The loop is a shared
 * instance that keeps its handlers' objects alive, so the teardown empties it and then checks that
 * no object is left over.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "tests/orvane/support/Frames.h"

namespace orvane {
namespace {

using test::frame;
using test::frames;

// Each method writes its letter, and its first argument when it has one, then does what the
// test asked of it.
struct Worker : rt::Object {
    std::string trace;
    std::function<void()> onA, onB;

    void a(const Arguments& args) { note("A", args, onA); }
    void b(const Arguments& args) { note("B", args, onB); }
    void c(const Arguments& args) { note("C", args, nullptr); }
    void d(const Arguments& args) { note("D", args, nullptr); }
    // Makes a new Handler at each call, yet remove(w->ha()) finds the earlier one: handlers are
    // matched by object and method.
    Handler ha() { return handler(this, &Worker::a); }
    Handler hb() { return handler(this, &Worker::b); }
    Handler hc() { return handler(this, &Worker::c); }
    Handler hd() { return handler(this, &Worker::d); }

private:
    void note(const char* letter, const Arguments& args, const std::function<void()>& then) {
        // Written before the hook runs, so a handler that throws still leaves its letter.
        trace += letter;
        if (!args.empty())
            trace += args[0].toString();
        if (then)
            then();
    }
};

class EnterFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = rt::Object::liveCount();
        w = rt::make<Worker>();
    }
    void TearDown() override {
        // Must come before the count: waiting handlers hold their objects, and collect could not
        // free them.
        EnterFrame::Instance().removeAll();
        w = nullptr;
        rt::Object::collect();
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    EnterFrame& loop() { return EnterFrame::Instance(); }
    rt::Ref<Worker> w;
    std::size_t before_ = 0;
};

TEST_F(EnterFrameTest, HandlersRunEveryFrameInTheOrderOfRegistration) {
    loop().add(w->ha());
    loop().add(w->hb());
    loop().add(w->hc());
    frames(2);
    EXPECT_EQ(w->trace, "ABCABC");
}

TEST_F(EnterFrameTest, AHandlerRemovedBeforeItsTurnMissesThatFrame) {
    loop().add(w->ha());
    loop().add(w->hb());
    loop().add(w->hc());
    // A runs first and takes out C, which is registered but has not had its turn.
    w->onA = [&] { loop().remove(w->hc()); };
    frame();
    EXPECT_EQ(w->trace, "AB");
}

TEST_F(EnterFrameTest, AHandlerAddedDuringAPassRunsFromTheNextFrame) {
    loop().add(w->ha());
    loop().add(w->hb());
    w->onA = [&] { loop().add(w->hd()); };
    frame();
    EXPECT_EQ(w->trace, "AB");
    // Cleared so that the second frame does not register D again.
    w->onA = nullptr;
    frame();
    EXPECT_EQ(w->trace, "ABABD");
}

TEST_F(EnterFrameTest, AHandlerRemovedAndAddedAgainInAPassWaitsAndMovesToTheEnd) {
    loop().add(w->ha());
    loop().add(w->hb());
    loop().add(w->hc());
    // B loses its turn in this pass although it is registered again at once. It comes back as a
    // new entry behind C, so the next frame gives "ACB".
    w->onA = [&] {
        loop().remove(w->hb());
        loop().add(w->hb());
    };
    frame();
    EXPECT_EQ(w->trace, "AC");
    w->onA = nullptr;
    frame();
    EXPECT_EQ(w->trace, "ACACB");
}

TEST_F(EnterFrameTest, AHandlerThatRemovesItselfLetsThePassGoOn) {
    loop().add(w->ha());
    loop().add(w->hb());
    // B moves up when A leaves the list and must not be skipped: the first frame gives "AB", the
    // second "B".
    w->onA = [&] { loop().remove(w->ha()); };
    frames(2);
    EXPECT_EQ(w->trace, "ABB");
}

TEST_F(EnterFrameTest, ASecondRegistrationIsRefusedAndTheFirstArgumentsStay) {
    EXPECT_TRUE(loop().add(w->ha(), 1));
    // The refusal also drops the new argument, so both frames write "A1".
    EXPECT_FALSE(loop().add(w->ha(), 2));
    frames(2);
    EXPECT_EQ(w->trace, "A1A1");
    // The same method of another object is another handler.
    rt::Ref<Worker> other = rt::make<Worker>();
    EXPECT_TRUE(loop().add(other->ha(), 3));
    frame();
    EXPECT_EQ(other->trace, "A3");
}

TEST_F(EnterFrameTest, APauseSkipsFramesWithoutMakingThemUp) {
    loop().add(w->ha());
    loop().add(w->hb());
    loop().setAllPaused(true);
    // Registering is still possible during a pause. The three paused frames are lost, so one frame
    // afterwards gives a single "ABC".
    loop().add(w->hc());
    frames(3);
    EXPECT_EQ(w->trace, "");
    loop().setAllPaused(false);
    frame();
    EXPECT_EQ(w->trace, "ABC");
}

TEST_F(EnterFrameTest, TheLoopListensForFramesOnlyWhileHandlersWait) {
    EXPECT_FALSE(loop().subscribed());
    loop().add(w->ha());
    EXPECT_TRUE(loop().subscribed());
    loop().remove(w->ha());
    EXPECT_FALSE(loop().subscribed());
    // Removing a handler that is already gone must not upset the subscription, which the next add
    // has to restore.
    loop().remove(w->ha());
    loop().add(w->hb());
    EXPECT_TRUE(loop().subscribed());
}

TEST_F(EnterFrameTest, RemoveAllInsideAHandlerEndsThePassAndRetiresTheLoop) {
    EnterFrame* old = &loop();
    loop().add(w->ha());
    loop().add(w->hb());
    w->onA = [&] {
        // The pause is set first to show that the instance made afterwards does not inherit it.
        loop().setAllPaused(true);
        loop().removeAll();
    };
    frame();
    EXPECT_EQ(w->trace, "A");
    EXPECT_FALSE(old->subscribed());
    EXPECT_NE(&loop(), old);
    EXPECT_FALSE(loop().hasListener(w->ha()));
    EXPECT_FALSE(loop().allPaused());
}

TEST_F(EnterFrameTest, AnErrorEndsThePassAndTheNextFrameStartsAFreshOne) {
    loop().add(w->ha());
    loop().add(w->hb());
    w->onA = [] { throw std::runtime_error("broken"); };
    std::vector<std::string> logged;
    // Catches the report of the error for checking. The sink refers to a local vector, so the
    // previous one is put back right after the frame.
    rt::LogSink previous = rt::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    std::size_t errors = rt::reportedErrorCount();
    frame();
    rt::setLogSink(previous);
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1);
    EXPECT_EQ(logged, (std::vector<std::string>{"uncaught error in enterFrame : broken"}));
    EXPECT_EQ(w->trace, "A");
    w->onA = nullptr;
    frame();
    // The throwing handler stays registered: "A" from the broken pass is followed by a full "AB".
    EXPECT_EQ(w->trace, "AAB");
}

TEST_F(EnterFrameTest, AWaitingHandlerKeepsItsObjectUntilRemovedOrDisposed) {
    Worker* raw = nullptr;
    {
        rt::Ref<Worker> alone = rt::make<Worker>();
        raw = alone.get();
        loop().add(raw->ha());
    }
    // Only the waiting handler still holds the worker, so the raw pointer stays valid through the
    // next frame.
    rt::Object::collect();
    frame();
    EXPECT_EQ(raw->trace, "A");
    // Once disposed, its handler would do nothing and only pin it; the next pass lets it go.
    raw->dispose();
    frame();
    EXPECT_FALSE(loop().subscribed());
    rt::Object::collect();
}

} // namespace
} // namespace orvane
