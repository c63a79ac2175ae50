/*
 * Makes the columns of a task record fillable by name and fixes CTaskVo as the record type of its
 * table model, whichever class the caller passes to objToVO.
 */
#include "game/modules/config/models/tables/CTask.h"

namespace game {

void CTaskVo::declare(rt::Describer<CTaskVo>& d) {
    // As for reward and finishRule, the column must hold an array or null.
    d.variable("openRule", &CTaskVo::openRule);
    d.variable("name_lang_id", &CTaskVo::name_lang_id);
    d.variable("description_lang_id", &CTaskVo::description_lang_id);
    d.variable("finishDescription_lang_id", &CTaskVo::finishDescription_lang_id);
    d.variable("type", &CTaskVo::type);
    d.variable("id", &CTaskVo::id);
    d.variable("reward", &CTaskVo::reward);
    d.variable("icon", &CTaskVo::icon);
    d.variable("finishRule", &CTaskVo::finishRule);
}

void CTaskDBModel::declare(rt::Describer<CTaskDBModel>&) {}

void CTaskDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CTaskVo>());
}

} // namespace game
