/*
 * Registers the skill record's fields, from battle behaviour to value rules, and has its model
 * convert rows to that record.
 */
#include "game/modules/config/models/tables/CSkill.h"

namespace game {

// The string is the name the runtime knows a field by, so effectPropeties must keep this exact
// spelling. It and ratios are rt::Value fields that start as null.
void CSkillVo::declare(rt::Describer<CSkillVo>& d) {
    d.variable("beatFloat", &CSkillVo::beatFloat);
    d.variable("type", &CSkillVo::type);
    d.variable("valueType", &CSkillVo::valueType);
    d.variable("description_lang_id", &CSkillVo::description_lang_id);
    d.variable("screenShakeDuration", &CSkillVo::screenShakeDuration);
    d.variable("name_lang_id", &CSkillVo::name_lang_id);
    d.variable("category", &CSkillVo::category);
    d.variable("effectPropeties", &CSkillVo::effectPropeties);
    d.variable("unlockLevel", &CSkillVo::unlockLevel);
    d.variable("CDTime", &CSkillVo::CDTime);
    d.variable("id", &CSkillVo::id);
    d.variable("icon", &CSkillVo::icon);
    d.variable("ratios", &CSkillVo::ratios);
}

void CSkillDBModel::declare(rt::Describer<CSkillDBModel>&) {}

void CSkillDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CSkillVo>());
}

} // namespace game
