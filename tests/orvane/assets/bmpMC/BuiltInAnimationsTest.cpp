/*
 * Plays the built-in animation documents on a stage and pins their frame counts, their delays and
 * the points where they stop or loop. The timing tests put a stopped clip on the stage, start it
 * with gotoAndPlay and then advance it tick by tick. Their numbers come from the scripts and
 * delays inside the documents, so editing a document can change the expected ticks here.
 */
#include <gtest/gtest.h>

#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/Error.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace orvane {
namespace {

/// The built-in documents over a package of one-pixel pictures under all their keys.
class BuiltInAnimationsTest : public test::AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        rt::PackageWriter writer;
        // The key is dereferenced without a check, so each built-in frame record has to carry one.
        for (const std::string& name : BuiltInAnimations::names())
            for (const BmpFrameRecord& record : BuiltInAnimations::document(name).arFrames)
                writer.addBitmap(*record.key, rt::BitmapData(1, 1, true, 0xFF336699u));
        rt::PackageDomain::add(rt::Package::read(writer.write(), BuiltInAnimations::PACKAGE_URL));
    }
    // Stopping the clip before it joins the stage lets the test choose the tick from which playing
    // is counted.
    rt::Ref<BmpMC> stoppedOnStage(const char* name) {
        rt::Ref<BmpMC> clip = player().createMCBy(BuiltInAnimations::document(name));
        clip->stop();
        stage().addChild(clip);
        return clip;
    }
    /// The tick, counted from 1, on which the clip stands on the frame; 0 when it never does.
    int tickOnto(BmpMC& clip, int frame, int within) {
        // The tick runs before the check, so a frame the clip already stands on counts only if it
        // is still there one tick later. That leaves 0 free to mean not reached.
        for (int tick = 1; tick <= within; ++tick) {
            frames(1);
            if (clip.currentFrame() == frame)
                return tick;
        }
        return 0;
    }
};

TEST_F(BuiltInAnimationsTest, AllFiveAreBuiltInWithTheirFramesAndDelays) {
    struct Expected {
        const char* name;
        std::size_t frames;
        int slow;
    };
    for (const Expected& e : std::vector<Expected>{{BuiltInAnimations::BS_READY_GO_UI, 9, 1},
                                                   {BuiltInAnimations::BS_GO_GO_GO_UI, 4, 2},
                                                   {BuiltInAnimations::BS_SKIP_HINT, 5, 2},
                                                   {BuiltInAnimations::BS_WUDI_WAVE_NEXT, 10, 2},
                                                   {BuiltInAnimations::BS_ROOKIE_FLY_ITEM, 3, 2}}) {
        SCOPED_TRACE(e.name);
        const BmpDocument& document = BuiltInAnimations::document(e.name);
        EXPECT_EQ(document.arFrames.size(), e.frames);
        EXPECT_EQ(document.slow, e.slow);
        rt::Ref<BmpMC> clip = player().createMCBy(document);
        EXPECT_EQ(clip->totalFrames(), static_cast<int>(e.frames));
        clip->dispose(true);
    }
    // A newly added document fails here, while the table above would still pass without a row for
    // it.
    EXPECT_EQ(BuiltInAnimations::names().size(), 5u);
    EXPECT_THROW(BuiltInAnimations::document("BSNothing"), ArgumentError);
}

TEST_F(BuiltInAnimationsTest, TheBattleStartsOnTheTwentySecondTickOfTheReadyBanner) {
    rt::Ref<BmpMC> banner = stoppedOnStage(BuiltInAnimations::BS_READY_GO_UI);
    auto started = rt::make<test::Recorder>();
    banner->gotoAndPlay(1);
    // The action sits on the last frame, so the 22 ticks include the holds of all frames before
    // it, and a changed delay in the document moves the number.
    banner->addFrameAction(started->A(), banner->totalFrames(), {}, true);
    int tick = 0;
    // The bound ends the loop if the action does not fire; tick would then be 40 and both
    // expectations would fail.
    while (started->calls.empty() && tick < 40) {
        frames(1);
        ++tick;
    }
    EXPECT_EQ(tick, 22);
    EXPECT_EQ(started->calls.size(), 1u);
}

TEST_F(BuiltInAnimationsTest, TheCaveBannerStopsAtTheEndOfEachHalf) {
    rt::Ref<BmpMC> banner = stoppedOnStage(BuiltInAnimations::BS_WUDI_WAVE_NEXT);
    banner->gotoAndPlay(1);
    EXPECT_EQ(tickOnto(*banner, 5, 30), 13); // frames 1 to 4 for 3 ticks each
    // Ten ticks are more than three holds of 3 ticks, so a clip that was still running would have
    // left frame 5.
    frames(10);
    EXPECT_EQ(banner->currentFrame(), 5);
    EXPECT_FALSE(banner->isPlay());

    // The label stands on frame 6 and the jump takes effect before any tick. The ten ticks spent
    // stopped did not use up the old hold: 2 ticks of it remain, then frames 6 to 9 take 12 and
    // the next tick brings frame 10, 15 in all.
    banner->gotoAndPlay("else_start_2");
    EXPECT_EQ(banner->currentFrame(), 6);
    // The hold that the step onto frame 5 began runs out first.
    EXPECT_EQ(tickOnto(*banner, 10, 30), 2 + 13);
    frames(10);
    EXPECT_EQ(banner->currentFrame(), 10);
    EXPECT_FALSE(banner->isPlay());
}

TEST_F(BuiltInAnimationsTest, ThePromptTheHintAndTheFlyItemLoop) {
    for (const char* name : {BuiltInAnimations::BS_GO_GO_GO_UI, BuiltInAnimations::BS_SKIP_HINT,
                             BuiltInAnimations::BS_ROOKIE_FLY_ITEM}) {
        SCOPED_TRACE(name);
        rt::Ref<BmpMC> clip = stoppedOnStage(name);
        clip->gotoAndPlay(1);
        // Frame 1 shows at the first tick, and every frame for 3.
        frames(clip->totalFrames() * 3 + 1);
        // With four frames this is tick 13: frame 4 shows on ticks 10 to 12 and frame 1 returns on
        // the next. Standing on frame 1 does not yet prove that the clip runs on, so three more
        // ticks must bring frame 2.
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_TRUE(clip->isPlay());
        frames(3);
        EXPECT_EQ(clip->currentFrame(), 2);
        clip->dispose(true);
    }
}

} // namespace
} // namespace orvane
