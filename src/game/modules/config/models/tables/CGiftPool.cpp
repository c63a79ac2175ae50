/*
 * Registers the two fields of a gift pool and binds its model to that record class.
 */
#include "game/modules/config/models/tables/CGiftPool.h"

namespace game {

// items is an rt::Value that starts as null.
void CGiftPoolVo::declare(rt::Describer<CGiftPoolVo>& d) {
    d.variable("id", &CGiftPoolVo::id);
    d.variable("items", &CGiftPoolVo::items);
}

void CGiftPoolDBModel::declare(rt::Describer<CGiftPoolDBModel>&) {}

void CGiftPoolDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CGiftPoolVo>());
}

} // namespace game
