/*
 * Checks how a map field stands on the screen, scrolls its layers, orders its units and shakes,
 * without reading a file. A small subclass supplies the widths and reports the map as complete
 * inside _loadMap(), so a field is ready for use as soon as init() returns. The tests then change
 * the offset, the units or the screen size and read the layers' places. The last test uses the
 * base class itself, whose init() has to refuse.
 */
#include <gtest/gtest.h>

#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/event/Event.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

/// A field whose map is in at once, with the widths that the test gives.
class FixedMapField : public BaseMapField {
public:
    FixedMapField(int mapWidth, int backWidth) : width_(mapWidth), backWidth_(backWidth) {}
    // Counts the calls to _renderMapAdorns(), which shows whether a new offset was treated as a
    // change.
    int renders = 0;

protected:
    // The widths are set before completion is reported, so whoever reacts to it already finds
    // them.
    void _loadMap(const std::string&) override {
        m_nMapWidth = width_;
        mapBgWidth_ = backWidth_;
        _sendMapComplete();
    }
    void _renderMapAdorns() override { ++renders; }

private:
    int width_, backWidth_;
};

class BaseMapFieldTest : public test::ScreenFixture {
protected:
    // With the default widths on a screen 1280 wide, the map can scroll by 1720 pixels and the
    // back layer by 720.
    rt::Ref<FixedMapField> field(int mapWidth = 3000, int backWidth = 2000) {
        auto made = rt::make<FixedMapField>(mapWidth, backWidth);
        made->init("map");
        return made;
    }
    static rt::Ref<rt::Sprite> unitAt(double x, double y) {
        auto unit = rt::make<rt::Sprite>();
        unit->setX(x);
        unit->setY(y);
        return unit;
    }
};

TEST_F(BaseMapFieldTest, StandsSoThatTheMapsBottomMeetsTheScreensAndStartsWithoutLayers) {
    Platform::setHEIGHT(700);
    auto made = rt::make<FixedMapField>(3000, 2000);
    // The place is right before init(): a map 768 high on a screen of 700 starts at -68, which
    // cuts off its top and keeps the road in view.
    EXPECT_EQ(made->y(), 700 - 768);
    EXPECT_EQ(made->unitsContainer(), nullptr);
    made->init("map");
    // init() creates the layers, from the back at index 0 to the units at 2, with one more above
    // them.
    ASSERT_EQ(made->numChildren(), 4);
    EXPECT_EQ(&made->getChildAt(0), made->backLayer());
    EXPECT_EQ(&made->getChildAt(2), made->unitsContainer());
    EXPECT_FALSE(made->unitsContainer()->mouseEnabled());
    EXPECT_FALSE(made->unitsContainer()->mouseChildren());
    made->dispose();
}

TEST_F(BaseMapFieldTest, ANewWindowSizeBringsTheMapsBottomToTheScreensNewBottom) {
    Platform::setHEIGHT(700);
    auto made = field();
    fitTheScreenTo(1280, 768);
    EXPECT_EQ(made->y(), 0);
    fitTheScreenTo(1024, 600);
    // 600 - 768 gives -168, and the disposed field below has to stay at that value when the screen
    // grows again.
    EXPECT_EQ(made->y(), 600 - 768);
    made->dispose();
    fitTheScreenTo(1280, 768);
    EXPECT_EQ(made->y(), 600 - 768) << "a field that is gone no longer follows the screen";
}

TEST_F(BaseMapFieldTest, TheBackLayerScrollsSoThatBothRightEdgesReachTheScreensTogether) {
    struct Case {
        int mapWidth, backWidth;
        double offset, back;
    };
    // The back moves by offset * (backWidth - 1280) / (mapWidth - 1280): -860 * 720 / 1720 is
    // -360. A back of 1000 is narrower than the screen and stays at 0. In the last case the map is
    // exactly as wide as the screen, so the divisor would be 0, and the back stays at 0 too.
    for (Case c : {Case{3000, 2000, -1720, -720}, Case{3000, 2000, -860, -360}, Case{3000, 1000, -1720, 0},
                   Case{3000, 1000, -500, 0}, Case{1280, 2000, -10, 0}}) {
        rt::Ref<FixedMapField> made = field(c.mapWidth, c.backWidth);
        made->setScrollX(c.offset);
        EXPECT_DOUBLE_EQ(made->backLayer()->x(), c.back)
            << c.mapWidth << " " << c.backWidth << " " << c.offset;
        EXPECT_DOUBLE_EQ(made->foreLayer()->x(), c.offset);
        made->setScrollX(0);
        EXPECT_EQ(made->backLayer()->x(), 0);
        EXPECT_EQ(made->unitsContainer()->x(), 0);
        made->dispose();
    }
}

