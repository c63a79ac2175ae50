/*
 * Supplies a fixed behaviour record and turns each choice of the base AI into a search for an
 * enemy. The record is built in the constructor and passed to the base, so no table row is needed.
 */
#include "game/modules/battle/scripts/ai/UserUnitAI.h"

#include "game/modules/battle/views/units/Unit.h"

namespace game {
namespace {

/// Each choice list of the built record: a stare of 0, a saunter of 0, and the search.
rt::Value searchOnlyList() {
    return rt::Value::array({rt::Value("0:0"), rt::Value("0:0"), rt::Value("100")});
}

} // namespace

UserUnitAI::UserUnitAI(rt::Ref<Unit> owner, bool autoSkill)
    : BaseAI(std::move(owner), makeRecord(autoSkill)) {}

rt::Ref<CAIVo> UserUnitAI::makeRecord(bool autoSkill) {
    auto record = rt::make<CAIVo>();
    record->attackOdds = 1;
    record->hitOnAttack = HIT_FACE;
    record->hitOnTrack = HIT_FACE;
    record->searchingType = SEARCH_NEAREST;
    record->trackTime = 0;
    // A time of 0 stands for no automatic skill.
    record->autoSkillTime = autoSkill ? AUTO_SKILL_SECONDS : 0;
    record->onStart = searchOnlyList();
    record->onTargetLost = searchOnlyList();
    record->onTrackLost = searchOnlyList();
    record->onTargetDead = searchOnlyList();
    record->onCancelAttack = searchOnlyList();
    record->onEndInaction = searchOnlyList();
    return record;
}

// The list is ignored, so editing the record's choice lists does not change what this class does.
// The search is started here, and the returned value tells the caller which choice was made.
int UserUnitAI::_chooseWhatToDo(const rt::Value&) {
    _searchUnitForContacting();
    return CHOICE_SEARCH;
}

} // namespace game
