/*
 * Asks the player for clips by address, by document and from its pools, and checks who gets a
 * clip, when, and which clips and pictures outlive a return, a clearing or a dispose. Loading
 * tests write a package into the content folder, request it and run host frames until the load has
 * ended, while a recorder gathers the clips and failures handed back. Clips of one source share a
 * key and their pictures, so the counts per key and the picture width, which is 0 once freed, tell
 * what was kept.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "runtime/core/Log.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace orvane {
namespace {

using test::FramePlan;
using Frames = std::vector<int>;

/// Collects the clips and failures that loads hand out; it may act on what it receives.
struct Requests : rt::Object {
    std::vector<rt::Ref<BmpMC>> clips;
    int failures = 0;
    std::function<void(const rt::Ref<BmpMC>&)> onClip;
    // Stores the clip before it calls the hook, so a clip whose hook throws is still recorded.
    void got(const rt::Ref<BmpMC>& clip) {
        clips.push_back(clip);
        if (onClip)
            onClip(clip);
    }
    void failed() { ++failures; }
    BmpPlayer::ClipCallback done() { return BmpPlayer::ClipCallback::of(this, &Requests::got); }
    BmpPlayer::FailCallback fail() { return BmpPlayer::FailCallback::of(this, &Requests::failed); }
};

class BmpPlayerTest : public test::AnimFixture {
protected:
    // The address also serves as the key, gcId(), of the clips loaded from it.
    static constexpr const char* url = "assets/ui/mcs/Walk.bin";

    void SetUp() override {
        AnimFixture::SetUp();
        requests = rt::make<Requests>();
    }
    void tearDownContent() override {
        // The recorder holds references to clips; they are let go before the base fixture disposes
        // the player.
        requests = nullptr;
        AnimFixture::tearDownContent();
    }
    void writeWalk() {
        std::vector<FramePlan> plan = plain(4);
        plan[0].label = "idle_1";
        plan[3].script = "gotoAndPlay";
        plan[3].argument = "idle_1";
        // The document is stored under Walk while its pictures are keyed by Bmpd_1_2, so the two
        // names need not agree.
        writeFile(url, package("Walk", document("Bmpd_1_2", plan, 1)));
    }
    rt::Ref<Requests> requests;
};

TEST_F(BmpPlayerTest, ClipsLoadedFromAnAnimationFilePlayTickForTickAndShareTheirPictures) {
    writeWalk();
    player().createMCByUrl(url, requests->done());
    // Asks for a clip that does not play, while the first request is still waiting. The answer
    // follows the state of the template, so the clip plays all the same.
    player().createMCByUrl(url, requests->done(), {}, false);
    EXPECT_TRUE(player().isLoading(url));
    frames(2);
    ASSERT_EQ(requests->clips.size(), 2u);
    EXPECT_FALSE(player().isLoading(url));
    auto& first = requests->clips[0];
    auto& second = requests->clips[1];
    EXPECT_EQ(first->gcId(), url);
    EXPECT_EQ(second->gcId(), url);
    EXPECT_TRUE(second->isPlay()); // the template still played when the second turn came
    EXPECT_EQ(first->frames()[2]->bitmapData().get(), second->frames()[2]->bitmapData().get());

    stage().addChild(first);
    // slow 1: each frame two ticks; frame 4's script loops to frame 1
    EXPECT_EQ(shownEachTick(*first, 10), (Frames{2, 2, 3, 3, 4, 4, 1, 1, 2, 2}));
    // Ten ticks end on frame 2, whose offset is 1 and -1.
    EXPECT_EQ(first->holder().x(), 1);
    EXPECT_EQ(first->holder().y(), -1);
    // Two clips were handed out but one stands on the stage, and the count is 1.
    EXPECT_EQ(player().countsInPlay(url), 1);
}

TEST_F(BmpPlayerTest, ARequestForAnAddressWithALivingClipIsAnsweredAtOnceWithoutALoad) {
    writeWalk();
    player().createMCByUrl(url, requests->done());
    frames(2);
    std::size_t sent = transport_->count();
    // The returned clip is the one handed out again. The request after it finds the pool empty and
    // still gets a clip without a load.
    requests->clips[0]->returnToPlayer();
    player().createMCByUrl(url, requests->done());
    // No host frame has run since the request, so the answer came inside the call.
    ASSERT_EQ(requests->clips.size(), 2u);
    EXPECT_EQ(requests->clips[1].get(), requests->clips[0].get());
    player().createMCByUrl(url, requests->done());
    EXPECT_EQ(requests->clips.size(), 3u);
    EXPECT_EQ(transport_->count(), sent);
    // The key is the whole address; the bare file name finds nothing.
    EXPECT_FALSE(player().borrowById("Walk.bin"));
}

TEST_F(BmpPlayerTest, ARequesterDisposedWhileTheFileLoadsLeavesNoClipLivingWithoutAnOwner) {
    writeWalk();
    auto gone = rt::make<Requests>();
    player().createMCByUrl(url, gone->done());
    player().createMCByUrl(url, requests->done());
    // The object is still referenced here, but once disposed its callback is not called any more.
    gone->dispose();
    frames(2);
    EXPECT_TRUE(gone->clips.empty());
    ASSERT_EQ(requests->clips.size(), 1u);
    // The one request left took the model itself; no second clip lives that nobody holds.
    EXPECT_EQ(player().countsLiving(url), 1);

    requests->clips[0]->returnToPlayer();
    player().createMCByUrl(url, gone->done()); // answered at once, or here not at all
    EXPECT_TRUE(gone->clips.empty());
    // A disposed requester must not draw the clip out of the pool, where nobody would hold it or
    // give it back.
    EXPECT_EQ(player().countsInPool(url), 1);
}

TEST_F(BmpPlayerTest, AFailedLoadCallsEachGivenFailureOnceAndTheNextRequestLoadsAgain) {
    // Three requests wait for the address and one of them names a failure callback, so the count
    // ends at 1.
    player().createMCByUrl("assets/ui/mcs/Missing.bin", requests->done());
    player().createMCByUrl("assets/ui/mcs/Missing.bin", requests->done(), requests->fail());
    player().createMCByUrl("assets/ui/mcs/Missing.bin", requests->done());
    frames(2);
    EXPECT_EQ(requests->failures, 1);
    EXPECT_TRUE(requests->clips.empty());
    EXPECT_FALSE(player().isLoading("assets/ui/mcs/Missing.bin"));
    // The log must tell of the failure in one line that also carries the address.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("assets/ui/mcs/Missing.bin") != std::string::npos &&
               line.find("失败") != std::string::npos;
    }));
    // The failure is not kept as an answer for the address: a new request starts a new load.
    player().createMCByUrl("assets/ui/mcs/Missing.bin", requests->done());
    EXPECT_TRUE(player().isLoading("assets/ui/mcs/Missing.bin"));
}

TEST_F(BmpPlayerTest, ABadFileIsAFailedLoad) {
    BmpDocument escaping = document("Bmpd_3_4", plain(1));
    // The document can be read, but its sound path climbs out of its folder with "..", and that
    // fails the load.
    escaping.arFrames[0].sound = "../../secret.mp3";
    BmpDocument missingKey = document("Bmpd_5_6", plain(2));
    // Holds an entry but names no root.
    rt::PackageWriter noRoot;
    noRoot.addBytes("x", {1});
    struct Case {
        std::string name;
        rt::Bytes bytes;
    };
    for (const Case& c : {Case{"NotAZip.bin", {1, 2, 3}}, Case{"NoRoot.bin", noRoot.write()},
                          Case{"Escaping.bin", package("Escaping", escaping)},
                          Case{"MissingKey.bin", [&] {
                                   // The document names two picture keys, and neither picture is
                                   // put into the package.
                                   rt::PackageWriter w;
                                   w.addBytes("MissingKey", missingKey.encode());
                                   w.setRoot("MissingKey");
                                   return w.write();
                               }()}}) {
        writeFile("assets/" + c.name, c.bytes);
        // Read anew for each case, since the failures of all cases add up in one recorder.
        int before = requests->failures;
        player().createMCByUrl("assets/" + c.name, requests->done(), requests->fail());
        frames(2);
        EXPECT_EQ(requests->failures, before + 1) << c.name;
        EXPECT_FALSE(player().isLoading("assets/" + c.name)) << c.name;
        EXPECT_EQ(player().countsLiving("assets/" + c.name), 0) << c.name;
    }
    EXPECT_TRUE(requests->clips.empty());
}

TEST_F(BmpPlayerTest, AClipIsMadeWithoutDecodingItsFramesAndAFrameThatCannotBeDecodedIsToldWhenShown) {
    BmpDocument doc = document("Bmpd_7_8", plain(3));
    rt::PackageWriter writer;
    writer.addBytes("Frames", doc.encode());
    writer.setRoot("Frames");
    for (std::size_t i = 0; i < doc.arFrames.size(); ++i) {
        rt::Bytes png = rt::BitmapData(2, 2, true, 0xFF102030).encodePng();
        // A PNG ends with a 12-byte closing chunk, and the 4-byte check sum of the image data
        // comes just before it, so the byte 20 from the end lies in front of that sum. The header
        // stays whole, which is why the width can still be read.
        if (i == 1)
            png[png.size() - 20] ^= 0xFF; // inside the image data, so its check sum fails
        writer.addBitmap(*doc.arFrames[i].key, png);
    }
    doc.library = rt::Package::read(writer.write(), "frames");
    std::size_t errors = rt::reportedErrorCount();
    rt::Ref<BmpMC> clip = player().createMCBy(doc, false);
    ASSERT_EQ(clip->frames().size(), 3u);
    EXPECT_EQ(clip->frames()[1]->bitmapData()->width(), 2) << "the size is known before the pixels";
    EXPECT_EQ(rt::reportedErrorCount(), errors) << "no frame was decoded while the clip was made";

    stage().addChild(clip);
    clip->gotoAndStop(rt::Value(2));
    // The count is read after a render, by which time the shown picture must have its pixels.
    stage().render();
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1) << "the frame that cannot be decoded, once shown";
    clip->gotoAndStop(rt::Value(3));
    stage().render();
    EXPECT_EQ(clip->frames()[2]->bitmapData()->getPixel32(0, 0), 0xFF102030u);
    // The bad frame does not spoil the one after it, and it is not reported a second time.
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1);
    stage().removeChild(*clip);
    clip->dispose(true);
}

TEST_F(BmpPlayerTest, ACallbackThatThrowsOrEndsTheAnimationLeavesTheOtherWaitersServed) {
    writeWalk();
    int turn = 0;
    requests->onClip = [&](const rt::Ref<BmpMC>& clip) {
        // The first callback frees the shared pictures while two requests still wait, and the
        // second throws into the player. The third clip must therefore not rest on the freed
        // pictures, which the width check shows.
        if (++turn == 1)
            clip->dispose(true);
        if (turn == 2)
            throw std::runtime_error("caller fault");
    };
    for (int i = 0; i < 3; ++i)
        player().createMCByUrl(url, requests->done());
    frames(2);
    ASSERT_EQ(requests->clips.size(), 3u);
    EXPECT_TRUE(requests->clips[0]->isDisposed());
    EXPECT_FALSE(requests->clips[2]->isDisposed());
    EXPECT_EQ(requests->clips[2]->totalFrames(), 4);
    EXPECT_NE(requests->clips[2]->frames()[0]->bitmapData()->width(), 0);
    EXPECT_FALSE(player().isLoading(url));
}

TEST_F(BmpPlayerTest, AnAddressTheLoaderRefusesIsAnsweredAsAFailedLoadBetweenFrames) {
    player().createMCByUrl("", requests->done(), requests->fail());
    // The failure is not delivered inside the call. The caller can finish its own setup first, and
    // the callback comes with the next host frame.
    EXPECT_EQ(requests->failures, 0);
    frames(1);
    EXPECT_EQ(requests->failures, 1);
    EXPECT_FALSE(player().isLoading(""));
}

TEST_F(BmpPlayerTest, PooledClipsComeBackAsTheyWereReturnedAndAFullPoolDisposesTheNext) {
    auto model = clipOf(plain(3), 0, true, "pool");
    model->gotoAndStop(3);
    player().returnMC(model);
    // A second return of the same clip must not enter it twice, or two borrowers would get the
    // same object.
    player().returnMC(model);
    EXPECT_EQ(player().countsInPool("pool"), 1);
    auto back = player().borrowMC(*model, false);
    EXPECT_EQ(back.get(), model.get());
    EXPECT_EQ(back->currentFrame(), 3);

    player().maxOfEach = 2;
    // The pool was emptied by the borrow above, so these are three further clips. Two fit the
    // limit of 2; the third is disposed on its return, while the pictures it shared stay whole.
    auto a = player().borrowMC(*model), b = player().borrowMC(*model), c = player().borrowMC(*model);
    a->returnToPlayer();
    b->returnToPlayer();
    c->returnToPlayer();
    EXPECT_TRUE(c->isDisposed());
    EXPECT_EQ(player().countsInPool("pool"), 2);
    EXPECT_NE(model->frames()[0]->bitmapData()->width(), 0);
}

TEST_F(BmpPlayerTest, ClearingThePoolsFreesOnlyPicturesThatNoClipStillUses) {
    auto kept = clipOf(plain(2), 0, true, "kept");
    auto keptPooled = player().borrowMC(*kept);
    keptPooled->returnToPlayer();
    stage().addChild(kept);
    auto gone = clipOf(plain(2), 0, true, "gone");
    auto gonePicture = gone->frames()[0]->bitmapData();
    gone->returnToPlayer();

    // Both keys have a pooled clip. For "kept" another clip stands on the stage, so the pictures
    // stay; for "gone" the pooled clip was the last one, so its pictures go with it.
    player().clearAllPools();
    EXPECT_TRUE(keptPooled->isDisposed());
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_NE(kept->frames()[0]->bitmapData()->width(), 0);
    EXPECT_TRUE(gone->isDisposed());
    EXPECT_EQ(gonePicture->width(), 0);
    EXPECT_EQ(player().countsLiving("gone"), 0);
    // The clip on the stage still steps to frame 2, so clearing the pools did not disturb its
    // play.
    frames(1);
    EXPECT_EQ(shown(*kept), 2);
}

TEST_F(BmpPlayerTest, TheTickRunsWhileAClipStandsOnTheStageAndLeavesOnTheFirstFrameWithout) {
    // The clip is stopped, so it is its place on the stage, not its play state, that keeps the
    // tick running.
    auto clip = clipOf(plain(2), 0, false);
    EXPECT_FALSE(player().ticking());
    stage().addChild(clip);
    EXPECT_TRUE(player().ticking());
    frames(2);
    EXPECT_TRUE(player().ticking());
    stage().removeChild(*clip);
    frames(1);
    EXPECT_FALSE(player().ticking());
}

TEST_F(BmpPlayerTest, AnIdInUseIsRefusedUntilItsClipIsDisposed) {
    auto first = clipOf(plain(1), 0, true, "same");
    try {
        clipOf(plain(1), 0, true, "same");
        ADD_FAILURE();
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.what(), std::string("与参数id=same指定的对象已经存在了，不能再创建相同id的BmpMC对象！"));
    }
    first->dispose();
    EXPECT_NO_THROW(clipOf(plain(1), 0, true, "same"));
    EXPECT_THROW(player().createMCBy(rt::Value::object()), ArgumentError);
    // Clips made without an id each get a key of their own, so they cannot collide.
    EXPECT_NE(clipOf(plain(1))->gcId(), clipOf(plain(1))->gcId());
}

TEST_F(BmpPlayerTest, DisposingThePlayerEndsEveryClipAndALateLoadCallsNothing) {
    writeWalk();
    auto clip = clipOf(plain(2));
    stage().addChild(clip);
    player().createMCByUrl(url, requests->done(), requests->fail());
    // The load is still under way at this point. When it ends, neither callback may be called, not
    // even the one for failures.
    player().dispose();
    EXPECT_TRUE(clip->isDisposed());
    EXPECT_EQ(clip->parent(), nullptr);
    frames(2);
    EXPECT_TRUE(requests->clips.empty());
    EXPECT_EQ(requests->failures, 0);
}

} // namespace
} // namespace orvane
