/*
 * Adds two states to a box hit: a buff for the caster, looked up from the settings' buffId, and a
 * taunt for enemies, which is the skill's own state. Both are fetched once in the constructor, and
 * a missing one just skips its step. The hit comes first and may dispose the skill, in which case
 * neither state is put on.
 */
#include "game/modules/battle/scripts/skill/MTHitSkill.h"

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

rt::Ref<CStateVo> stateRow(int id, const char* what) {
    // An id of 0 or less counts as no state and stays silent; a positive id without a row is
    // logged and also gives null.
    if (id <= 0)
        return nullptr;
    rt::Ref<CStateVo> row = orvane::MVCCharge::Instance().fetchModel<BattleModel>()->getCState(id);
    if (!row)
        rt::log("tank hit: its", what, id, "has no state row; it is left out");
    return row;
}

} // namespace

MTHitSkill::MTHitSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg)
    : NormalHitSkill(ai, std::move(skill), std::move(cfg)) {
    m_buffState = stateRow(cfgOrDefault().buffId, "buff");
    m_tauntState = m_cState;
}

void MTHitSkill::_doActive() {
    boxHit();
    shakeScreen();
    if (disposed())
        return;
    buffCaster();
    tauntEnemies();
}

void MTHitSkill::buffCaster() {
    if (Unit* unit = caster(); unit && m_buffState)
        unit->appendBuffDebuff(m_buffState, unit, 0, false, skillLevel());
}

void MTHitSkill::tauntEnemies() {
    Unit* unit = caster();
    BaseCamp* camp = targetCamp();
    if (!unit || !camp || !m_tauntState)
        return;
    int taunted = 0;
    const std::vector<rt::Ref<Unit>> enemies = camp->units();
    for (const rt::Ref<Unit>& enemy : enemies) {
        if (taunted >= TAUNTED_UNITS)
            break;
        // Only an accepted taunt uses up a place: if the first enemy refuses, the second and third
        // can still be bound.
        if (enemy && enemy->appendBuffDebuff(m_tauntState, unit, 0, true, skillLevel()))
            ++taunted;
    }
}

void MTHitSkill::dispose() {
    m_buffState = nullptr;
    m_tauntState = nullptr;
    NormalHitSkill::dispose();
}

} // namespace game
