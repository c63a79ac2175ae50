/*
 * Registers the upgrade cost fields and makes the model convert rows to that record.
 */
#include "game/modules/config/models/tables/CSkillUpgradeRule.h"

namespace game {

// coins is a plain int, while items is an rt::Value that starts as null.
void CSkillUpgradeRuleVo::declare(rt::Describer<CSkillUpgradeRuleVo>& d) {
    d.variable("coins", &CSkillUpgradeRuleVo::coins);
    d.variable("id", &CSkillUpgradeRuleVo::id);
    d.variable("items", &CSkillUpgradeRuleVo::items);
}

void CSkillUpgradeRuleDBModel::declare(rt::Describer<CSkillUpgradeRuleDBModel>&) {}

void CSkillUpgradeRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CSkillUpgradeRuleVo>());
}

} // namespace game
