/*
 * Registers the fields of a dialog line and binds its table model to that record class.
 */
#include "game/modules/config/models/tables/CPlotDialog.h"

namespace game {

// phase, stageId, side and waveIndex are ints that start at 0, so a value never set looks the same
// as a stored 0.
void CPlotDialogVo::declare(rt::Describer<CPlotDialogVo>& d) {
    d.variable("symbolUrl", &CPlotDialogVo::symbolUrl);
    d.variable("phase", &CPlotDialogVo::phase);
    d.variable("stageId", &CPlotDialogVo::stageId);
    d.variable("side", &CPlotDialogVo::side);
    d.variable("id", &CPlotDialogVo::id);
    d.variable("content_lang_id", &CPlotDialogVo::content_lang_id);
    d.variable("waveIndex", &CPlotDialogVo::waveIndex);
}

void CPlotDialogDBModel::declare(rt::Describer<CPlotDialogDBModel>&) {}

void CPlotDialogDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CPlotDialogVo>());
}

} // namespace game
