/*
 * Lets the battle type decide whether a unit shows being hit and retreats. created() reads the
 * type once into m_hitReaction, and the two overrides pass to UserUnit only while it is true.
 */
#include "game/modules/battle/views/units/ArenaUnit.h"

#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/ai/UserUnitAI.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

ArenaUnit::ArenaUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO)
    : UserUnit(std::move(camp), std::move(cUnitVo), std::move(unitVO)) {}

void ArenaUnit::created() {
    UserUnit::created();
    // False for CHALLENGE and true for every other type; a later change of type does not reach
    // this unit.
    m_hitReaction =
        orvane::MVCCharge::Instance().fetchSingleton<BattleModel>()->battleType() != BattleType::CHALLENGE;
}

rt::Ref<BaseAI> ArenaUnit::_createAI() {
    return rt::make<UserUnitAI>(this, true);
}

void ArenaUnit::_showBeatState() {
    if (m_hitReaction)
        UserUnit::_showBeatState();
}

void ArenaUnit::_retreat() {
    if (m_hitReaction)
        UserUnit::_retreat();
}

} // namespace game
