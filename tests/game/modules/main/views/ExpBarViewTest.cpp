/*
 * Checks ExpBarView through the scroll rectangle it sets on its filling sprite, which is the part
 * of the filling that shows. The tests cover how value, maximum and percent pull on each other,
 * how percent rounds and clamps, and what is left after dispose.
 */
#include <gtest/gtest.h>

#include "game/modules/main/views/ExpBarView.h"
#include "runtime/display/Sprite.h"

namespace game {
namespace {

constexpr int OFFSET = 13;
constexpr int WIDTH = 133;

// The bars and their fillings are freed at the end of each test, as at the end of a frame.
class ExpBarViewTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Object::collect(); }
};

// Returns -1 when there is no rectangle, to tell an unclipped sprite from one clipped to width 0.
double shownWidth(const rt::Ref<rt::Sprite>& fill) {
    return fill->scrollRect() ? fill->scrollRect()->width : -1;
}

TEST_F(ExpBarViewTest, ValueAndMaximumPushEachOtherAndThePercentSetsTheValue) {
    auto fill = rt::make<rt::Sprite>();
    auto bar = rt::make<ExpBarView>(fill, OFFSET, WIDTH, 12);
    EXPECT_EQ(shownWidth(fill), 0) << "nothing shows before a value";
    EXPECT_EQ(fill->scrollRect()->height, 12);

    bar->setMaxValue(100);
    bar->setValue(0);
    EXPECT_EQ(shownWidth(fill), OFFSET) << "the rounded start always shows";
    // A value above the maximum raises the maximum, while a maximum below the value lowers the
    // value.
    bar->setValue(150);
    EXPECT_EQ(bar->maxValue(), 150);
    bar->setMaxValue(50);
    EXPECT_EQ(bar->value(), 50);
    bar->setPercent(0);
    EXPECT_EQ(bar->value(), 0);
    bar->setPercent(100);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(shownWidth(fill), WIDTH + OFFSET);
    bar->setValue(-5);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ExpBarViewTest, PercentRoundsHalvesUpAndClampsAtItsEnds) {
    auto bar = rt::make<ExpBarView>(rt::make<rt::Sprite>(), 0, 198, 10);
    bar->setMaxValue(200);
    // Of 200, the value 1 is 0.5 percent and gives 1, 3 is 1.5 and gives 2, and 199 is 99.5 and
    // gives 100.
    for (auto [value, percent] : {std::pair{1.0, 1}, {3.0, 2}, {199.0, 100}, {0.0, 0}}) {
        bar->setValue(value);
        EXPECT_EQ(bar->percent(), percent) << value;
    }
    bar->setPercent(250);
    EXPECT_EQ(bar->value(), 200);
    bar->setPercent(-3);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ExpBarViewTest, AfterDisposeTheValueChangesAndNothingIsDrawn) {
    auto fill = rt::make<rt::Sprite>();
    auto bar = rt::make<ExpBarView>(fill, OFFSET, WIDTH, 12);
    bar->setMaxValue(10);
    bar->setValue(5);
    double before = shownWidth(fill);
    bar->dispose();
    bar->setValue(10);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(shownWidth(fill), before);
}

} // namespace
} // namespace game
