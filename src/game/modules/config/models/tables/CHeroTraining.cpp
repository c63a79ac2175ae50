/*
 * Registers the training record's reward fields and level, and makes its model convert rows to
 * that record.
 */
#include "game/modules/config/models/tables/CHeroTraining.h"

namespace game {

// Each rewards field is an rt::Value that starts as null, while rewardsLevel is a plain int and
// not a sixth reward.
void CHeroTrainingVo::declare(rt::Describer<CHeroTrainingVo>& d) {
    d.variable("id", &CHeroTrainingVo::id);
    d.variable("rewards5", &CHeroTrainingVo::rewards5);
    d.variable("rewards2", &CHeroTrainingVo::rewards2);
    d.variable("rewards1", &CHeroTrainingVo::rewards1);
    d.variable("rewards4", &CHeroTrainingVo::rewards4);
    d.variable("rewardsLevel", &CHeroTrainingVo::rewardsLevel);
    d.variable("rewards3", &CHeroTrainingVo::rewards3);
}

void CHeroTrainingDBModel::declare(rt::Describer<CHeroTrainingDBModel>&) {}

void CHeroTrainingDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CHeroTrainingVo>());
}

} // namespace game
