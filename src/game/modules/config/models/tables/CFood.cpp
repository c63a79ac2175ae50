/*
 * Registers the food record's fields and makes its model convert rows to that record.
 */
#include "game/modules/config/models/tables/CFood.h"

namespace game {

// Here name and description are strings held in the record itself, not the int language ids used
// by the egg and item records.
void CFoodVo::declare(rt::Describer<CFoodVo>& d) {
    d.variable("icon", &CFoodVo::icon);
    d.variable("expValue", &CFoodVo::expValue);
    d.variable("name", &CFoodVo::name);
    d.variable("id", &CFoodVo::id);
    d.variable("description", &CFoodVo::description);
    d.variable("price", &CFoodVo::price);
}

void CFoodDBModel::declare(rt::Describer<CFoodDBModel>&) {}

void CFoodDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CFoodVo>());
}

} // namespace game
