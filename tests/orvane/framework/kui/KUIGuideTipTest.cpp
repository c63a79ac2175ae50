/*
 * Follows a guide tip through its life: unbuilt on a screen, built and aligned on its target, then
 * ended when it leaves the stage. The fixture places the tip beside its target and counts the
 * arrivals and removals announced on the global event bus. Alignment and the end of a built tip
 * both happen on the next frame, so the tests step a frame between the action and the check, and
 * look at the counters to tell an announced removal from a silent one.
 */
#include <gtest/gtest.h>

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/events/OrvaneEvent.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUILabel.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

class KUIGuideTipTest : public test::KUIFixture {
protected:
    // The bus lives for the whole run; made before the fixture counts the live objects.
    static void SetUpTestSuite() { OrvaneFactory::GBC(); }
    void SetUp() override {
        KUIFixture::SetUp();
        auto tip = child<KUIGuideTipChildVO>("guideStart", "KUI_Tip", 100, 100);
        tip->content = "点击这里开始";
        // Names a sibling on the same screen, which the built tip looks up as its alignment
        // target.
        tip->relativeTarget = "bnStart";
        // The tip has to ignore this scale and the rotation below; the first test expects 1 and 0.
        tip->scaleX = 2;
        tip->rotation = 90;
        package = test::LayoutLibrary()
                      .item("KUI_Tip", spriteItem<KUIGuideTipLibItemVO>(
                                           "KUI_Tip", {child<KUIImageChildVO>("arrowFlag", "Bmp_Arrow"),
                                                       child<KUILabelChildVO>("txtContent"),
                                                       child<KUIImageChildVO>("focusFlag", "Bmp_Focus")}))
                      .item("KUI_Screen",
                            spriteItem("KUI_Screen",
                                       {child<KUIImageChildVO>("bnStart", "Bmp_Target", 300, 200), tip}))
                      .picture("Bmp_Arrow", 20, 20)
                      .picture("Bmp_Focus", 40, 40)
                      .picture("Bmp_Target", 60, 60)
                      .load();
        // Both listeners are in place before the screen is built and staged, so the counters start
        // with the first arrival.
        OrvaneFactory::GBC().addEventListener(
            OrvaneEvent::GUIDE_TIP_ADDED_TO_STAGE,
            rt::Listener::fn(package.get(), [this](rt::Event&) { ++added; }));
        OrvaneFactory::GBC().addEventListener(
            OrvaneEvent::GUIDE_TIP_REMOVED_FROM_STAGE,
            rt::Listener::fn(package.get(), [this](rt::Event&) { ++removed; }));
        screen = manager().getSprite("KUI_Screen");
        tip_ = rt::cast<KUIGuideTip>(screen->namedChild("guideStart"));
        ASSERT_TRUE(tip_);
    }
    void tearDownContent() override {
        // Disposes the screen and drops the references while the manager and the package are still
        // there; the base teardown ends both.
        screen->dispose();
        stage().removeChildren();
        screen = nullptr;
        tip_ = nullptr;
        KUIFixture::tearDownContent();
    }

    rt::Ref<KUISprite> screen;
    rt::Ref<KUIGuideTip> tip_;
    int added = 0;
    int removed = 0;
};

TEST_F(KUIGuideTipTest, AnUnbuiltTipIsEmptyAndAnnouncesEveryArrival) {
    EXPECT_EQ(tip_->numChildren(), 0);
    EXPECT_DOUBLE_EQ(tip_->scaleX(), 1);
    EXPECT_DOUBLE_EQ(tip_->rotation(), 0);
    EXPECT_FALSE(tip_->mouseEnabled());
    stage().addChild(screen);
    stage().removeChild(*screen);
    stage().addChild(screen);
    // Coming back counts as a new arrival, so two entries and one exit give 2 and 1.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 1);
    frames(1);
    EXPECT_FALSE(tip_->disposed()); // unbuilt: it stays
}

