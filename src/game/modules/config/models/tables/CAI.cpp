/*
 * Describes the columns of the CAI record by name and makes its table model build CAIVo records.
 */
#include "game/modules/config/models/tables/CAI.h"

namespace game {

void CAIVo::declare(rt::Describer<CAIVo>& d) {
    d.variable("onTrackLost", &CAIVo::onTrackLost);
    d.variable("searchingType", &CAIVo::searchingType);
    d.variable("hitOnTrack", &CAIVo::hitOnTrack);
    d.variable("onTargetLost", &CAIVo::onTargetLost);
    d.variable("autoSkillTime", &CAIVo::autoSkillTime);
    d.variable("trackTime", &CAIVo::trackTime);
    d.variable("onStart", &CAIVo::onStart);
    // Starts as NaN where the integer columns start at 0, so an unset value is not mistaken for
    // odds of zero.
    d.variable("attackOdds", &CAIVo::attackOdds);
    d.variable("onTargetDead", &CAIVo::onTargetDead);
    d.variable("onEndInaction", &CAIVo::onEndInaction);
    d.variable("id", &CAIVo::id);
    d.variable("hitOnAttack", &CAIVo::hitOnAttack);
    d.variable("onCancelAttack", &CAIVo::onCancelAttack);
}

void CAIDBModel::declare(rt::Describer<CAIDBModel>&) {}

// The class passed in is ignored: parse passes ObjectVO, and getCAIVo needs CAIVo records.
void CAIDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CAIVo>());
}

} // namespace game
