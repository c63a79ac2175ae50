/*
 * Drives GUILoader on a test stage, with files or a scripted transport behind it, and checks what
 * stands in its skin, what it announces and whether GLoader is left idle. SetUp makes a loader
 * with a Heard counter on its completion, progress and I/O error events; a test then attaches a
 * skin, sets a source and steps frames, because loaded content arrives only as frames run. The
 * GLoader queue and EnterFrame outlive a single test, so the teardown clears them. A test that
 * makes a second loader loses the listeners from SetUp and has to attach those it needs again.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/GUILoader.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/FilePromise.h"
#include "runtime/load/ProgressEvent.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane {
namespace {

// Counts what the loader announces.
struct Heard : rt::Object {
    // Totals since SetUp. Nothing resets them on the way, so a test that loops has to set them
    // back itself.
    int complete = 0, progress = 0, ioError = 0;
    void onComplete(rt::Event&) { ++complete; }
    void onProgress(rt::Event&) { ++progress; }
    void onIOError(rt::Event&) { ++ioError; }
};

// Encodes a one-colour picture in memory, so a test knows the exact pixel size it feeds in. The
// string form is what the transport's answer() is given.
std::string png(int width, int height) {
    auto pixels = rt::make<rt::BitmapData>(width, height, false, 0xFF336699);
    std::vector<std::uint8_t> bytes = pixels->encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// The same picture in the form that writeFile(), ByteArray and FilePromise::resolve() are given.
rt::Bytes pngBytes(int width, int height) {
    std::string text = png(width, height);
    return rt::Bytes(text.begin(), text.end());
}

class GUILoaderTest : public test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The second argument comes back as "?version=7" on addresses that load through GLoader.
        GLoader::INIT(2, "7");
        heard = rt::make<Heard>();
        loader = rt::make<GUILoader>();
        loader->addEventListener(rt::Event::COMPLETE, rt::listener(heard.get(), &Heard::onComplete));
        loader->addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(heard.get(), &Heard::onProgress));
        loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(heard.get(), &Heard::onIOError));
    }
    void tearDownContent() override {
        // The loader goes before the counter its listeners point to, and before the queue is
        // cleared, so no load of its own is still running at that point.
        loader->dispose();
        loader = nullptr;
        heard = nullptr;
        GLoader::ClearQueue();
        EnterFrame::Instance().removeAll();
    }
    /// A skin of that size on the stage, holding a placeholder frame as drawn in a layout.
    rt::Ref<rt::Sprite> skinOf(double width, double height) {
        auto skin = rt::make<rt::Sprite>();
        auto frame = rt::make<rt::Sprite>();
        frame->setName("placeholder");
        // With a zero side nothing is drawn, so the skin has no extent and the loader ends up with
        // an empty box.
        if (width > 0 && height > 0) {
            frame->graphics().beginFill(0x444444);
            frame->graphics().drawRect(0, 0, width, height);
        }
        skin->addChild(frame);
        // Off the stage origin, so that bounds measured against the stage instead of the skin
        // would not start at 0, 0.
        skin->setX(30);
        skin->setY(20);
        host_->stage().addChild(skin);
        loader->setSkin(skin);
        return skin;
    }
    // Measured in the skin's own space: the content's scale and offset count, the skin's place on
    // the stage does not.
    rt::Rectangle contentBounds() const { return loader->content()->getBounds(loader->skin()); }

    rt::Ref<Heard> heard;
    rt::Ref<GUILoader> loader;
};

// The flags stay as the 100 by 50 skin leaves them, which means stretching: 40 by 40 is scaled by
// 2.5 across and 1.25 down. After setSize(200, 100) the factors are 5 and 2.5, and they go on the
// content, so the skin's own scale stays 1.
TEST_F(GUILoaderTest, ALoadedPictureIsStretchedToTheBoxAndCentredAndFollowsSetSize) {
    auto skin = skinOf(100, 50);
    writeFile("maps/pic.png", pngBytes(40, 40));
    loader->setSource(std::string("maps/pic.png"));
    EXPECT_EQ(skin->numChildren(), 0) << "the old content goes when the load starts";
    frames(3);

    ASSERT_TRUE(loader->content());
    EXPECT_EQ(heard->complete, 1);
    EXPECT_EQ(skin->numChildren(), 1);
    EXPECT_EQ(&skin->getChildAt(0), loader->content().get());
    EXPECT_EQ(contentBounds(), (rt::Rectangle{0, 0, 100, 50}));
    ASSERT_TRUE(rt::cast<rt::Bitmap>(loader->content()));
    EXPECT_TRUE(rt::cast<rt::Bitmap>(loader->content())->smoothing());
    EXPECT_EQ(GLoader::queueSize(), 0);

    loader->setSize(200, 100);
    EXPECT_EQ(contentBounds(), (rt::Rectangle{0, 0, 200, 100}));
    EXPECT_EQ(skin->scaleX(), 1);
    EXPECT_EQ(skin->scaleY(), 1);
}

TEST_F(GUILoaderTest, FittingFollowsTheTwoFlags) {
    struct Case {
        bool scale, keepRatio;
        rt::Rectangle expected;
    };
    // Keeping the ratio scales even with scaleContent off: the smaller of 100/40 and 50/40 is
    // 1.25, so 40 by 40 becomes 50 by 50, centred at x = (100 - 50) / 2 = 25. With both flags off
    // the picture keeps its size and stands in the corner, not in the middle.
    for (const Case& c : {Case{false, true, {25, 0, 50, 50}}, Case{false, false, {0, 0, 40, 40}}}) {
        SCOPED_TRACE(c.keepRatio);
        // A new loader and skin for each case, so the first case's content and box cannot reach
        // the second.
        loader->dispose();
        loader = rt::make<GUILoader>();
        skinOf(100, 50);
        // Set after skinOf(), because the skin's size has a say in the flags: an empty skin leaves
        // both off.
        loader->setScaleContent(c.scale);
        loader->setMaintainAspectRatio(c.keepRatio);
        loader->setSource(rt::Ref<rt::BitmapData>(rt::make<rt::BitmapData>(40, 40)));
        EXPECT_EQ(contentBounds(), c.expected);
    }
}

TEST_F(GUILoaderTest, ASkinOfNoSizeGivesAnEmptyBoxAndPlacesContentUnscaledAtTheCorner) {
    skinOf(0, 0);
    // No setter ran here. The empty skin alone accounts for both flags being off, since a 100 by
    // 50 skin gets its picture stretched.
    EXPECT_FALSE(loader->scaleContent());
    EXPECT_FALSE(loader->maintainAspectRatio());
    EXPECT_EQ(loader->boxWidth(), 0);
    auto shown = rt::make<rt::Sprite>();
    shown->graphics().beginFill(0x1);
    shown->graphics().drawRect(0, 0, 30, 10);
    // The content's own offset is not kept: the bounds below start at 0, not at 12.
    shown->setX(12);
    loader->setSource(rt::Ref<rt::DisplayObject>(shown));
    EXPECT_EQ(contentBounds(), (rt::Rectangle{0, 0, 30, 10}));
}

// Three kinds of source need no load: a class, of which an instance is made, a display object, and
// pixels, which get wrapped in a Bitmap. One child after each step shows that the content before
// it was taken out.
TEST_F(GUILoaderTest, ContentGivenDirectlyIsShownAtOnceWithoutACompletion) {
    auto skin = skinOf(100, 50);
    AssetUtil::Instance().registerClass("game.test.Badge",
                                        [] { return rt::Ref<rt::Object>(rt::make<rt::Sprite>()); });
    auto pixels = rt::make<rt::BitmapData>(10, 10);
    auto sprite = rt::make<rt::Sprite>();
    std::vector<GUILoader::Source> sources = {AssetUtil::Instance().getClass("game.test.Badge"),
                                              rt::Ref<rt::DisplayObject>(sprite),
                                              rt::Ref<rt::BitmapData>(pixels)};
    for (const GUILoader::Source& source : sources) {
        loader->setSource(source);
        ASSERT_TRUE(loader->content());
        EXPECT_EQ(skin->numChildren(), 1);
    }
    // The cast relies on the pixels being the last entry in sources.
    auto picture = rt::cast<rt::Bitmap>(loader->content());
    ASSERT_TRUE(picture);
    // The same pointer: the Bitmap shows the caller's pixels, not a copy.
    EXPECT_EQ(picture->bitmapData(), pixels.get());
    EXPECT_TRUE(picture->smoothing());
    EXPECT_EQ(heard->complete, 0);
    AssetUtil::Instance().unregisterClass("game.test.Badge");

    loader->gcBitmapData();
    EXPECT_EQ(loader->content(), picture) << "the emptied bitmap stays in place";
}

TEST_F(GUILoaderTest, TheSameAddressTwiceLoadsOnceAndAnEmptyOneRemovesTheContent) {
    skinOf(100, 50);
    loader->setSource(onSite("a.png"));
    loader->setSource(onSite("a.png"));
    ASSERT_EQ(transport_->count(), 1u);
    // Exchanges count from 1. The second setSource() came while the first load was still open and
    // added no exchange.
    EXPECT_EQ(transport_->url(1), onSite("a.png?version=7"));
    transport_->answer(1, png(40, 40));
    frames(3);
    EXPECT_EQ(heard->complete, 1);

    for (const GUILoader::Source& empty : {GUILoader::Source(std::string()), GUILoader::Source()}) {
        // Content is put back on each turn, or the second empty source would have nothing to
        // remove.
        loader->setSource(rt::Ref<rt::DisplayObject>(rt::make<rt::Sprite>()));
        loader->setSource(empty);
        EXPECT_FALSE(loader->content());
        EXPECT_EQ(loader->skin()->numChildren(), 0);
    }
    frames(2);
    // Still the one request for a.png: an empty source asks for nothing and reports no error.
    EXPECT_EQ(transport_->count(), 1u);
    EXPECT_EQ(heard->ioError, 0);
}

TEST_F(GUILoaderTest, ANewSourceStopsTheLoadThatRuns) {
    skinOf(100, 50);
    // With both flags off the content keeps its natural size, so a width of 20 proves that
    // second.png arrived.
    loader->setScaleContent(false);
    loader->setMaintainAspectRatio(false);
    loader->setSource(onSite("first.png"));
    loader->setSource(onSite("second.png"));
    ASSERT_EQ(transport_->count(), 2u);
    EXPECT_TRUE(transport_->exchange(1).cancelled);
    transport_->answer(2, png(20, 10));
    frames(3);
    EXPECT_EQ(heard->complete, 1);
    EXPECT_EQ(loader->content()->width(), 20);

    loader->setSource(onSite("third.png"));
    auto shown = rt::make<rt::Sprite>();
    loader->setSource(rt::Ref<rt::DisplayObject>(shown));
    // A cancelled exchange keeps its number, so third.png is exchange 3. Content given directly
    // ends a running load just as a new address does.
    EXPECT_TRUE(transport_->exchange(3).cancelled);
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    frames(3);
    EXPECT_EQ(loader->content(), shown);
    EXPECT_EQ(heard->complete, 1);
}

TEST_F(GUILoaderTest, APlainPictureLoadPassesTheQueueAndTheVersion) {
    skinOf(100, 50);
    // Has to be set before setSource(), which picks the path. The plain path asks for the bare
    // address, without the version that the queued path adds.
    loader->isBitmap = true;
    loader->setSource(onSite("photo.png"));
    EXPECT_EQ(GLoader::queueSize(), 0);
    ASSERT_EQ(transport_->count(), 1u);
    EXPECT_EQ(transport_->url(1), onSite("photo.png"));
    transport_->progress(1, 10);
    transport_->answer(1, png(40, 40));
    frames(3);
    EXPECT_EQ(heard->complete, 1);
    // At least one, from the report above; the test leaves open whether the finishing answer adds
    // another.
    EXPECT_GE(heard->progress, 1);
    EXPECT_TRUE(loggedStart("GUILoader ._onImageLoaded:"));
    EXPECT_EQ(contentBounds(), (rt::Rectangle{0, 0, 100, 50}));
}

TEST_F(GUILoaderTest, AFailedLoadIsLoggedPassedOnAndLeavesTheLoaderEmpty) {
    // Runs the queued path first and the plain one second; both have to end the same way.
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        loader->dispose();
        loader = rt::make<GUILoader>();
        // Only the error listener is attached, as this test counts nothing else.
        loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(heard.get(), &Heard::onIOError));
        skinOf(100, 50);
        loader->isBitmap = plain;
        // Reset so that the 1 expected below belongs to this path alone.
        heard->ioError = 0;
        logged.clear();
        // No test file of that name is written, so the load fails.
        loader->setSource(std::string("missing.png"));
        frames(3);
        EXPECT_EQ(heard->ioError, 1);
        EXPECT_TRUE(loggedStart("GUILoader,_onUILoadIOError:"));
        EXPECT_FALSE(loader->content());
        EXPECT_EQ(loader->skin()->numChildren(), 0);
    }
}

TEST_F(GUILoaderTest, BytesAndFilePromisesBecomeContentAndBadBytesLeaveItEmpty) {
    skinOf(100, 50);
    loader->loadBytes(rt::make<rt::ByteArray>(pngBytes(40, 40)));
    frames(2);
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(heard->complete, 1);

    auto promise = rt::make<rt::FilePromise>("camera roll 1");
    loader->setSource(rt::Ref<rt::FilePromise>(promise));
    // Setting a promise drops the old content at once, long before the new bytes exist.
    EXPECT_FALSE(loader->content());
    frames(2);
    EXPECT_EQ(heard->complete, 1) << "nothing arrives before the bytes";
    promise->resolve(pngBytes(20, 20));
    // A second resolve() must count for nothing: complete goes from 1 to 2, not to 3.
    promise->resolve(pngBytes(30, 30));
    frames(3);
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(heard->complete, 2);

    // Three bytes that are no picture: decoding fails without a completion and without an I/O
    // error.
    loader->setSource(rt::Ref<rt::ByteArray>(rt::make<rt::ByteArray>(rt::Bytes{1, 2, 3})));
    auto failing = rt::make<rt::FilePromise>("camera roll 2");
    // Lets the bad bytes fail by themselves before the next source replaces them.
    frames(2);
    loader->setSource(rt::Ref<rt::FilePromise>(failing));
    failing->fail("the player cancelled");
    frames(2);
    EXPECT_FALSE(loader->content());
    EXPECT_EQ(heard->complete, 2);
    EXPECT_EQ(heard->ioError, 0) << "bytes and promises listen for completion only";
}

TEST_F(GUILoaderTest, DisposeAndUnloadLeaveNoLoadRunning) {
    skinOf(100, 50);
    loader->setSource(onSite("slow.png"));
    EXPECT_EQ(GLoader::loadingCount(), 1u);
    loader->unload();
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    // unload() forgets the source as well as the load.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(loader->source()));

    loader->setSource(onSite("slow2.png"));
    loader->dispose();
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    EXPECT_EQ(GLoader::queueSize(), 0);
    // A late answer to slow2.png, the second exchange. The disposed loader must announce nothing.
    transport_->answer(2, png(4, 4));
    frames(3);
    EXPECT_EQ(heard->complete, 0);
}

} // namespace
} // namespace orvane
