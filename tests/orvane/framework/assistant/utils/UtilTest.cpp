/*
 * Checks the static helpers of Util in two groups. The formatting tests compare times, numbers,
 * strings and dumped values with exact text and need no display, so they use plain TEST. The rest
 * run on DisplayFixture, whose box and layer helpers build small trees with known sizes, and check
 * random ranges, filters, centring, scaling, coordinate conversion and depth. Expected positions
 * are worked out by hand from those sizes, so a change to a box means working out the numbers
 * after it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/utils/Effect.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

using test::DisplayFixture;

class UtilTest : public DisplayFixture {};

TEST(UtilFormat, TimesAndNumbersFormatAsTheGameShowsThem) {
    struct Case {
        double ms;
        bool withHours;
        const char* text;
    };
    // 3661000 ms is 3661 s, that is 1 h, 1 min and 1 s. Without hours the hour is dropped rather
    // than added to the minutes, so 65 minutes read 05:00. Part seconds are cut off, so 59999
    // gives 59, and hours may run past two digits.
    const Case cases[] = {
        {0, false, "00:00"},
        {3661000, true, "01:01:01"},
        {3661000, false, "01:01"},
        {65 * 60000, false, "05:00"},
        {65 * 60000, true, "01:05:00"},
        {59999, false, "00:59"},
        {360000000, true, "100:00:00"},
        // A count-down that has passed its end shows zero, not a negative second.
        {-1, false, "00:00"},
        {-1, true, "00:00:00"},
        {-3600000, true, "00:00:00"},
        {std::nan(""), false, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::getTimerByMSecond(c.ms, c.withHours), c.text) << c.ms;

    // The argument is in seconds: 3725 = 1 * 3600 + 2 * 60 + 5, and the parts are not padded. With
    // false, each part that is not zero is written with a colon after it and zero parts are
    // skipped, so 60 gives only the minute and 0 gives nothing.
    EXPECT_EQ(Util::getTimeString(3725), "1:2:5");
    EXPECT_EQ(Util::getTimeString(3725, false), "1:2:5:");
    EXPECT_EQ(Util::getTimeString(60, false), "1:");
    EXPECT_EQ(Util::getTimeString(0, false), "");
    EXPECT_EQ(Util::getTimeString(-5), "0:0:0");

    EXPECT_EQ(Util::formatIntTo(7, 3), "007");
    // The width is a minimum: a longer number keeps its digits instead of being cut to three.
    EXPECT_EQ(Util::formatIntTo(12345, 3), "12345");
    // The first number is padded to two digits and the second to three by default, so 5 and 12
    // join as 05 and 012. The third argument changes the second width: 3 becomes 03.
    EXPECT_EQ(Util::assetName(5, 12), "05012.pkg");
    EXPECT_EQ(Util::assetName(12, 3, 2, "png"), "1203.png");
}

TEST(UtilFormat, TrimStringRemovesEverySpaceButKeepsTabsAndLineBreaks) {
    EXPECT_EQ(Util::trimString(" 张 三 "), "张三");
    EXPECT_EQ(Util::trimString("a\tb\nc d"), "a\tb\ncd");
}

TEST(UtilFormat, ObjectsDumpWithIndentedMembers) {
    rt::Value record = rt::Value::object();
    record.set("name", "Lin");
    record.set("items", rt::Value::array({1, true}));
    // Each level adds one tab, and an array is dumped under the same word as an object, with its
    // indexes as member names.
    EXPECT_EQ(Util::getObjFormat(record), "object\n\tname:Lin\n\titems:object\n\t\t0:1\n\t\t1:true");
    EXPECT_EQ(Util::getObjFormat(nullptr), "null");

    // An array that holds itself ends instead of recursing forever.
    rt::Value loop = rt::Value::array();
    loop.push(loop);
    EXPECT_NO_THROW(Util::getObjFormat(loop));
    // The array holds itself, so it is emptied by hand to break that cycle before the value goes
    // out of scope.
    loop.asArray()->dense.clear();
}

TEST_F(UtilTest, RandomBetweenReachesTheSecondBoundButNotTheFirst) {
    // The extremes start outside the range on the wrong side, so the first draw replaces both.
    // toInt cuts off the fraction: draws from 8 up to but not including 15 become 8 to 14, and
    // 2000 draws are enough to expect both ends.
    int lowest = 100, highest = -100;
    for (int i = 0; i < 2000; ++i) {
        double up = Util::randomBetween(8, 15);
        EXPECT_GT(up, 8);
        EXPECT_LE(up, 15);
        double down = Util::randomBetween(15, 8);
        EXPECT_GE(down, 8);
        EXPECT_LT(down, 15);
        lowest = std::min(lowest, rt::toInt(down));
        highest = std::max(highest, rt::toInt(down));
    }
    EXPECT_EQ(lowest, 8);
    EXPECT_EQ(highest, 14);
}

TEST_F(UtilTest, DisablingGreysOnceAndEnablingRemovesOnlyTheGrey) {
    auto button = box(20, 20);
    // The glow is there beforehand to show that the grey filter is appended after existing
    // filters, and that enabling removes the grey alone. The second disabling call must not append
    // it again.
    button->setFilters({Effect::GLOW});
    Util::interactiveEnabled(*button, false);
    Util::interactiveEnabled(*button, false);
    EXPECT_FALSE(button->mouseEnabled());
    ASSERT_EQ(button->filters().size(), 2u);
    EXPECT_EQ(std::get<rt::GlowFilter>(button->filters()[0]), Effect::GLOW);
    EXPECT_EQ(std::get<rt::ColorMatrixFilter>(button->filters()[1]), Effect::GRAY_FILTER);

    Util::interactiveEnabled(*button, true);
    EXPECT_TRUE(button->mouseEnabled());
    ASSERT_EQ(button->filters().size(), 1u);
    EXPECT_EQ(std::get<rt::GlowFilter>(button->filters()[0]), Effect::GLOW);
}

TEST_F(UtilTest, SetCenterPutsTheCentreOfTheAreaOnThePoint) {
    auto parent = layer();
    auto body = box(100, 50, 3, 4);
    parent->addChild(body);
    // The body is 100 by 50, so its corner lands at 640 - 50 = 590 and 384 - 25 = 359, whatever
    // its position was.
    Util::setCenter(body, 640, 384);
    EXPECT_EQ(body->x(), 590);
    EXPECT_EQ(body->y(), 359);

    // The area's bounds, not the body's, are centred: here a frame 20 px left of the body.
    auto frame = box(200, 100, body->x() - 20, body->y());
    parent->addChild(frame);
    // The frame spans 570 to 770 and 359 to 459, so its centre is (670, 409). The body moves by
    // the frame's distance from the point, -30 and -25, from (590, 359) to (560, 334).
    Util::setCenter(body, 640, 384, false, 1, frame.get());
    EXPECT_EQ(body->x(), 560);
    EXPECT_EQ(body->y(), 334);

    // With animation on, the move is handed back as a tween, and the body reaches its target only
    // after frames have run: 100 - 50 = 50 and 100 - 25 = 75.
    rt::Ref<rt::Tween> tween = Util::setCenter(body, 100, 100, true, 1);
    ASSERT_TRUE(tween);
    host().frames(30);
    EXPECT_EQ(body->x(), 50);
    EXPECT_EQ(body->y(), 75);

    // A body without a parent has no space to be centred in, so the call raises an Error.
    EXPECT_THROW(Util::setCenter(box(1, 1), 0, 0), Error);
}

TEST_F(UtilTest, ScaleAndAlignFitsAndCentresOnTheSibling) {
    auto parent = layer();
    auto picture = box(200, 100);
    auto slot = box(100, 100, 300, 300);
    parent->addChild(picture);
    parent->addChild(slot);
    // The smaller ratio wins: 100 / 200 = 0.5 against 100 / 100 = 1. The picture becomes 100 by 50
    // and sits (100 - 50) / 2 = 25 below the slot's top edge, at y 325.
    Util::scaleAndAlign(picture, *slot);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(picture->scaleY(), 0.5);
    EXPECT_EQ(picture->x(), 300);
    EXPECT_EQ(picture->y(), 325);

    EXPECT_THROW(Util::scaleAndAlign(box(1, 1), *slot), Error);

    auto photo = box(50, 200);
    // For a 50 by 200 box the ratios are 2 and 0.5. scaleTo takes the smaller, so the whole
    // picture fits, and scaleToMax takes the larger, so the area is covered.
    Util::scaleTo(*photo, 100, 100);
    EXPECT_DOUBLE_EQ(photo->scaleX(), 0.5);
    auto banner = box(50, 200);
    Util::scaleToMax(*banner, 100, 100);
    EXPECT_DOUBLE_EQ(banner->scaleX(), 2);
    // A sprite without content has no width or height to divide by, so its scale must stay 1.
    auto empty = rt::make<rt::Sprite>();
    Util::scaleTo(*empty, 100, 100);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(UtilTest, PointsConvertThroughEveryAncestorUpToTheContainer) {
    auto outer = layer();
    outer->setX(1000);
    auto middle = box(10, 10, 10, 20);
    middle->setScaleX(2);
    auto inner = box(10, 10, 5, 5);
    outer->addChild(middle);
    middle->addChild(inner);
    // The point (1, 1) is (6, 6) in middle. Scaling makes x 12, and middle's position adds 10 and
    // 20, giving (22, 26). The container's own x of 1000 must not enter the result.
    rt::Point p = Util::localToParent(*inner, *outer, 1, 1);
    EXPECT_DOUBLE_EQ(p.x, 10 + 2 * (5 + 1));
    EXPECT_DOUBLE_EQ(p.y, 20 + 5 + 1);
    rt::Point back = Util::parentToLocal(*outer, *inner, p.x, p.y);
    EXPECT_DOUBLE_EQ(back.x, 1);
    EXPECT_DOUBLE_EQ(back.y, 1);
    EXPECT_THROW(Util::localToParent(*box(1, 1), *outer), ArgumentError);
    EXPECT_THROW(Util::parentToLocal(*middle, *outer), ArgumentError);
}

TEST_F(UtilTest, CheckDepthAnswersTheObjectDrawnAbove) {
    auto root = layer();
    auto left = rt::make<rt::Sprite>();
    auto right = rt::make<rt::Sprite>();
    root->addChild(left);
    root->addChild(right);
    auto leaf = box(1, 1);
    auto deep = rt::make<rt::Sprite>();
    auto deeper = box(1, 1);
    left->addChild(leaf);
    right->addChild(deep);
    deep->addChild(deeper);

    // At the common parent the later child is drawn above, so right beats left, and anything
    // inside right beats anything inside left in either argument order. When one object contains
    // the other, the container is the answer.
    EXPECT_EQ(Util::checkDepth(left.get(), right.get()), right.get());
    EXPECT_EQ(Util::checkDepth(left.get(), leaf.get()), left.get());
    EXPECT_EQ(Util::checkDepth(deeper.get(), right.get()), right.get());
    EXPECT_EQ(Util::checkDepth(leaf.get(), deeper.get()), deeper.get());
    EXPECT_EQ(Util::checkDepth(deeper.get(), leaf.get()), deeper.get());
    EXPECT_EQ(Util::checkDepth(leaf.get(), box(1, 1).get()), nullptr);

    // The third argument limits how far the search may climb. One step is too few to bring these
    // two branches to root, so the answer is null and a message is logged, although a common
    // parent exists.
    EXPECT_EQ(Util::checkDepth(leaf.get(), deeper.get(), 1), nullptr);
    EXPECT_TRUE(loggedStart("没有追溯到公共的父容器，则返回null,剩余时间:"));
}

TEST_F(UtilTest, SetTextBoldBoldsTheWholeText) {
    auto field = rt::make<rt::TextField>();
    field->setText("名字");
    Util::setTextBold(*field, true);
    // Both formats are checked: the one on the present text and the default that later text takes.
    EXPECT_EQ(field->getTextFormat().bold, true);
    EXPECT_EQ(field->defaultTextFormat().bold, true);
    Util::setTextBold(*field, false);
    EXPECT_EQ(field->getTextFormat().bold, false);
}

TEST_F(UtilTest, AGreyedControlIsDrawnGrey) {
    auto button = rt::make<rt::Sprite>();
    button->graphics().beginFill(0xC03020);
    button->graphics().drawRect(0, 0, 40, 40);
    stage().addChild(button);
    Util::interactiveEnabled(*button, false);
    rt::Ref<rt::BitmapData> shot = stage().screenshot();
    std::uint32_t pixel = shot->getPixel32(20, 20);
    std::uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    EXPECT_NEAR(red, green, 1);
    EXPECT_NEAR(green, blue, 1);
    // Grey is the weighted sum of the fill's channels: 0.3086 * 192 + 0.6094 * 48 + 0.0820 * 32 is
    // about 91. The margins leave room for rounding in the renderer.
    EXPECT_NEAR(red, 0.3086 * 0xC0 + 0.6094 * 0x30 + 0.0820 * 0x20, 2);
}

} // namespace
} // namespace orvane
