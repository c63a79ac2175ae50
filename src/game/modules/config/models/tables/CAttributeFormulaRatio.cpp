/*
 * Describes the columns of the growth record by name and makes its table model build records of
 * that type.
 */
#include "game/modules/config/models/tables/CAttributeFormulaRatio.h"

namespace game {

void CAttributeFormulaRatioVo::declare(rt::Describer<CAttributeFormulaRatioVo>& d) {
    d.variable("initValue", &CAttributeFormulaRatioVo::initValue);
    d.variable("series", &CAttributeFormulaRatioVo::series);
    d.variable("beastWeights", &CAttributeFormulaRatioVo::beastWeights);
    d.variable("beastBaseWeights", &CAttributeFormulaRatioVo::beastBaseWeights);
    d.variable("proportion", &CAttributeFormulaRatioVo::proportion);
    // The one column held as a double. It starts as NaN, so a ratio that was never set spreads
    // through a calculation instead of passing for 0.
    d.variable("ratio", &CAttributeFormulaRatioVo::ratio);
    d.variable("levelWeights", &CAttributeFormulaRatioVo::levelWeights);
    d.variable("id", &CAttributeFormulaRatioVo::id);
    d.variable("baseValue", &CAttributeFormulaRatioVo::baseValue);
    d.variable("propertyId", &CAttributeFormulaRatioVo::propertyId);
    d.variable("maxLevel", &CAttributeFormulaRatioVo::maxLevel);
    d.variable("topLimit", &CAttributeFormulaRatioVo::topLimit);
}

void CAttributeFormulaRatioDBModel::declare(rt::Describer<CAttributeFormulaRatioDBModel>&) {}

// Reached from DBModel::parse with ObjectVO as the class, which is replaced here; plain ObjectVO
// records would fail the cast in the typed lookup.
void CAttributeFormulaRatioDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CAttributeFormulaRatioVo>());
}

} // namespace game
