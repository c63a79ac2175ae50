/*
 * Checks how SkillCfgVO::fromValue reads table values: one record, an array of records for the
 * phases, or nothing. The tests build each input with test::record and rt::Value::array, then read
 * the result through its fields and through phase(), hasEndLabel() and hitPeriod(), so the
 * fallbacks are covered as well as the plain values.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using SkillCfgVOTest = orvane::test::RegistryFixture;

TEST_F(SkillCfgVOTest, ReadsAPlainRecordByNameAndIgnoresWhatNoSkillReads) {
    rt::Ref<SkillCfgVO> cfg = SkillCfgVO::fromValue(test::record({{"activeX", 30},
                                                                  {"right", 200},
                                                                  {"endLabel", "skill_1"},
                                                                  {"through", true},
                                                                  {"id", 0},
                                                                  {"hitEffect", "BSHit"}}));
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->activeX, 30);
    EXPECT_EQ(cfg->right, 200);
    EXPECT_TRUE(cfg->hasEndLabel());
    EXPECT_TRUE(cfg->through);
    // The record gives no hitDuration, so the default answers; the later record that sets 10 gets
    // 10.
    EXPECT_EQ(cfg->hitPeriod(), SkillCfgVO::DEFAULT_HIT_DURATION);
    EXPECT_EQ(cfg->phase(2), cfg.get()); // a plain record serves every phase

    EXPECT_FALSE(SkillCfgVO::fromValue(rt::Value()));
    EXPECT_FALSE(SkillCfgVO::fromValue(nullptr));
    // A label key that is present but null counts as no label.
    rt::Ref<SkillCfgVO> nullLabel =
        SkillCfgVO::fromValue(test::record({{"endLabel", nullptr}, {"hitDuration", 10}}));
    EXPECT_FALSE(nullLabel->hasEndLabel());
    EXPECT_EQ(nullLabel->hitPeriod(), 10);
}

TEST_F(SkillCfgVOTest, ReadsAnArrayAsTheRecordsOfTheComboPhases) {
    rt::Value phases = rt::Value::array({test::record({{"right", 210}}), test::record({{"right", 260}})});
    rt::Ref<SkillCfgVO> cfg = SkillCfgVO::fromValue(phases);
    ASSERT_TRUE(cfg);
    ASSERT_EQ(cfg->phases.size(), 2u);
    EXPECT_EQ(cfg->phase(1)->right, 260);
    // Two records fill phases 0 and 1. Past the end the answer is null, unlike a plain record,
    // which answers with itself.
    EXPECT_EQ(cfg->phase(2), nullptr);

    rt::Ref<SkillCfgVO> widening = SkillCfgVO::fromValue(test::record(
        {{"frames", rt::Value::array({test::record({{"right", 50}}), test::record({{"right", 60}})})}}));
    ASSERT_EQ(widening->frames.size(), 2u);
    EXPECT_EQ(widening->frames[1]->right, 60);
}

} // namespace
} // namespace game
