/*
 * Checks the number rules behind units, skills and fights against results worked out by hand. The
 * CalculatorTest cases fill two config tables, call Calculator::init() and then ask for values by
 * unit, series, level and property or by skill id. The CalculatorFormulaTest cases take their
 * numbers straight from the arguments and run without that fixture. A missing row is answered with
 * 0 or an empty list, while a part that is no number, or two ratings of zero, shows up as NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/common/utils/Calculator.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using test::record;
using test::table;

// WARRIOR takes its values from the role's row 111 and BEAST from the beast's row 211.
constexpr int WARRIOR = 999991;
constexpr int BEAST = 100001;

class CalculatorTest : public orvane::test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // Attack of series 1: a role's row (111) with a straight curve, a beast's (211) with a
        // square one.
        test::fillTable<CAttributeFormulaRatioDBModel>(table({
            {"111", record({{"topLimit", 1000},
                            {"proportion", 80},
                            {"initValue", 1000},
                            {"ratio", 1},
                            {"maxLevel", 50},
                            {"baseValue", 60},
                            {"levelWeights", 90}})},
            {"211", record({{"topLimit", 1000},
                            {"proportion", 80},
                            {"initValue", 1000},
                            {"ratio", 2},
                            {"maxLevel", 50},
                            {"baseValue", 75},
                            {"beastBaseWeights", 3},
                            {"beastWeights", 2}})},
        }));
        // Parts of a rule are split by |, and each rule in the list gives one value of the result.
        // Type 1 reads a, b and c as nearest(base * a) + int(level * b) * c. Type 2 uses a power
        // curve when a rule has six parts.
        test::fillTable<CSkillDBModel>(table({
            {"200001", record({{"type", 1}, {"ratios", rt::Value::array({"1.5|0.5|10", "2|1"})}})},
            {"200002", record({{"type", 2}, {"ratios", rt::Value::array({"100|10|2|0|1|0", "0.5|1|1"})}})},
            {"200003",
             record({{"type", 2}, {"valueType", 1}, {"ratios", rt::Value::array({"100|10|2|0|1|0"})}})},
            {"200004", record({{"type", 1}, {"ratios", rt::Value::array({"x|1|1", "2abc|1.5e1|1"})}})},
        }));
        Calculator::init();
    }
    void TearDown() override {
        // Goes before the base class takes the registry down, in the reverse order of SetUp.
        Calculator::release();
        RegistryFixture::TearDown();
    }
};

// The row's numbers enter the sums like this: proportion 80 makes T 80 percent of topLimit,
// initValue 1000 makes S a tenth of T, and levelWeights 90 is the closing factor 0.9.
TEST_F(CalculatorTest, ARolesPropertyFollowsItsCurveWorkedOutByHand) {
    // T = 1000 * 80 / 100 = 800; S = ceil(800 * 1000 / 10000) = 80.
    // Level 10: v = ceil(720 * 10 / 50 + 80) = 224; ceil(224 * 110 / 100) = 247; nearest(247 * 0.9) = 222.
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 10, Calculator::ATTACK), 222);
    // Level 1: v = S = 80; 88 * 0.9 = 79.2 gives 79.
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 1, Calculator::ATTACK), 79);
    // At or past the top level: v = 800; 880 * 0.9 = 792.
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 50, Calculator::ATTACK), 792);
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 60, Calculator::ATTACK), 792);
}

TEST_F(CalculatorTest, ABeastsPropertyFollowsItsCurveWorkedOutByHand) {
    // T = 800 * (1 + 25 / 100) = 1000; S = 100.
    // Level 10: v = ceil(900 * 100 / 2500 + 100) = 136; ceil(136 * 3 / 2) = 204.
    EXPECT_EQ(Calculator::calcAttributeValueOf(BEAST, 1, 10, Calculator::ATTACK), 204);
    // Level 7: v = ceil(900 * 49 / 2500 + 100) = ceil(117.64) = 118; 118 * 1.5 = 177.
    EXPECT_EQ(Calculator::calcAttributeValueOf(BEAST, 1, 7, Calculator::ATTACK), 177);
    // Level 1 takes S itself, 100 * 1.5 = 150. The curve would give ceil(900 * 1 / 2500 + 100) =
    // 101, so the first level does not go through it. Level 50 reaches T, 1000 * 1.5 = 1500.
    EXPECT_EQ(Calculator::calcAttributeValueOf(BEAST, 1, 1, Calculator::ATTACK), 150);
    EXPECT_EQ(Calculator::calcAttributeValueOf(BEAST, 1, 50, Calculator::ATTACK), 1500);
}

TEST_F(CalculatorTest, TheUnitRecordGivesItsIdSeriesAndLevel) {
    auto role = rt::make<UnitVO>();
    role->cunitId = WARRIOR;
    role->series = 1;
    role->level = 10;
    auto beast = rt::make<UnitVO>();
    beast->cunitId = BEAST;
    beast->series = 1;
    beast->level = 10;
    EXPECT_EQ(Calculator::calcAttributeValue(*role, Calculator::ATTACK), 222);
    EXPECT_EQ(Calculator::calcAttributeValue(*beast, Calculator::ATTACK), 204);
    // The feeding window's look at the next level.
    beast->level += 1;
    // ceil(900 * 121 / 2500 + 100) = ceil(143.56) = 144; 144 * 3 / 2 = 216.
    EXPECT_EQ(Calculator::calcAttributeValue(*beast, Calculator::ATTACK), 216);

    auto sword = rt::make<EquipmentVO>();
    sword->useRoleLevel = 25;
    sword->quality = 3;
    sword->strengthenLevel = 2;
    // The record's 25, 3 and 2 are the same input that gives 85 through calcFeedExpOf() below.
    EXPECT_EQ(Calculator::calcFeedExp(*sword), 85);
}

TEST_F(CalculatorTest, APropertyOutsideTheFormulasOrWithoutARowGivesZero) {
    // Properties 0 and 7 lie outside the formulas, and series 2 has no row. The last check repeats
    // a question that gives 222 before release(). TearDown then calls release() again, so it has
    // to bear a second call.
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 10, 0), 0);
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 10, 7), 0);
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 2, 10, Calculator::ATTACK), 0);
    Calculator::release();
    EXPECT_EQ(Calculator::calcAttributeValueOf(WARRIOR, 1, 10, Calculator::ATTACK), 0);
}

TEST_F(CalculatorTest, SkillValuesFollowTheirRules) {
    // Type 1: nearest(100 * 1.5) + int(3 * 0.5) * 10 = 160; a rule of two parts has no c.
    std::vector<double> active = Calculator::calcSkillActiveValue(100, 200001, 3);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0], 160);
    EXPECT_TRUE(std::isnan(active[1]));
    // Type 2 with six parts: nearest(100 / 10^2 * 5^2 * 1 + 0) = 25; three parts fall back to the
    // attack rule: nearest(0) + int(5 * 1) * 1 = 5.
    EXPECT_EQ(Calculator::calcSkillActiveValue(0, 200002, 5), (std::vector<double>{25, 5}));
    // The rule is the same as the first of 200002, but valueType 1 turns its 25 into a hundredth,
    // 0.25.
    EXPECT_EQ(Calculator::calcSkillActiveValue(0, 200003, 5), (std::vector<double>{0.25}));
    // Parts are read by their leading number: "2abc" is 2, "1.5e1" is 15, "x" is not a number.
    std::vector<double> lenient = Calculator::calcSkillActiveValue(10, 200004, 2);
    EXPECT_TRUE(std::isnan(lenient[0]));
    // nearest(10 * 2) is 20 and int(2 * 15) * 1 is 30. The rule beginning with x is NaN as a whole
    // and does not spoil this one.
    EXPECT_EQ(lenient[1], 20 + 30);
    EXPECT_TRUE(Calculator::calcSkillActiveValue(10, 209999, 2).empty());
}

TEST(CalculatorFormulaTest, HitAndCritChancesWorkedOutByHand) {
    struct Case {
        int attackerLevel, targetLevel, own, other;
        double hit;
    };
    // With equal ratings the chance sinks as the target's level rises: 0.9 at one level above,
    // 0.89 at two, 0.8 at five, 0.54 at nine and 0.45 at ten, where it stays for eleven and
    // fifteen. Nothing caps the result at 1: the third case gives 1.3, so a caller must not expect
    // a value between 0 and 1.
    for (const Case& c : {Case{10, 25, 50, 50, 0.45}, Case{10, 15, 50, 50, 0.80}, Case{20, 10, 80, 20, 1.3},
                          Case{20, 20, 20, 80, 0.5}, Case{10, 11, 50, 50, 0.9}, Case{10, 12, 50, 50, 0.89},
                          Case{10, 20, 50, 50, 0.45}, Case{10, 21, 50, 50, 0.45}, Case{10, 19, 50, 50, 0.54}})
        EXPECT_NEAR(Calculator::calcHitRatio(c.attackerLevel, c.targetLevel, c.own, c.other), c.hit, 1e-12)
            << c.attackerLevel << " vs " << c.targetLevel;
    EXPECT_NEAR(Calculator::calcCritRatio(20, 20, 30, 10), 1.28, 1e-12);
    EXPECT_TRUE(std::isnan(Calculator::calcHitRatio(10, 10, 0, 0)));
    EXPECT_TRUE(std::isnan(Calculator::calcCritRatio(10, 10, 0, 0)));
}

TEST(CalculatorFormulaTest, WaveMonstersWorkedOutByHand) {
    // 64375 / 100^2.6 * 10^2.6 + 32 = 193.7, rounded to 194 before the quality.
    EXPECT_EQ(Calculator::calcEnimyAttribute(Calculator::ATTACK, 10, 0), 194);
    EXPECT_EQ(Calculator::calcEnimyAttribute(Calculator::ATTACK, 10, 2), 232);
    EXPECT_EQ(Calculator::calcEnimyAttribute(Calculator::DEFENCE, 1, 0), 18);
    // 614524 / 100^2.6 * 100^2.6 + 850 = 615374.
    EXPECT_EQ(Calculator::calcEnimyAttribute(Calculator::HP, 100, 0), 615374);
    // Mana and property 0 have no value for wave monsters and give 0 instead of an error.
    EXPECT_EQ(Calculator::calcEnimyAttribute(Calculator::MANA, 10, 0), 0);
    EXPECT_EQ(Calculator::calcEnimyAttribute(0, 10, 0), 0);
}

TEST(CalculatorFormulaTest, DamageFeedingAndStrengthening) {
    EXPECT_EQ(Calculator::calcHurtValue(120, 45, 1, 99), 75);
    // The result is the first argument less the second, 120 - 45 = 75, with no floor: 10 - 45
    // stays -35, so a caller has to expect a negative value.
    EXPECT_EQ(Calculator::calcHurtValue(10, 45, 1, 1), -35);
    EXPECT_EQ(Calculator::calcFeedExpOf(25, 3, 2), 85);
    EXPECT_EQ(Calculator::calcFeedExpOf(5, 3, 2), 40);

    struct Case {
        std::string_view type;
        int level, gain;
    };
    // The gain is rounded up to a whole number, so low levels share one value: HP gives 7 at 3, 6
    // and 10, then 12 at 20. MP and speed gain 0.
    for (const Case& c :
         {Case{"attP", 5, 1}, Case{"attP", 10, 1}, Case{"attP", 20, 2}, Case{"attP", 50, 7},
          Case{"attP", 100, 19}, Case{"HP", 3, 7}, Case{"HP", 6, 7}, Case{"HP", 10, 7}, Case{"HP", 20, 12},
          Case{"HP", 50, 44}, Case{"HP", 100, 131}, Case{"MP", 10, 0}, Case{"speed", 10, 0},
          Case{"agility", 2, 1}, Case{"crit", 2, 1}, Case{"defense", 1, 1}})
        EXPECT_EQ(Calculator::calcStrengthValue(c.type, c.level), c.gain) << c.type << " " << c.level;
    // By hand: agility at 10 is ceil((0.0098 * 398.1 + 4) / 10 / 2) = ceil(0.395) = 1; defence at 100 is
    // ceil((0.01246 * 158489 + 5) / 100 / 3) = ceil(6.60) = 7.
    EXPECT_EQ(Calculator::calcStrengthValue("agility", 10), 1);
    EXPECT_EQ(Calculator::calcStrengthValue("defense", 100), 7);
}

} // namespace
} // namespace game
