/*
 * Follows KUIBmpMC holders from the request for an animation file to the clip they own, using a
 * real file, the player and frames run by hand. Building a holder enters it in a static waiting
 * table under its animation id, and when the load ends the waiting holders get their clips and
 * announce them through KUIBMPC_CREATED. The tests vary what happens in between: leaving the
 * stage, disposal, a failed load, a cleared table, or frame requests and end callbacks made early.
 * Files must be written before the load runs, and a test that skips writeGlow gets a failed load
 * on purpose.
 */
#include <gtest/gtest.h>

#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIManager.h"
#include "runtime/event/Event.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace orvane {
namespace {

/// Counts the arrivals that a holder announces.
struct Arrivals : rt::Object {
    // Kept in the order of arrival, since tests compare the whole list with the order in which the
    // holders asked. The pointers own nothing.
    std::vector<KUIBmpMC*> from;
    void on(rt::Event& event) { from.push_back(dynamic_cast<KUIBmpMC*>(event.currentTarget())); }
    // The listener can be added only after the holder is built. A holder whose file is already
    // loaded makes its clip during construction, so such an arrival is not recorded here.
    void watch(KUIBmpMC& holder) {
        holder.addEventListener(KUIBmpMC::KUIBMPC_CREATED, rt::listener(this, &Arrivals::on));
    }
};

class KUIBmpMCTest : public test::AnimFixture {
protected:
    static constexpr const char* id = "Glow";

    void SetUp() override {
        AnimFixture::SetUp();
        arrivals = rt::make<Arrivals>();
    }
    void tearDownContent() override {
        arrivals = nullptr;
        // exists() is asked first, so that a test that never used the manager does not create one
        // just to dispose it.
        if (KUIManager::exists())
            KUIManager::Instance().dispose();
        // The table is static and would pass waiting holders on to the next test.
        KUIBmpMC::clearWaitingTable();
        AnimFixture::tearDownContent();
    }
    // Writes the animation to the address that holders for this id load from. The frame count
    // fixes which frame is the last, which the end callback tests rely on.
    void writeGlow(int frameCount = 4) {
        writeFile(KUIBmpMC::urlOf(id), package("Glow", document("Bmpd_7_8", plain(frameCount))));
    }
    rt::Ref<KUIBmpMC> holder(const std::string& animation = id) {
        auto vo = rt::make<KUIBmpMCChildVO>();
        vo->itemId = animation;
        vo->name = "mcGlow";
        vo->x = 5;
        vo->y = 6;
        vo->scaleX = 2;
        auto made = rt::make<KUIBmpMC>(vo);
        arrivals->watch(*made);
        return made;
    }
    /// Lets the load of the file finish.
    void loadIn() { frames(2); }

    rt::Ref<Arrivals> arrivals;
};

TEST_F(KUIBmpMCTest, HoldersWaitingTogetherShareOneLoadAndEachGetAClipOfItsOwnInOrder) {
    writeGlow();
    auto first = holder();
    auto second = holder();
    EXPECT_FALSE(first->isCreated());
    // Both holders are in the table, yet the player has a single load running for the address.
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 2);
    EXPECT_TRUE(player().isLoading(KUIBmpMC::urlOf(id)));
    EXPECT_EQ(first->name(), "mcGlow");
    EXPECT_EQ(first->x(), 5);
    EXPECT_EQ(first->scaleX(), 2);
    EXPECT_FALSE(first->mouseChildren());

    loadIn();
    ASSERT_TRUE(first->isCreated());
    ASSERT_TRUE(second->isCreated());
    EXPECT_NE(first->mc().get(), second->mc().get());
    EXPECT_EQ(first->mc()->parent(), first.get());
    // The clips are separate objects, so each can play on its own, but they draw from the same
    // bitmap data, which is not copied for each holder.
    EXPECT_EQ(first->mc()->frames()[1]->bitmapData().get(), second->mc()->frames()[1]->bitmapData().get());
    EXPECT_EQ(arrivals->from, (std::vector<KUIBmpMC*>{first.get(), second.get()}));
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 0);

    // The file is in: a later holder gets its clip while it is built, without a load.
    auto third = holder();
    EXPECT_TRUE(third->isCreated());
    EXPECT_FALSE(player().isLoading(KUIBmpMC::urlOf(id)));
    EXPECT_EQ(player().countsLiving(KUIBmpMC::urlOf(id)), 4); // the pooled model and three clips
}

