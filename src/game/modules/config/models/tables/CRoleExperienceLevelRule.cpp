/*
 * Registers the level rule's three numbers and makes its model convert rows to that record.
 */
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"

namespace game {

// The record has no id field; expLevel carries the level, which is also what the getter takes as
// its id.
void CRoleExperienceLevelRuleVo::declare(rt::Describer<CRoleExperienceLevelRuleVo>& d) {
    d.variable("maxEnergy", &CRoleExperienceLevelRuleVo::maxEnergy);
    d.variable("expLevel", &CRoleExperienceLevelRuleVo::expLevel);
    d.variable("maxExperience", &CRoleExperienceLevelRuleVo::maxExperience);
}

void CRoleExperienceLevelRuleDBModel::declare(rt::Describer<CRoleExperienceLevelRuleDBModel>&) {}

void CRoleExperienceLevelRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CRoleExperienceLevelRuleVo>());
}

} // namespace game
