/*
 * Registers the fields of a bag item and has its model turn raw rows into item records.
 */
#include "game/modules/config/models/tables/CItem.h"

namespace game {

// useEnable is an int, not a bool. The name, tip and description are int language ids, so the
// record holds no display text.
void CItemVo::declare(rt::Describer<CItemVo>& d) {
    d.variable("useRoleLevel", &CItemVo::useRoleLevel);
    d.variable("type", &CItemVo::type);
    d.variable("quality", &CItemVo::quality);
    d.variable("useEnable", &CItemVo::useEnable);
    d.variable("icon", &CItemVo::icon);
    d.variable("id", &CItemVo::id);
    d.variable("description_lang_id", &CItemVo::description_lang_id);
    d.variable("name_lang_id", &CItemVo::name_lang_id);
    d.variable("tip_lang_id", &CItemVo::tip_lang_id);
    d.variable("price", &CItemVo::price);
}

void CItemDBModel::declare(rt::Describer<CItemDBModel>&) {}

void CItemDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CItemVo>());
}

} // namespace game