TEST_F(KUIGuideTipTest, BuildingShowsThePartsOnceAndAlignsTheFocusOnTheTarget) {
    stage().addChild(screen);
    tip_->buildChildren();
    // The second call must do nothing, or the tip would hold six parts instead of three.
    tip_->buildChildren();
    EXPECT_TRUE(tip_->isBuilt());
    EXPECT_EQ(tip_->numChildren(), 3);
    EXPECT_EQ(tip_->content()->label(), "点击这里开始");
    EXPECT_EQ(tip_->focusWidth(), 40);
    // A built tip takes no stretching from outside: its scale stays 1.
    tip_->setWidth(500);
    EXPECT_DOUBLE_EQ(tip_->scaleX(), 1);
    // Alignment runs on this frame. The move is the distance between the centres, (330, 230) minus
    // (120, 120), added to the tip's start at (100, 100).
    frames(1);
    // Focus (100, 100)-(140, 140), target (300, 200)-(360, 260): 210 right, 110 down.
    EXPECT_DOUBLE_EQ(tip_->x(), 310);
    EXPECT_DOUBLE_EQ(tip_->y(), 210);

    tip_->setFocusScaleX(2);
    EXPECT_EQ(tip_->focusWidth(), 80);
    // Width and scale of the focus are two views of one value: 20 over the picture's 40 gives 0.5
    // and replaces the scale of 2 set above.
    tip_->setFocusWidth(20);
    EXPECT_DOUBLE_EQ(tip_->focusScaleX(), 0.5);
    stage().removeChild(*screen);
    EXPECT_EQ(removed, 1);
}

TEST_F(KUIGuideTipTest, AlignmentTruncatesTowardZeroAndIgnoresAMissingTarget) {
    stage().addChild(screen);
    // No child of the screen has this name, so the alignment finds nothing and the tip keeps its
    // place.
    tip_->setRelativeTarget("bnNowhere");
    tip_->buildChildren();
    frames(1);
    EXPECT_DOUBLE_EQ(tip_->x(), 100);
    struct Case {
        double targetX;
        double moved;
    };
    // Focus and target are both 40 wide, so the distance between centres equals the distance in x.
    // From 100 to 110.5 is 10.5 and moves 10; from 100 to 89.5 is -10.5 and moves -10, where
    // rounding down would give -11.
    for (Case c : {Case{110.5, 10}, Case{89.5, -10}}) {
        auto target = rt::make<rt::Sprite>();
        target->graphics().beginFill(0);
        target->graphics().drawRect(0, 0, 40, 40);
        target->setX(c.targetX);
        target->setY(100);
        screen->addChild(target);
        const double before = tip_->x();
        tip_->focusAndMoveTo(target);
        frames(1);
        EXPECT_DOUBLE_EQ(tip_->x() - before, c.moved);
        // The next case's numbers assume a start at 100 again.
        tip_->setX(100);
    }
}

TEST_F(KUIGuideTipTest, ABuiltTipThatLeavesTheStageEndsOnTheNextFrame) {
    stage().addChild(screen);
    tip_->buildChildren();
    screen->removeChild(*tip_);
    screen->addChild(tip_); // back within the frame: it stays
    frames(1);
    EXPECT_FALSE(tip_->disposed());
    // The short absence was still announced, although it did not end the tip.
    EXPECT_EQ(removed, 1);
    screen->removeChild(*tip_);
    EXPECT_EQ(removed, 2);
    // The tip outlives its removal until this frame, which is what lets it be moved within one
    // frame.
    frames(1);
    EXPECT_TRUE(tip_->disposed());
    EXPECT_FALSE(tip_->isBuilt());
}

TEST_F(KUIGuideTipTest, DisposingDetachesWithoutAnnouncingTheRemoval) {
    stage().addChild(screen);
    tip_->buildChildren();
    // Disposal takes the tip out of its parent by itself. Listeners to the removal event hear
    // nothing of it, unlike when the tip is removed from the screen.
    tip_->dispose();
    EXPECT_EQ(tip_->parent(), nullptr);
    EXPECT_EQ(removed, 0);
}

} // namespace
} // namespace orvane
