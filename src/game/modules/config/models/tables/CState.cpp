/*
 * Registers the state record's fields and makes its table model convert raw rows to that record
 * class.
 */
#include "game/modules/config/models/tables/CState.h"

namespace game {

// The compiler checks the member pointers but not the strings, so a mistyped name would build.
// Take care with compatible and incompatible, which are separate fields.
void CStateVo::declare(rt::Describer<CStateVo>& d) {
    d.variable("effectUrl", &CStateVo::effectUrl);
    d.variable("position", &CStateVo::position);
    d.variable("type", &CStateVo::type);
    d.variable("duration", &CStateVo::duration);
    d.variable("compatible", &CStateVo::compatible);
    d.variable("replaceable", &CStateVo::replaceable);
    d.variable("id", &CStateVo::id);
    d.variable("tip_lang_id", &CStateVo::tip_lang_id);
    d.variable("incompatible", &CStateVo::incompatible);
    d.variable("series", &CStateVo::series);
    d.variable("ratios", &CStateVo::ratios);
}

void CStateDBModel::declare(rt::Describer<CStateDBModel>&) {}

void CStateDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CStateVo>());
}

} // namespace game