TEST_F(BaseMapFieldTest, TheOffsetKeepsItsIntegerPartWhileTheLayersTakeTheValue) {
    rt::Ref<FixedMapField> made = field();
    made->setScrollX(-10.7);
    EXPECT_DOUBLE_EQ(made->foreLayer()->x(), -10.7);
    EXPECT_DOUBLE_EQ(made->topEffectsLayer()->x(), -10.7);
    // The fraction is cut towards zero: -10.7 becomes -10, where rounding down would give -11.
    EXPECT_EQ(made->scrollX(), -10);
    EXPECT_EQ(made->renders, 1);
    // The new value is compared with the stored -10, so it counts as unchanged, and the layers
    // stay at -10.7.
    made->setScrollX(-10);
    EXPECT_EQ(made->renders, 1) << "the same offset again changes nothing";
    EXPECT_DOUBLE_EQ(made->foreLayer()->x(), -10.7);
    made->dispose();
}

TEST_F(BaseMapFieldTest, TheDepthSortDrawsLowerAndFurtherRightOverAndKeepsUnderEffectsBelow) {
    rt::Ref<FixedMapField> made = field();
    rt::Ref<rt::Sprite> low = unitAt(100, 700), left = unitAt(100, 500), right = unitAt(200, 500);
    // Added in an order that differs from the sorted one, so the result cannot come from the order
    // of adding.
    made->addUnit(low);
    made->addUnit(right);
    made->addUnit(left);
    auto under = rt::make<orvane::BmpMC>();
    made->addEffectMC(under, BaseMapField::EFFECT_UNDER_UNITS);
    auto sorted = rt::make<orvane::BmpMC>();
    // Between the units at 500 and the one at 700, so the effect has to be drawn between them.
    sorted->setY(600);
    made->addEffectMC(sorted, BaseMapField::EFFECT_SORTED);
    made->sortUnits();
    rt::Sprite& units = *made->unitsContainer();
    EXPECT_EQ(units.getChildIndex(*under), 0);
    EXPECT_LT(units.getChildIndex(*left), units.getChildIndex(*right));
    EXPECT_LT(units.getChildIndex(*right), units.getChildIndex(*sorted));
    EXPECT_LT(units.getChildIndex(*sorted), units.getChildIndex(*low));

    made->removeEffectMC(*sorted);
    // The three units remain. The effect under them is not among the sorted objects, which is why
    // sorting leaves it at the bottom.
    EXPECT_EQ(made->sortObjects().size(), 3U);
    made->removeUnit(*low);
    EXPECT_EQ(made->units().size(), 2U);
    EXPECT_EQ(low->parent(), nullptr);
    made->clearAllUnits();
    // The effect under the units was never removed on its own, so clearing the units empties the
    // whole layer.
    EXPECT_EQ(units.numChildren(), 0);
    made->dispose();
}

TEST_F(BaseMapFieldTest, ASecondShakeRestartsTheClockButKeepsTheFirstDuration) {
    rt::Ref<FixedMapField> made = field();
    made->setScrollX(-500);
    made->startShake(2000);
    frames(3); // 125 ms
    made->startShake(500);
    // The start of the second shake, from which the duration is measured. The limit of 3000 in the
    // loop ends the test even if the shaking does not stop.
    double second = host_->millis();
    while (made->isShaking() && host_->millis() - second < 3000) {
        // The shake may not push the offset above 0, which would open a gap at the map's left
        // edge.
        EXPECT_LE(made->scrollX(), 0);
        EXPECT_LT(made->foreLayer()->y(), 5);
        frames(1);
    }
    // The 2000 of the first call counts from the second call, not the 500 asked for then. The
    // upper bound leaves about two frames of some 42 ms.
    EXPECT_GE(host_->millis() - second, 2000);
    EXPECT_LT(host_->millis() - second, 2100);
    EXPECT_EQ(made->foreLayer()->y(), 0);
    EXPECT_EQ(made->unitsContainer()->y(), 0);
    EXPECT_EQ(made->backLayer()->y(), 0);
    made->dispose();
}

TEST_F(BaseMapFieldTest, AFieldThatDoesNotLoadItsOwnMapRefusesToInit) {
    auto made = rt::make<BaseMapField>();
    try {
        // The call has to throw; reaching the next line means that a field without a loader was
        // accepted.
        made->init("map");
        FAIL() << "init without a loader of its own";
    } catch (const orvane::Error& error) {
        EXPECT_STREQ(error.what(), BaseMapField::LOAD_MAP_NOT_OVERRIDDEN);
    }
    made->dispose();
}

} // namespace
} // namespace game
