/*
 * Checks that a guide tip asked to align on a target keeps the request while its animated focus
 * frame has no clip, and carries it out once the clip is there. The fixture puts a screen holding
 * the tip and its target on the stage while the animation's file is still missing. The test asks
 * for the alignment, then writes the file, takes the screen off the stage and back on to trigger a
 * new request, and compares the centres of focus and target.
 */
#include <gtest/gtest.h>

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

// Used both as the layout's clip id and for the file written later; the two have to match or the
// holder never finds its clip.
constexpr const char* PULSE = "Pulse";

// A guide tip whose focus frame is an animation: it cannot be measured before its clip arrives.
class KUIGuideTipClipTest : public test::AnimFixture {
protected:
    // Makes the shared event bus before the first test's set-up runs.
    static void SetUpTestSuite() { OrvaneFactory::GBC(); }
    void SetUp() override {
        AnimFixture::SetUp();
        library =
            test::LayoutLibrary()
                .item("KUI_ClipTip", spriteItem<KUIGuideTipLibItemVO>(
                                         "KUI_ClipTip", {child<KUIImageChildVO>("arrowFlag", "Bmp_Arrow"),
                                                         child<KUILabelChildVO>("txtContent"),
                                                         child<KUIBmpMCChildVO>("focusFlag", PULSE)}))
                .item("KUI_ClipScreen",
                      spriteItem("KUI_ClipScreen",
                                 {child<KUIImageChildVO>("bnGo", "Bmp_Target", 300, 200),
                                  child<KUIGuideTipChildVO>("guide", "KUI_ClipTip", 100, 100)}))
                .picture("Bmp_Arrow", 20, 20)
                .picture("Bmp_Target", 60, 60)
                .load();
        screen = KUIManager::Instance().getSprite("KUI_ClipScreen");
        stage().addChild(screen);
        tip = rt::cast<KUIGuideTip>(screen->namedChild("guide"));
        ASSERT_TRUE(tip);
    }
    // The screen goes first, while the manager that its images return their bitmaps to still
    // exists. The references are dropped before the base teardown.
    void tearDownContent() override {
        screen->dispose();
        stage().removeChildren();
        screen = nullptr;
        tip = nullptr;
        library = nullptr;
        KUIManager::Instance().dispose();
        // The waiting table is static and not tied to one holder, so a request left open by a test
        // has to be cleared by hand.
        KUIBmpMC::clearWaitingTable();
        AnimFixture::tearDownContent();
    }

    rt::Ref<rt::Package> library;
    rt::Ref<KUISprite> screen;
    rt::Ref<KUIGuideTip> tip;
};

TEST_F(KUIGuideTipClipTest, AnAlignmentAskedForBeforeTheFocusClipArrivesWaitsForItThenUsesTheTarget) {
    // The focus part does not exist until the tip is built, so this has to come before focus() is
    // read.
    tip->buildChildren();
    auto holder = rt::cast<KUIBmpMC>(tip->focus());
    ASSERT_TRUE(holder);
    ASSERT_FALSE(holder->isCreated());

    rt::Ref<rt::DisplayObject> target(screen->namedChild("bnGo"));
    tip->focusAndMoveTo(target);
    frames(4); // the animation's file is not there: no clip comes
    ASSERT_FALSE(holder->isCreated());
    EXPECT_EQ(tip->x(), 100) << "nothing to measure yet";
    EXPECT_EQ(tip->y(), 100);

    // The file arrives; the holder asks again when it comes back on the stage.
    writeFile(KUIBmpMC::urlOf(PULSE), package(PULSE, document("Bmpd_7_8", plain(2))));
    stage().removeChild(*screen);
    stage().addChild(screen);
    // Loading may take several frames. The loop ends at the first frame with a clip, and at the
    // latest after six, so a clip that never comes fails the assertion instead of hanging.
    for (int i = 0; i < 6 && !holder->isCreated(); ++i)
        frames(1);
    ASSERT_TRUE(holder->isCreated());
    // One more frame lets the waiting alignment run now that the focus can be measured.
    frames(1);
    // Both bounds are taken in the screen's coordinates, otherwise they could not be compared. The
    // target covers (300, 200) to (360, 260), so both centres should lie near (330, 230); the
    // tolerance of 1 leaves room for whole-pixel moves.
    rt::Rectangle focus = holder->getBounds(screen.get());
    rt::Rectangle goal = target->getBounds(screen.get());
    EXPECT_NEAR(focus.x + focus.width / 2, goal.x + goal.width / 2, 1);
    EXPECT_NEAR(focus.y + focus.height / 2, goal.y + goal.height / 2, 1);
}

} // namespace
} // namespace orvane