TEST_F(KUIBmpMCTest, AHolderPutOnTheStageWhileWaitingWaitsOnceAndGetsOneClip) {
    writeGlow();
    auto waiting = holder();
    // The holder already asked while it was built. Coming onto the stage asks again and must not
    // enter it twice, or it would receive two clips.
    stage().addChild(waiting);
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 1);
    loadIn();
    EXPECT_TRUE(waiting->isCreated());
    EXPECT_EQ(arrivals->from.size(), 1u);
    EXPECT_EQ(waiting->numChildren(), 1);
}

TEST_F(KUIBmpMCTest, AHolderTakenOffTheStageWhileWaitingGetsNoClipUntilItIsBack) {
    writeGlow();
    auto passing = holder();
    stage().addChild(passing);
    // Leaving the stage takes the holder out of the table but does not cancel the load, so the
    // file still arrives and its model goes to the pool.
    stage().removeChild(*passing);
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 0);
    loadIn();
    EXPECT_FALSE(passing->isCreated());
    EXPECT_TRUE(arrivals->from.empty());
    // Only the model lives, in the pool: no clip is left with a holder off the stage.
    EXPECT_EQ(player().countsLiving(KUIBmpMC::urlOf(id)), 1);
    EXPECT_EQ(player().countsInPool(KUIBmpMC::urlOf(id)), 1);

    stage().addChild(passing);
    // No frame is run in between: the file is already in, so returning to the stage creates the
    // clip at once.
    EXPECT_TRUE(passing->isCreated());
    EXPECT_EQ(arrivals->from, (std::vector<KUIBmpMC*>{passing.get()}));
}

TEST_F(KUIBmpMCTest, RequestsBeforeTheClipAreAppliedOnArrivalAndTheStateSurvivesTheStage) {
    writeGlow(8);
    auto stopped = holder();
    auto playing = holder();
    stopped->gotoAndPlay(rt::Value(5));
    stopped->gotoAndStop(rt::Value(3)); // the last request wins
    stage().addChild(stopped);
    stage().addChild(playing);
    loadIn();
    EXPECT_EQ(stopped->mc()->currentFrame(), 3);
    EXPECT_FALSE(stopped->mc()->isPlay());

    playing->gotoAndPlay(rt::Value(7));
    EXPECT_TRUE(playing->mc()->isPlay());
    stopped->gotoAndStop(rt::Value(2));
    EXPECT_EQ(shown(*stopped->mc()), 2);

    // Leaving the stage gives up the clip, but the holder remembers its frame and whether it was
    // playing. The new clips must take that up again: frame 2 stopped, and frame 7 playing.
    stage().removeChild(*stopped);
    stage().removeChild(*playing);
    EXPECT_FALSE(stopped->isCreated());
    EXPECT_FALSE(playing->isCreated());
    stage().addChild(stopped);
    stage().addChild(playing);
    ASSERT_TRUE(stopped->isCreated());
    ASSERT_TRUE(playing->isCreated());
    EXPECT_EQ(stopped->mc()->currentFrame(), 2);
    EXPECT_FALSE(stopped->mc()->isPlay());
    EXPECT_EQ(playing->mc()->currentFrame(), 7);
    EXPECT_TRUE(playing->mc()->isPlay());
}

TEST_F(KUIBmpMCTest, TheEndCallbackRunsOnEachLastFrameUntilRemovedOrTheStageIsLeft) {
    writeGlow(3);
    auto effect = holder();
    int ends = 0;
    // The callback belongs to the holder, not the clip, so it can be set before the file is in.
    effect->setOnClipEnd([&] { ++ends; });
    stage().addChild(effect);
    loadIn();
    ASSERT_TRUE(effect->isCreated());
    effect->gotoAndPlay(rt::Value(1));
    ends = 0;  // whatever the clip passed while the file came in
    frames(9); // three rounds of three frames, whether or not the jump holds one tick
    EXPECT_EQ(ends, 3);
    effect->gotoAndPlay(rt::Value(3)); // a jump enters the last frame too
    EXPECT_EQ(ends, 4);

    // Setting null removes the callback, and six more frames, two full rounds, must not call it.
    effect->setOnClipEnd(nullptr);
    frames(6);
    EXPECT_EQ(ends, 4);

    // Leaving the stage ends the pass that the caller waits for, once.
    effect->setOnClipEnd([&] { ++ends; });
    stage().removeChild(*effect);
    EXPECT_EQ(ends, 5);
    // The callback was used up by leaving the stage. The clip plays again for two rounds without
    // calling it.
    stage().addChild(effect);
    frames(6);
    EXPECT_EQ(ends, 5);
}

