/*
 * Publishes the equipment record's fields under their table names and ties its model to that
 * record, so that rows converted by objToVO can be fetched as CEquipmentItemVo.
 */
#include "game/modules/config/models/tables/CEquipmentItem.h"

namespace game {

// The property fields come in two forms: baseProp1 and baseProp2 are strings, while advanceProp1,
// advanceProp2 and superProp are rt::Value and start as null.
void CEquipmentItemVo::declare(rt::Describer<CEquipmentItemVo>& d) {
    d.variable("useRoleType", &CEquipmentItemVo::useRoleType);
    d.variable("icon", &CEquipmentItemVo::icon);
    d.variable("quality", &CEquipmentItemVo::quality);
    d.variable("avatar", &CEquipmentItemVo::avatar);
    d.variable("useRoleLevel", &CEquipmentItemVo::useRoleLevel);
    d.variable("maxLevel", &CEquipmentItemVo::maxLevel);
    d.variable("advanceProp2", &CEquipmentItemVo::advanceProp2);
    d.variable("type", &CEquipmentItemVo::type);
    d.variable("avatarShow", &CEquipmentItemVo::avatarShow);
    d.variable("name_lang_id", &CEquipmentItemVo::name_lang_id);
    d.variable("superProp", &CEquipmentItemVo::superProp);
    d.variable("baseProp1", &CEquipmentItemVo::baseProp1);
    d.variable("id", &CEquipmentItemVo::id);
    d.variable("advanceProp1", &CEquipmentItemVo::advanceProp1);
    d.variable("baseProp2", &CEquipmentItemVo::baseProp2);
    d.variable("price", &CEquipmentItemVo::price);
}

void CEquipmentItemDBModel::declare(rt::Describer<CEquipmentItemDBModel>&) {}

// The DBModel:: qualifier is needed: a plain call would enter this override again and never end.
void CEquipmentItemDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CEquipmentItemVo>());
}

} // namespace game
