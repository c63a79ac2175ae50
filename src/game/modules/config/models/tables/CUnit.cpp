/*
 * Describes the fields of a unit record so that ObjectVO::setData can fill them from the columns
 * of the same name, and hands CUnitVo to DBModel as the class of the table's records. A column
 * without an entry here reaches no field and can be read only from the raw record.
 */
#include "game/modules/config/models/tables/CUnit.h"

namespace game {

void CUnitVo::declare(rt::Describer<CUnitVo>& d) {
    d.variable("moveSpeed", &CUnitVo::moveSpeed);
    d.variable("series", &CUnitVo::series);
    d.variable("icon", &CUnitVo::icon);
    d.variable("description_lang_id", &CUnitVo::description_lang_id);
    d.variable("hitX", &CUnitVo::hitX);
    d.variable("maxLevel", &CUnitVo::maxLevel);
    d.variable("baseBody", &CUnitVo::baseBody);
    d.variable("hitY", &CUnitVo::hitY);
    d.variable("defenseSkills", &CUnitVo::defenseSkills);
    d.variable("attackSlot", &CUnitVo::attackSlot);
    d.variable("evolveItems", &CUnitVo::evolveItems);
    d.variable("quality", &CUnitVo::quality);
    d.variable("hpBarY", &CUnitVo::hpBarY);
    d.variable("name_lang_id", &CUnitVo::name_lang_id);
    d.variable("evolveCoins", &CUnitVo::evolveCoins);
    // The string is the lookup key: spelled otherwise than the column, it would leave the field
    // null without an error.
    d.variable("attatckSkills", &CUnitVo::attatckSkills);
    d.variable("show", &CUnitVo::show);
    d.variable("id", &CUnitVo::id);
    d.variable("portrait", &CUnitVo::portrait);
    d.variable("resource", &CUnitVo::resource);
    d.variable("children", &CUnitVo::children);
    d.variable("attackSkill", &CUnitVo::attackSkill);
}

void CUnitDBModel::declare(rt::Describer<CUnitDBModel>&) {}

void CUnitDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CUnitVo>());
}

} // namespace game
