/*
 * Drives single clips frame by frame on the headless host and checks what they show, which frame
 * they report and which scripts, sounds and actions run. Most tests put the clip on the stage, run
 * host frames and read the picture back after each one. The reported frame and the shown picture
 * are checked apart, because a jump changes the first at once while the second may wait for a due
 * tick. A delay of n holds a frame for n + 1 ticks, which is how the expected rows of frame
 * numbers are worked out.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace orvane {
namespace {

using test::FramePlan;
using test::Recorder;
using Frames = std::vector<int>;

class BmpMCTest : public test::AnimFixture {
protected:
    // Hands the clip back, so that a test can build it, stage it and keep it in one expression.
    rt::Ref<BmpMC> onStage(rt::Ref<BmpMC> clip) {
        stage().addChild(clip);
        return clip;
    }
};

TEST_F(BmpMCTest, ANewClipShowsFrameTwoAtItsFirstDueTickHoldsEachFrameDelayPlusOneAndWraps) {
    auto clip = onStage(clipOf(plain(3), 2));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(shown(*clip), 0);
    // A delay of 2 keeps each picture for 3 ticks, so nine ticks cover frames 2 and 3 and, after
    // the wrap, frame 1, whose offset is 0.
    EXPECT_EQ(shownEachTick(*clip, 9), (Frames{2, 2, 2, 3, 3, 3, 1, 1, 1}));
    EXPECT_EQ(clip->holder().x(), 0);
}

TEST_F(BmpMCTest, AFramePickerPlaysOnceAndStopsOnFrameOneWhoseScriptDidNotRunAtCreation) {
    std::vector<FramePlan> plan = plain(3);
    // The stop takes effect when the clip wraps round to frame 1: three ticks show 2, 3 and 1, and
    // the fourth stays on 1.
    plan[0].script = "stop";
    auto clip = onStage(clipOf(plan));
    EXPECT_TRUE(clip->isPlay());
    EXPECT_EQ(shownEachTick(*clip, 4), (Frames{2, 3, 1, 1}));
    EXPECT_FALSE(clip->isPlay());
}

TEST_F(BmpMCTest, GotoAndPlayOverridesTheTargetsStopAndGotoAndStopEndsStoppedWhereTheTargetJumped) {
    std::vector<FramePlan> plan = plain(5);
    plan[2].script = "stop";
    plan[3].script = "gotoAndPlay";
    plan[3].argument = "end";
    plan[4].label = "end";
    auto clip = onStage(clipOf(plan, 0, false));

    clip->gotoAndPlay(3);
    EXPECT_TRUE(clip->isPlay());
    // The second tick shows frame 4 and runs its script, which sends the clip on to frame 5. That
    // picture waits for the next due tick, so 4 is still what is seen.
    EXPECT_EQ(shownEachTick(*clip, 2), (Frames{3, 4}));

    // The target's script asks for play, yet the clip ends stopped. It rests on frame 5, not 4,
    // and draws it without waiting for a tick.
    clip->gotoAndStop(4);
    EXPECT_FALSE(clip->isPlay());
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(shown(*clip), 5);
}

TEST_F(BmpMCTest, AGotoBetweenTicksWaitsForTheRunningCountdownAndIsHeldItsFullTime) {
    std::vector<FramePlan> plan = plain(6);
    plan[4].label = "five";
    auto clip = onStage(clipOf(plan, 2));
    frames(1); // the due tick shows frame 2 and starts a countdown of 2
    // The label follows the jump at once, the picture does not.
    clip->gotoAndPlay("five");
    EXPECT_EQ(clip->currentFrameLabel(), "five");
    EXPECT_EQ(shown(*clip), 2);
    // Two ticks use up the countdown left by frame 2, then frame 5 gets its own three.
    EXPECT_EQ(shownEachTick(*clip, 6), (Frames{2, 2, 5, 5, 5, 6}));
}

TEST_F(BmpMCTest, GotoAndStopThenPlayHoldsTheFrameOneMoreTimeBeforeStepping) {
    auto clip = onStage(clipOf(plain(4)));
    clip->gotoAndStop(3);
    EXPECT_EQ(shown(*clip), 3);
    // Frame 3 was drawn outside a tick. The first tick after play() shows it again and the step to
    // 4 comes with the second.
    clip->play();
    EXPECT_EQ(shownEachTick(*clip, 2), (Frames{3, 4}));
}

TEST_F(BmpMCTest, OffTheStageGotoAndStopShowsNothingUntilForceRender) {
    auto clip = clipOf(plain(4));
    // The target is kept but not drawn while the clip has no stage, and adding the clip later does
    // not catch up. Drawing frame 4 also sets its offset, 3 and -3.
    clip->gotoAndStop(4);
    stage().addChild(clip);
    frames(2);
    EXPECT_EQ(shown(*clip), 0);
    clip->forceRender();
    EXPECT_EQ(shown(*clip), 4);
    EXPECT_EQ(clip->holder().x(), 3);
    EXPECT_EQ(clip->holder().y(), -3);
}

TEST_F(BmpMCTest, BadTargetsRaiseTheirErrorsAndChangeNothing) {
    auto clip = clipOf(plain(3));
    struct Case {
        rt::Value target;
        std::string message;
    };
    // Three frames make 1 to 3 the valid range, so 0 and 4 lie just outside it; a fraction and a
    // null fail on their type instead.
    for (const Case& c :
         {Case{0, "帧索引超出范围！"}, Case{4, "帧索引超出范围！"},
          Case{"nope", "提供的帧标签 nope 不存在！"}, Case{1.5, "target参数类型不正确，只能是int或者String"},
          Case{rt::Value(nullptr), "target参数类型不正确，只能是int或者String"}}) {
        try {
            clip->gotoAndPlay(c.target);
            ADD_FAILURE() << c.message;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(clip->currentFrame(), 1);
    }
    // A floating-point number without a fraction is accepted as a frame number.
    EXPECT_NO_THROW(clip->gotoAndStop(3.0));
}

TEST_F(BmpMCTest, ALabelNamesItsFirstFrameWhileLaterFramesStillCarryIt) {
    std::vector<FramePlan> plan = plain(5);
    plan[0].label = "loop";
    plan[3].label = "loop";
    auto clip = clipOf(plan);
    EXPECT_EQ(clip->getFrameLabelIndex("loop"), 1);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentFrameLabel(), "loop");
    clip->gotoAndStop("loop");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->hasFrameLabel("none"));
    // Frame 2 has no label of its own and does not inherit the one from frame 1.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
}

TEST_F(BmpMCTest, ResetSlowOnAStepChangesTheHoldFromTheNextFrameAndOnAJumpFromTheTarget) {
    std::vector<FramePlan> plan = plain(8);
    plan[4].script = "resetSlow";
    plan[4].argument = 6;
    plan[5].script = "resetSlow";
    // The argument may be text as well as a number. -1 brings back the delay the clip was built
    // with, here 1.
    plan[5].argument = "-1";
    auto clip = onStage(clipOf(plan, 1, false));
    clip->gotoAndStop(4);
    clip->play();
    // frame 4 shown again for 2 ticks, then 5 (2), 6 (7), 7 (2)
    EXPECT_EQ(shownEachTick(*clip, 13), (Frames{4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 7, 7}));

    clip->gotoAndStop(1);
    frames(3); // stopped: nothing moves
    clip->gotoAndPlay(5);
    // On a jump the target's script runs before the frame's hold begins, so frame 5 itself gets 6
    // + 1 ticks. Frame 6 is reached by a step and begins its hold with 6 before its script brings
    // back 1, so it gets 7 ticks too.
    EXPECT_EQ(shownEachTick(*clip, 14), (Frames{5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6}));
}

TEST_F(BmpMCTest, FrameActionsRunInBindOrderAndOneShotsRunOnce) {
    auto rec = rt::make<Recorder>();
    auto clip = onStage(clipOf(plain(2)));
    EXPECT_TRUE(clip->addFrameAction(rec->A(), 2));
    EXPECT_TRUE(clip->addFrameAction(rec->C(), 2, Arguments{7}, true));
    // The same handler cannot be bound twice to one frame. Unlike a goto, a frame out of range or
    // an unknown label gives false here and does not throw.
    EXPECT_FALSE(clip->addFrameAction(rec->A(), 2));
    EXPECT_FALSE(clip->addFrameAction(rec->B(), 0));
    EXPECT_FALSE(clip->addFrameAction(rec->B(), 3));
    EXPECT_FALSE(clip->addFrameAction(rec->B(), "missing"));
    // Four ticks show 2, 1, 2, 1, so frame 2 is met twice; by the second time the one-shot is
    // gone.
    frames(4);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a", "c7", "a"}));
    EXPECT_FALSE(clip->existActionOnFrame(rec->C(), 2));
}

TEST_F(BmpMCTest, RemovingAWaitingActionOfTheCurrentFrameKeepsItFromRunning) {
    auto rec = rt::make<Recorder>();
    auto clip = onStage(clipOf(plain(2)));
    clip->addFrameAction(rec->A(), 2);
    clip->addFrameAction(rec->B(), 2);
    // B is already due in the same pass when A removes it, so the pass has to notice changes made
    // while it runs.
    rec->then = [&] { clip->removeFrameAction(rec->B(), 2); };
    frames(1);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a"}));
}

TEST_F(BmpMCTest, AJumpToAFrameWithActionsEndsThePassAndOneWithoutLetsItGoOn) {
    auto rec = rt::make<Recorder>();
    auto clip = onStage(clipOf(plain(4), 0, false));
    clip->addFrameAction(rec->A(), 2);
    clip->addFrameAction(rec->B(), 2);
    clip->addFrameAction(rec->C(), 4);
    // A sends the clip from frame 2 to frame 4, and C, bound there, runs in place of B.
    rec->then = [&] { clip->gotoAndPlay(4); };
    clip->gotoAndPlay(2);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a", "c"}));

    rec->calls.clear();
    // With nothing bound to frame 4 the jump starts no pass of its own, so B still runs although
    // the clip already stands on frame 4.
    clip->removeFrameAction(rec->C(), 4);
    clip->gotoAndPlay(2);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(BmpMCTest, AnActionThatDisposesItsClipLetsTheRestOfThePassRun) {
    auto rec = rt::make<Recorder>();
    auto clip = onStage(clipOf(plain(3)));
    clip->addFrameAction(rec->A(), 2);
    clip->addFrameAction(rec->B(), 2, {}, true);
    // The clip ends between A and B, so the pass must not depend on bindings that dispose() may
    // drop. Afterwards the frame count can still be read and a goto does not throw.
    rec->then = [&] { clip->dispose(); };
    frames(2);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(clip->isDisposed());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_NO_THROW(clip->gotoAndPlay(1));
    EXPECT_EQ(player().countsLiving(clip->gcId()), 0);
}

TEST_F(BmpMCTest, AThrowingActionEndsThePassButLeavesTheClipShowingWhereItStands) {
    auto rec = rt::make<Recorder>();
    auto clip = onStage(clipOf(plain(4), 0, false));
    clip->addFrameAction(rec->A(), 3);
    clip->addFrameAction(rec->B(), 3);
    rec->then = [] { throw std::runtime_error("boom"); };
    // The error reaches the caller and B is dropped, but the move to frame 3 stands.
    EXPECT_THROW(clip->gotoAndStop(3), std::runtime_error);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(clip->currentFrame(), 3);

    rec->then = nullptr;
    rec->calls.clear();
    clip->gotoAndPlay(1); // frame 1 has no actions: nothing of frame 3's pass is left to run
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_EQ(shownEachTick(*clip, 2), (Frames{1, 2}));
}

TEST_F(BmpMCTest, FrameScriptsThatJumpIntoEachOtherForEverEndWithAnError) {
    std::vector<FramePlan> plan = plain(3);
    plan[1].label = "a";
    plan[1].script = "gotoAndPlay";
    plan[1].argument = "b";
    plan[2].label = "b";
    plan[2].script = "gotoAndPlay";
    plan[2].argument = "a";
    auto clip = onStage(clipOf(plan));
    // Frame 2 jumps to 3 and 3 back to 2 with no tick between them, so without a limit this call
    // would not return.
    EXPECT_THROW(clip->gotoAndPlay("a"), Error);
    std::size_t before = rt::reportedErrorCount();
    frames(3); // the tick steps into the cycle too; it is reported and the loop goes on
    EXPECT_GT(rt::reportedErrorCount(), before);
    EXPECT_FALSE(clip->isDisposed());
}

TEST_F(BmpMCTest, SoundTagsPlayBeforeActionsAndFollowIgnoreSoundAndIgnoreScripts) {
    std::vector<std::string> heard;
    auto hook = BmpPlayer::SoundHook::fn([&](BmpMC&, const std::string& tag) { heard.push_back(tag); });
    player().setSoundScopeMethod(hook);
    std::vector<FramePlan> plan = plain(3);
    plan[0].sound = "Start.mp3";
    plan[2].sound = "Last.mp3";
    auto clip = onStage(clipOf(plan));
    // The sound of frame 1 is heard before any tick has run, but making a copy does not repeat it.
    EXPECT_EQ(heard, (std::vector<std::string>{"Start.mp3"}));
    auto copy = clip->copy();
    EXPECT_EQ(heard.size(), 1u);

    auto rec = rt::make<Recorder>();
    rec->then = [&] { heard.push_back("action"); };
    clip->addFrameAction(rec->A(), 3);
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Start.mp3", "Last.mp3", "action"}));

    heard.clear();
    clip->ignoreScripts = true;
    // With scripts ignored the sound still plays and the action does not run. With sound ignored
    // as well, the second visit adds nothing, which leaves one entry.
    clip->gotoAndStop(3);
    clip->ignoreSound = true;
    clip->gotoAndStop(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Last.mp3"}));
}

TEST_F(BmpMCTest, ACopySharesFramesAndLabelsCarriesOnlyControlScriptsAndTakesTheCurrentDelay) {
    std::vector<FramePlan> plan = plain(3);
    plan[1].label = "two";
    plan[2].script = "stop";
    auto clip = clipOf(plan, 2);
    auto rec = rt::make<Recorder>();
    clip->addFrameAction(rec->A(), 3);
    clip->ignoreScripts = true;
    clip->resetSlow(5);
    clip->gotoAndStop(2);

    auto copy = clip->copy();
    EXPECT_EQ(copy->gcId(), clip->gcId());
    EXPECT_EQ(copy->currentFrame(), 1);
    EXPECT_TRUE(copy->isPlay());
    EXPECT_EQ(copy->slow(), 5);
    EXPECT_EQ(copy->frames()[1].get(), clip->frames()[1].get());
    // The flag and the bound actions stay with the clip they were set on.
    EXPECT_FALSE(copy->ignoreScripts);
    EXPECT_FALSE(copy->existActionOnFrame(rec->A(), 3));
    copy->gotoAndPlay(3);
    EXPECT_EQ(copy->getFrameLabelIndex("two"), 2);
    // The source was built with 2 and reset to 5 before it was copied. The copy takes 5 as its own
    // starting delay, so -1 leads back to 5, not 2.
    copy->resetSlow(-1);
    EXPECT_EQ(copy->slow(), 5);

    auto dup = clip->duplicate(false);
    // A duplicate gets its own key and equal but separate pictures, while a clone keeps the very
    // same pictures.
    EXPECT_NE(dup->gcId(), clip->gcId());
    EXPECT_NE(dup->frames()[0]->bitmapData().get(), clip->frames()[0]->bitmapData().get());
    EXPECT_TRUE(dup->frames()[0]->bitmapData()->equals(*clip->frames()[0]->bitmapData()));
    EXPECT_EQ(clip->clone()->frames()[0]->bitmapData().get(), clip->frames()[0]->bitmapData().get());
}

TEST_F(BmpMCTest, DisposeWithAllFreesEachSharedPictureOnceAndEndsEveryClipOfTheKey) {
    auto clip = clipOf(plain(2));
    auto copy = player().borrowMC(*clip);
    auto picture = clip->frames()[0]->bitmapData();
    // A width of 0 marks a freed picture. Ending one clip with false must leave the picture intact
    // for the others of its key.
    copy->dispose(false);
    EXPECT_EQ(picture->width(), 1);

    auto other = player().borrowMC(*clip);
    clip->dispose(true);
    EXPECT_TRUE(other->isDisposed());
    EXPECT_EQ(picture->width(), 0);
    EXPECT_EQ(player().countsLiving(clip->gcId()), 0);
}

TEST_F(BmpMCTest, ChildrenCannotBeAddedOrRemovedAndMouseEnabledStaysOffOnceSwitchedOff) {
    auto clip = clipOf(plain(1));
    EXPECT_THROW(clip->addChild(rt::make<rt::Sprite>()), Error);
    EXPECT_THROW(clip->removeChildAt(0), Error);
    EXPECT_EQ(clip->numChildren(), 1);
    clip->setMouseEnabled(false);
    clip->setMouseEnabled(true);
    // The clip's own getter answers true again, while the value held by its base class stays
    // false.
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_FALSE(clip->InteractiveObject::mouseEnabled());
}

TEST_F(BmpMCTest, EdgesOfTypeOneLeadToTheFrameTheyNameAndALoopEndsInNone) {
    auto clip = clipOf(plain(4));
    auto edges = [](int type, int value) {
        rt::Value e = rt::Value::object();
        e.set("type", type);
        e.set("value", value);
        return e;
    };
    // The value of a type 1 edge counts from 0: 3 on the first frame leads to frames()[3], whose
    // type 2 edge is the answer, 9.
    clip->frames()[0]->edges = edges(1, 3);
    clip->frames()[3]->edges = edges(2, 9);
    EXPECT_EQ(clip->getEdges()["value"].toInt(), 9);
    clip->frames()[3]->edges = rt::Value();
    EXPECT_TRUE(clip->getEdges().isUndefined());
    // Index 0 leads to 3 and 3 back to 0, so the search has to notice the circle to come to an
    // end.
    clip->frames()[3]->edges = edges(1, 0);
    EXPECT_TRUE(clip->getEdges().isUndefined());
}

} // namespace
} // namespace orvane
