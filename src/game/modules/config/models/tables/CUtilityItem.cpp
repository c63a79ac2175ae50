/*
 * Declares four columns of a utility item record for filling by name and passes CUtilityItemVo to
 * the base model as the record class.
 */
#include "game/modules/config/models/tables/CUtilityItem.h"

namespace game {

void CUtilityItemVo::declare(rt::Describer<CUtilityItemVo>& d) {
    d.variable("id", &CUtilityItemVo::id);
    d.variable("name_lang_id", &CUtilityItemVo::name_lang_id);
    d.variable("description_lang_id", &CUtilityItemVo::description_lang_id);
    d.variable("icon", &CUtilityItemVo::icon);
}

void CUtilityItemDBModel::declare(rt::Describer<CUtilityItemDBModel>&) {}

void CUtilityItemDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    // The unnamed parameter plays no part in the choice of class.
    DBModel::objToVO(rawTable, rt::classInfo<CUtilityItemVo>());
}

} // namespace game
