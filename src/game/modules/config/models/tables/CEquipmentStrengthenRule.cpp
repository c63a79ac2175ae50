/*
 * Describes the strengthening rule record to the runtime and fixes it as the class that its table
 * model's rows are converted to.
 */
#include "game/modules/config/models/tables/CEquipmentStrengthenRule.h"

namespace game {

// The id is registered as a field of its own and is not computed here from type and level. By the
// table's key rule, type 2 at level 5 has id 2 * 100 + 5 = 205.
void CEquipmentStrengthenRuleVo::declare(rt::Describer<CEquipmentStrengthenRuleVo>& d) {
    d.variable("type", &CEquipmentStrengthenRuleVo::type);
    d.variable("level", &CEquipmentStrengthenRuleVo::level);
    d.variable("coins", &CEquipmentStrengthenRuleVo::coins);
    d.variable("id", &CEquipmentStrengthenRuleVo::id);
    d.variable("hp", &CEquipmentStrengthenRuleVo::hp);
    d.variable("items", &CEquipmentStrengthenRuleVo::items);
    d.variable("crit", &CEquipmentStrengthenRuleVo::crit);
    d.variable("attp", &CEquipmentStrengthenRuleVo::attp);
    d.variable("defense", &CEquipmentStrengthenRuleVo::defense);
    d.variable("agility", &CEquipmentStrengthenRuleVo::agility);
}

void CEquipmentStrengthenRuleDBModel::declare(rt::Describer<CEquipmentStrengthenRuleDBModel>&) {}

void CEquipmentStrengthenRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CEquipmentStrengthenRuleVo>());
}

} // namespace game
