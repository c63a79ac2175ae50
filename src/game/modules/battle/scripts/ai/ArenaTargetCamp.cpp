/*
 * Puts a leading role on the field from the first record, then turns the remaining records into
 * beasts one at a time. placeRole has to run before tryCallUnit, because it sets the m_nSideX at
 * which the beasts appear. Both units are held weakly, so the camp looks them up afresh at each
 * use. The role alone decides defeat; a beast's death merely frees the place for another call.
 */
#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/ArenaRole.h"
#include "runtime/host/Host.h"

namespace game {

ArenaTargetCamp::ArenaTargetCamp(rt::Ref<BattleView> battleView, std::vector<rt::Ref<UnitVO>> records,
                                 bool rightSide, int campType)
    : BaseCamp(std::move(battleView), campType), m_records(std::move(records)), m_bRightSide(rightSide) {}

ArenaUnit* ArenaTargetCamp::mainRole() const {
    return m_mainRole.lock().get();
}

void ArenaTargetCamp::createPrimaryUnit(int middleX) {
    placeRole(middleX);
}

void ArenaTargetCamp::placeRole(int middleX) {
    BattleModel* model = battleModel();
    if (!model || m_records.empty())
        return;
    m_nSideX = m_bRightSide ? middleX + SIDE_OFFSET : middleX - SIDE_OFFSET;
    const rt::Ref<UnitVO>& record = m_records.front();
    rt::Ref<ArenaRole> role =
        rt::make<ArenaRole>(rt::Ref<BaseCamp>(this), model->getCUnit(record->cunitId), record);
    role->setX(m_nSideX);
    role->setY(SIDE_Y);
    addUnit(role);
    role->faceToX(middleX);
    m_mainRole = role;
}

void ArenaTargetCamp::tryCallUnit() {
    if (ArenaUnit* called = m_calledUnit.lock().get(); called && called->state() != UnitState::DEAD)
        return;
    if (m_records.size() < 2)
        return;
    rt::Host& host = rt::Host::current();
    if (host.random() < CALL_CHANCE)
        return;
    // Index 0 is the role's record, so the draw covers 1 to size - 1: with 4 records a random 0.5
    // gives 3 * 0.5 + 1 = 2.5, cut to 2.
    auto index = static_cast<std::size_t>(rt::toInt(double(m_records.size() - 1) * host.random() + 1));
    BattleModel* model = battleModel();
    if (!model || index >= m_records.size())
        return;
    // A counted copy, because the erase below removes the list's own reference.
    rt::Ref<UnitVO> record = m_records[index];
    rt::Ref<ArenaUnit> unit =
        rt::make<ArenaUnit>(rt::Ref<BaseCamp>(this), model->getCUnit(record->cunitId), record);
    unit->setX(m_nSideX);
    unit->setY(SIDE_Y);
    addUnit(unit);
    // Each beast comes at most once.
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    if (unit->ctrlAI())
        unit->ctrlAI()->startUp();
    unit->showReviveEffect();
    unit->addBuffForRevived();
    if (ArenaUnit* role = mainRole())
        unit->faceToX(role->x());
    m_calledUnit = unit;
}

void ArenaTargetCamp::unitDead(Unit* unit) {
    BaseCamp::unitDead(unit);
    if (unit == m_calledUnit.lock().get())
        m_calledUnit = nullptr;
}

// A side whose role was not placed, or is gone after dispose, counts as failed too; living beasts
// make no difference.
bool ArenaTargetCamp::isFailed() const {
    ArenaUnit* role = mainRole();
    return !role || role->state() == UnitState::DEAD;
}

Unit* ArenaTargetCamp::getTheWounded() const {
    return leastHPWounded();
}

void ArenaTargetCamp::dispose() {
    m_records.clear();
    m_mainRole = nullptr;
    m_calledUnit = nullptr;
    BaseCamp::dispose();
}

} // namespace game
