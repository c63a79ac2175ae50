/*
 * Describes the columns of the beast level record by name and makes its table model build records
 * of that type.
 */
#include "game/modules/config/models/tables/CBeastQualityExperienceLevelRule.h"

namespace game {

void CBeastQualityExperienceLevelRuleVo::declare(rt::Describer<CBeastQualityExperienceLevelRuleVo>& d) {
    // An integer that starts at 0, unlike the five reward columns, which are untyped values that
    // start as null.
    d.variable("releaseRewardTimes", &CBeastQualityExperienceLevelRuleVo::releaseRewardTimes);
    d.variable("releaseReward2", &CBeastQualityExperienceLevelRuleVo::releaseReward2);
    d.variable("id", &CBeastQualityExperienceLevelRuleVo::id);
    d.variable("releaseReward4", &CBeastQualityExperienceLevelRuleVo::releaseReward4);
    d.variable("releaseReward5", &CBeastQualityExperienceLevelRuleVo::releaseReward5);
    d.variable("maxExperience", &CBeastQualityExperienceLevelRuleVo::maxExperience);
    d.variable("releaseReward3", &CBeastQualityExperienceLevelRuleVo::releaseReward3);
    d.variable("releaseReward1", &CBeastQualityExperienceLevelRuleVo::releaseReward1);
}

void CBeastQualityExperienceLevelRuleDBModel::declare(
    rt::Describer<CBeastQualityExperienceLevelRuleDBModel>&) {}

// Only the record class is swapped here; emptying the old table, skipping bad records and keeping
// the order stay with DBModel::objToVO.
void CBeastQualityExperienceLevelRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CBeastQualityExperienceLevelRuleVo>());
}

} // namespace game
