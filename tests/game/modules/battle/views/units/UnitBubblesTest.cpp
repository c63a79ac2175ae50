/*
 * Measures the bubbles a unit raises for states, damage and healing against the edges of the
 * screen. The fixture shifts the field as a camera would and places units by their screen x, while
 * the bubbles' boxes are read on the tips layer. Each case takes the last child of that layer
 * right after raising a bubble, so nothing else may add one in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/components/QBubbleText.h"
#include "game/common/platform/Platform.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "orvane/framework/kui/KUISprite.h"
#include "tests/game/modules/battle/views/units/UnitFixture.h"

namespace game {
namespace {

constexpr int SHORT_WORD = 7001;
constexpr int LONG_WORD = 7002;
/// Where the field stands, as the camera puts it over the second stretch.
constexpr double FIELD_X = -2048;
/// Less than a pixel of the screen.
constexpr double ROUNDING = 0.5;

/// A battle area as wide as the whole field, so that units anywhere on the screen can be hit.
class EverywhereControl : public BaseBattleControl {
    RT_CLASS(EverywhereControl, BaseBattleControl, "game.test")

public:
    bool checkInBattleArea(double) const override { return true; }
};

// The members are public because the case table's lambdas call putOnAState through a
// UnitBubblesTest reference, which the derived test class could not do with protected members.
class UnitBubblesTest : public test::UnitFixture {
public:
    void SetUp() override {
        UnitFixture::SetUp();
        // The control is swapped before a unit is made, since makeUnit hands it to each unit. The
        // default area ends at 1536, while a unit at screen x 0 stands at 2048 on the field and
        // could not be hit there.
        ctrl->dispose();
        ctrl = rt::make<EverywhereControl>();
        test::fillTable<CLanguageDBModel>(test::table({
            {"7001", test::record({{"id", SHORT_WORD}, {"zh_cn", "晕"}})},
            {"7002", test::record({{"id", LONG_WORD}, {"zh_cn", "攻击力大幅降低并且移动缓慢"}})},
        }));
        field->setX(FIELD_X);
    }

    /// A unit whose foot point stands at that x of the screen.
    rt::Ref<test::TestUnit> unitOnScreenAt(double screenX) {
        rt::Ref<test::TestUnit> unit = makeUnit();
        // Undoes the field's shift: screen x 8 becomes 8 + 2048 = 2056. It replaces the x of 600
        // that makeUnit set.
        unit->setX(screenX - FIELD_X);
        return unit;
    }
    void putOnAState(test::TestUnit& unit, int word) {
        // Each word gets its own state id, 13001 or 13002.
        rt::Ref<CStateVo> row = stateRow(6000 + word, 3);
        row->tip_lang_id = word;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(unit.appendBuffDebuff(row, nullptr, 0, false));
    }
    /// The latest bubble on the tips layer.
    orvane::KUISprite& latestBubble() {
        auto* bubble = dynamic_cast<orvane::KUISprite*>(&tips->getChildAt(tips->numChildren() - 1));
        EXPECT_NE(bubble, nullptr);
        return *bubble;
    }
    /// The bubble's box on the screen at its full size.
    static rt::Rectangle fullSizeBox(orvane::KUISprite& bubble) {
        // Bounds taken in the bubble's own space leave out its scale, so a bubble still growing is
        // measured at full size. Adding its position moves the box into the layer's coordinates.
        rt::Rectangle box = bubble.getBounds(&bubble);
        box.x += bubble.x();
        box.y += bubble.y();
        return box;
    }
    static double widthOf(orvane::KUISprite& bubble, const char* child) {
        return bubble.namedChild(child)->getBounds(&bubble).width;
    }
};

TEST_F(UnitBubblesTest, AStateTipIsAsWideAsItsWordAndStandsCentredOverTheUnit) {
    const double middle = Platform::WIDTH() / 2.0;
    double widths[2] = {};
    int i = 0;
    for (int word : {SHORT_WORD, LONG_WORD}) {
        rt::Ref<test::TestUnit> unit = unitOnScreenAt(middle);
        putOnAState(*unit, word);
        orvane::KUISprite& tip = latestBubble();
        const double text = widthOf(tip, QBubbleText::TEXT_CHILD);
        widths[i++] = widthOf(tip, QBubbleText::BACKGROUND_CHILD);
        EXPECT_GT(text, 0) << word;
        // The background follows the text, with one margin on each side.
        EXPECT_NEAR(widthOf(tip, QBubbleText::BACKGROUND_CHILD), text + 2 * Unit::STATE_TIP_MARGIN, ROUNDING)
            << word;
        const rt::Rectangle box = fullSizeBox(tip);
        EXPECT_NEAR(box.x + box.width / 2, middle, ROUNDING) << word;
    }
    // One character against thirteen; the factor of 3 leaves room for the margins, which are the
    // same in both.
    EXPECT_LT(widths[0] * 3, widths[1]) << "a short word has a short tip";
}

TEST_F(UnitBubblesTest, BubblesOverAUnitAtTheScreensSideShowWhole) {
    // The lambdas capture nothing, so they fit a plain function pointer; the fixture and the unit
    // come in as arguments.
    struct Case {
        const char* what;
        void (*show)(UnitBubblesTest&, test::TestUnit&);
    };
    const Case bubbles[] = {
        {"a long state's tip", [](UnitBubblesTest& t, test::TestUnit& u) { t.putOnAState(u, LONG_WORD); }},
        {"a short state's tip", [](UnitBubblesTest& t, test::TestUnit& u) { t.putOnAState(u, SHORT_WORD); }},
        {"a damage number",
         [](UnitBubblesTest&, test::TestUnit& u) { u.hurt(123456, 0, nullptr, false, false, false); }},
        {"a critical number",
         [](UnitBubblesTest&, test::TestUnit& u) { u.hurt(123456, 0, nullptr, true, false, false); }},
        {"a heal", [](UnitBubblesTest&, test::TestUnit& u) { u.cure(123456, nullptr); }},
    };
    const double width = Platform::WIDTH();
    for (const Case& c : bubbles)
        for (double at : {0.0, 8.0, width - 8, width}) {
            rt::Ref<test::TestUnit> unit = unitOnScreenAt(at);
            c.show(*this, *unit);
            const rt::Rectangle box = fullSizeBox(latestBubble());
            EXPECT_GE(box.left(), Unit::BUBBLE_SCREEN_MARGIN - ROUNDING) << c.what << " at " << at;
            EXPECT_LE(box.right(), width - Unit::BUBBLE_SCREEN_MARGIN + ROUNDING) << c.what << " at " << at;
            // Moved in no further than it takes: it still touches the side it stood over.
            const double side = at < width / 2 ? box.left() : width - box.right();
            EXPECT_NEAR(side, Unit::BUBBLE_SCREEN_MARGIN, ROUNDING) << c.what << " at " << at;
            unit->dispose();
        }
}

} // namespace
} // namespace game
