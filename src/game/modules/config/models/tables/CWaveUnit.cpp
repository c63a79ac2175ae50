/*
 * Gives ObjectVO::setData the names and fields of a wave unit record and gives DBModel its class,
 * CWaveUnitVo.
 */
#include "game/modules/config/models/tables/CWaveUnit.h"

namespace game {

void CWaveUnitVo::declare(rt::Describer<CWaveUnitVo>& d) {
    d.variable("attP", &CWaveUnitVo::attP);
    d.variable("unitId", &CWaveUnitVo::unitId);
    d.variable("crit", &CWaveUnitVo::crit);
    d.variable("sattP", &CWaveUnitVo::sattP);
    d.variable("id", &CWaveUnitVo::id);
    d.variable("hp", &CWaveUnitVo::hp);
    d.variable("mp", &CWaveUnitVo::mp);
    d.variable("aiId", &CWaveUnitVo::aiId);
    // The one Number field: a record without this column keeps the initial NaN, while a column
    // that holds null is converted to 0.0, so the two cases can be told apart.
    d.variable("antiDebuff", &CWaveUnitVo::antiDebuff);
    d.variable("agility", &CWaveUnitVo::agility);
    d.variable("body", &CWaveUnitVo::body);
    d.variable("defense", &CWaveUnitVo::defense);
}

void CWaveUnitDBModel::declare(rt::Describer<CWaveUnitDBModel>&) {}

void CWaveUnitDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CWaveUnitVo>());
}

} // namespace game
