/*
 * Only id becomes a typed field here; any other column of a finish rule stays in the raw record
 * that ObjectVO::data returns.
 */
#include "game/modules/config/models/tables/CTaskFinishRule.h"

namespace game {

void CTaskFinishRuleVo::declare(rt::Describer<CTaskFinishRuleVo>& d) {
    d.variable("id", &CTaskFinishRuleVo::id);
}

void CTaskFinishRuleDBModel::declare(rt::Describer<CTaskFinishRuleDBModel>&) {}

void CTaskFinishRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CTaskFinishRuleVo>());
}

} // namespace game
