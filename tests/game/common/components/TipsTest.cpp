/*
 * Checks the text tip's size, its placing and its delay. Content is either plain text or a record
 * that also carries a function for the position. setDelayShow() then makes the tip visible, at
 * once for 0 or after the given milliseconds, and puts it at the function's point or else at the
 * pointer. Turning a source's point into the tip's coordinates is tested apart.
 */
#include <gtest/gtest.h>

#include "game/common/components/ComplexTipVO.h"
#include "game/common/components/TextTip.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class TipsTest : public test::WidgetFixture {
protected:
    // Puts the tip on the layer before its content is set, the reverse of the order in the first
    // test.
    rt::Ref<TextTip> tipOnLayer(rt::Value content) {
        auto tip = rt::make<TextTip>();
        tips->addChild(rt::Ref<rt::DisplayObject>(tip->skin()));
        tip->setContent(std::move(content));
        return tip;
    }
};

TEST_F(TipsTest, ATextTipsBackgroundIsFifteenWiderAndTwentyHigherThanItsText) {
    for (const char* text : {"攻击 +12", "一段较长的说明文字，足够宽"}) {
        // As the tip manager does it: the content first, then onto the layer.
        auto tip = rt::make<TextTip>();
        tip->setContent(text);
        tips->addChild(rt::Ref<rt::DisplayObject>(tip->skin()));
        frames(1);
        EXPECT_EQ(tip->txtContent->text(), text);
        EXPECT_EQ(tip->mcBg->width(), tip->txtContent->width() + TextTip::BACKGROUND_EXTRA_WIDTH);
        EXPECT_EQ(tip->mcBg->height(), tip->txtContent->height() + TextTip::BACKGROUND_EXTRA_HEIGHT);
        tip->dispose();
    }
}

// The first function takes nothing and returns a fixed point. The second is handed the tip, so a
// position can depend on its size; the stored pointer proves that it gets this very tip.
TEST_F(TipsTest, ALocationMethodPlacesTheTipWithOrWithoutTheTip) {
    auto tip = tipOnLayer(nullptr);
    tip->setContent(rt::Value(rt::make<ComplexTipVO>("文字", ComplexTipVO::Place([] {
                                                         return rt::Point{100, 200};
                                                     }))));
    tip->setDelayShow(0);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->x(), 100);
    EXPECT_EQ(tip->y(), 200);

    ComplexTip* measured = nullptr;
    tip->setContent(rt::Value(rt::make<ComplexTipVO>("文字", ComplexTipVO::PlaceTip([&](ComplexTip& t) {
                                                         measured = &t;
                                                         return rt::Point{30, 40};
                                                     }))));
    tip->setDelayShow(0);
    EXPECT_EQ(measured, tip.get());
    EXPECT_EQ(tip->x(), 30);
    tip->dispose();
}

TEST_F(TipsTest, ADelayedTipShowsLaterAtThePointerAndStaysThere) {
    host_->move(300, 250);
    auto tip = tipOnLayer("文字");
    tip->setDelayShow(500);
    EXPECT_FALSE(tip->visible());
    // Thirteen frames are enough to pass the 500 ms.
    frames(13);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->x(), 300);
    EXPECT_EQ(tip->y(), 250);
    // The pointer's place is read once, when the tip appears, so this later move must not drag the
    // tip along.
    host_->move(400, 300);
    frames(5);
    EXPECT_EQ(tip->x(), 300);
    tip->dispose();
}

TEST_F(TipsTest, CoordinatesTurnIntoTheTipsParentOnlyOnTheStage) {
    auto tip = tipOnLayer("文字");
    tips->setX(10);
    auto source = rt::make<rt::Sprite>();
    source->setX(50);
    // A source off the stage has no common coordinates with the tip, so the point comes back
    // unchanged.
    EXPECT_EQ(tip->convertCoordinate(*source, {5, 5}), (rt::Point{5, 5}));
    stage().addChild(source);
    // On the stage the source's offset is added and the layer's taken off: 5 + 50 - 10 = 45, while
    // y stays 5.
    EXPECT_EQ(tip->convertCoordinate(*source, {5, 5}), (rt::Point{45, 5}));
    tip->dispose();
}

} // namespace
} // namespace game