TEST_F(KUIBmpMCTest, ACallbackThatTakesTheHolderOffTheStageRunsOnce) {
    writeGlow(3);
    auto effect = holder();
    stage().addChild(effect);
    loadIn();
    int ends = 0;
    effect->gotoAndPlay(rt::Value(1));
    effect->setOnClipEnd([&] {
        ++ends;
        // Leaving the stage also runs a pending end callback, as the test above shows. Here that
        // happens from inside the callback itself, so the holder must have let go of it first, or
        // it would run twice.
        stage().removeChild(*effect);
    });
    frames(9);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->isCreated());
}

TEST_F(KUIBmpMCTest, AFailedLoadRunsTheEndCallbackOnceWhenItIsSetBeforeOrAfter) {
    // No file is written, so the load fails. A caller that waits for the end of the animation must
    // still get its one answer, or it would wait for good.
    auto early = holder();
    int ends = 0;
    early->setOnClipEnd([&] { ++ends; });
    early->gotoAndPlay(rt::Value(1));
    loadIn();
    EXPECT_EQ(ends, 1);
    frames(4);
    EXPECT_EQ(ends, 1);

    // Shown again after the failure: the caller is answered at once.
    early->setOnClipEnd([&] { ++ends; });
    EXPECT_EQ(ends, 2);
    stage().addChild(early);
    stage().removeChild(*early);
    EXPECT_EQ(ends, 2);
}

TEST_F(KUIBmpMCTest, AHolderDisposedWhileWaitingLeavesTheTableAndTheOthersStillGetTheirClips) {
    writeGlow();
    auto asker = holder();
    auto other = holder();
    // The holder that started the load goes away. The load must carry on for the other one, which
    // shares it.
    asker->dispose();
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 1);
    loadIn();
    EXPECT_TRUE(other->isCreated());
    EXPECT_FALSE(asker->isCreated());
    EXPECT_EQ(arrivals->from, (std::vector<KUIBmpMC*>{other.get()}));

    other->dispose();
    EXPECT_EQ(other->numChildren(), 0);
}

TEST_F(KUIBmpMCTest, AFailedLoadIsTriedAgainAtTheNextRequest) {
    auto early = holder();
    loadIn();
    EXPECT_FALSE(early->isCreated());
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 0);

    // The failure emptied the table and must not be remembered against the address. With the file
    // now in place, a new holder and a returning one both wait on a fresh load.
    writeGlow();
    auto later = holder();
    stage().addChild(early); // back on the stage: asks again
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 2);
    loadIn();
    EXPECT_TRUE(later->isCreated());
    EXPECT_TRUE(early->isCreated());
}

TEST_F(KUIBmpMCTest, AResetForgetsTheWaitingHoldersAndALateCompletionReachesNone) {
    writeGlow();
    auto forgotten = holder();
    // Cleared while the load is running. The holder asked before that must get nothing when the
    // file arrives, while the one built afterwards is served as usual.
    KUIBmpMC::clearWaitingTable();
    EXPECT_EQ(KUIBmpMC::waitingFor(id), 0);
    auto fresh = holder();
    loadIn();
    EXPECT_FALSE(forgotten->isCreated());
    EXPECT_TRUE(fresh->isCreated());
    EXPECT_EQ(arrivals->from, (std::vector<KUIBmpMC*>{fresh.get()}));
}

TEST_F(KUIBmpMCTest, ALabelThatTheClipLacksRaisesItsError) {
    writeGlow();
    auto named = holder();
    loadIn();
    // The error for an unknown label comes out of the holder's call and is not swallowed there.
    EXPECT_THROW(named->gotoAndStop(rt::Value("nowhere")), std::exception);
}

TEST_F(KUIBmpMCTest, TheLayoutManagerBuildsHoldersForAnimationDescriptors) {
    writeGlow();
    auto vo = rt::make<KUIBmpMCChildVO>();
    vo->itemId = id;
    // The manager chooses the class to build from the type of the descriptor, so this one must
    // yield a KUIBmpMC that then loads like a holder built directly.
    auto element = KUIManager::Instance().createChild(vo);
    EXPECT_TRUE(rt::cast<KUIBmpMC>(element));
    loadIn();
    EXPECT_TRUE(rt::cast<KUIBmpMC>(element)->isCreated());
}

} // namespace
} // namespace orvane
