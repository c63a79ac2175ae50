/*
 * Registers an answer state and its text id, and binds the model to that record.
 */
#include "game/modules/config/models/tables/CServerResponseState.h"

namespace game {

// The record has no field called id; its own number is stateID.
void CServerResponseStateVo::declare(rt::Describer<CServerResponseStateVo>& d) {
    d.variable("stateID", &CServerResponseStateVo::stateID);
    d.variable("name_lang_id", &CServerResponseStateVo::name_lang_id);
}

void CServerResponseStateDBModel::declare(rt::Describer<CServerResponseStateDBModel>&) {}

void CServerResponseStateDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CServerResponseStateVo>());
}

} // namespace game
