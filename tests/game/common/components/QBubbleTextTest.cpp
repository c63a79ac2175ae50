/*
 * Follows floating text bubbles from creation to their end, by time, by removal from the tips
 * layer or by clearAll(). Each bubble puts its skin on the tips layer and counts as live until it
 * ends, so the tests watch the skin's parent, the live count and the layer's children together.
 */
#include <gtest/gtest.h>

#include "game/common/components/QBubbleText.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUINumber.h"
#include "runtime/text/TextField.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class QBubbleTextTest : public test::WidgetFixture {};

TEST_F(QBubbleTextTest, ASimpleBubbleRisesFromTheCentreForOneSecondAndIsGone) {
    auto bubble = QBubbleText::createSimple("金币+100");
    // The test's own reference keeps the skin readable after the bubble has ended and let it go.
    rt::Ref<orvane::KUISprite> skin = bubble->skin();
    EXPECT_EQ(skin->parent(), tips.get());
    EXPECT_EQ(skin->x(), WIDTH / 2);
    EXPECT_EQ(skin->y(), HEIGHT / 2);
    // Twelve frames land in the middle of the rise, where y lies strictly between start and end;
    // thirteen more pass the full second.
    frames(12);
    EXPECT_LT(skin->y(), HEIGHT / 2);
    EXPECT_GT(skin->y(), HEIGHT / 2 - QBubbleText::DEFAULT_RISE);
    frames(13);
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(QBubbleText::liveCount(), 0u);
    EXPECT_EQ(tips->numChildren(), 0);
}

TEST_F(QBubbleTextTest, ABubbleGivenAScaleGrowsToItsEndScale) {
    // Half a second from scale 0.5 to 1: after 6 frames the scale lies between the two and is
    // equal on both axes, and after 14 the bubble is gone.
    auto bubble = QBubbleText::createSimple("-120", 0.5, {.x = 100, .y = 300, .scale = 0.5}, {.scale = 1});
    rt::Ref<orvane::KUISprite> skin = bubble->skin();
    EXPECT_EQ(skin->scaleX(), 0.5);
    frames(6);
    EXPECT_GT(skin->scaleX(), 0.5);
    EXPECT_LT(skin->scaleY(), 1);
    EXPECT_EQ(skin->scaleX(), skin->scaleY());
    frames(8);
    EXPECT_EQ(skin->parent(), nullptr);
}

TEST_F(QBubbleTextTest, TheTextSetsTheBackgroundsHeightOrANumbersValue) {
    auto simple = QBubbleText::createSimple("提示");
    auto* text = dynamic_cast<rt::TextField*>(simple->skin()->namedChild("txtValue").get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "提示");
    // The text's y is its upper margin, and the background adds the same margin below, hence twice
    // y.
    EXPECT_EQ(simple->skin()->namedChild("mcBg")->height(), text->height() + 2 * text->y());

    auto number = QBubbleText::create("1234", "KUI_NumberBubble");
    auto* digits = dynamic_cast<orvane::KUINumber*>(number->skin()->namedChild("txtValue").get());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->value(), 1234);
}

TEST_F(QBubbleTextTest, ABubbleTakenOffTheLayerEndsAtOnceAndClearAllEndsTheRest) {
    auto first = QBubbleText::createSimple("一");
    QBubbleText::createSimple("二", 1, {.x = 100, .y = 200}, {.alpha = 0});
    QBubbleText::createSimple("三");
    // Taking the skin off the layer by hand must dispose its bubble, leaving two of three live.
    tips->removeChild(*first->skin());
    EXPECT_EQ(QBubbleText::liveCount(), 2u);
    EXPECT_TRUE(first->disposed());
    QBubbleText::clearAll();
    EXPECT_EQ(QBubbleText::liveCount(), 0u);
    EXPECT_EQ(tips->numChildren(), 0);
}

// The plain constructor throws, so a bubble cannot exist without the set-up done by the create
// functions.
TEST_F(QBubbleTextTest, IsMadeOnlyByCreate) {
    EXPECT_THROW(rt::make<QBubbleText>(), orvane::Error);
}

} // namespace
} // namespace game
