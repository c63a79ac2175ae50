/*
 * Keeps one side's units and passes battle-wide orders on to their AIs. The orders loop over a
 * copy of the list, whose references keep the units alive and the loop valid if a unit leaves the
 * list meanwhile. View, opposing camp and model are held weakly, so their getters answer null once
 * the object is gone.
 */
#include "game/modules/battle/scripts/ai/BaseCamp.h"

#include <algorithm>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

BaseCamp::BaseCamp(rt::Ref<BattleView> battleView, int campType)
    : m_nCampType(campType), m_battleView(battleView) {
    // The view's own model comes first; the singleton serves when there is no view or its model is
    // gone.
    rt::Ref<BattleModel> model = battleView ? battleView->battleModel.lock() : nullptr;
    m_battleModel = model ? model : orvane::MVCCharge::Instance().fetchSingleton<BattleModel>();
}

BaseCamp::~BaseCamp() = default;

BaseCamp* BaseCamp::targetCamp() const {
    return m_targetCamp.lock().get();
}

void BaseCamp::setTargetCamp(BaseCamp* camp) {
    m_targetCamp = camp;
}

BattleView* BaseCamp::battleView() const {
    return m_battleView.lock().get();
}

BattleModel* BaseCamp::battleModel() const {
    return m_battleModel.lock().get();
}

void BaseCamp::readyBattle() {
    std::vector<rt::Ref<Unit>> units = m_units;
    for (const rt::Ref<Unit>& unit : units)
        if (unit->state() != UnitState::DEAD && unit->ctrlAI())
            unit->ctrlAI()->readyBattle();
}

void BaseCamp::startBattle() {
    std::vector<rt::Ref<Unit>> units = m_units;
    for (const rt::Ref<Unit>& unit : units)
        if (unit->state() != UnitState::DEAD && unit->ctrlAI())
            unit->ctrlAI()->startUp();
}

void BaseCamp::unitDead(Unit* unit) {
    // Leaving the list may drop the last reference, and the view still needs the unit afterwards.
    rt::Ref<Unit> hold(unit);
    removeFromList(unit);
    if (BattleView* view = battleView())
        view->removeUnit(*unit, true);
}

bool BaseCamp::isFailed() const {
    // A dying unit still counts until unitDead takes it out; a side that has no units yet also
    // answers true.
    return m_units.empty();
}

Unit* BaseCamp::getTheWounded() const {
    return nullptr;
}

void BaseCamp::setAllAIPaused(bool paused) {
    std::vector<rt::Ref<Unit>> units = m_units;
    for (const rt::Ref<Unit>& unit : units)
        unit->pauseByExternal(paused);
}

void BaseCamp::unitEnterDeath(Unit*) {}

void BaseCamp::dispose() {
    // The list is emptied before the first unit is disposed, so code that runs during a disposal
    // finds no units here.
    std::vector<rt::Ref<Unit>> units = std::move(m_units);
    m_units.clear();
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        (*it)->dispose();
    m_battleView = nullptr;
    m_targetCamp = nullptr;
    rt::Object::dispose();
}

void BaseCamp::addUnit(const rt::Ref<Unit>& unit) {
    m_units.push_back(unit);
    if (BattleView* view = battleView())
        view->addUnit(unit);
}

bool BaseCamp::removeFromList(Unit* unit) {
    auto it = std::find(m_units.begin(), m_units.end(), unit);
    if (it == m_units.end())
        return false;
    m_units.erase(it);
    return true;
}

Unit* BaseCamp::leastHPWounded() const {
    Unit* wounded = nullptr;
    for (const rt::Ref<Unit>& unit : m_units) {
        if (unit->state() == UnitState::DEAD || unit->hp() >= unit->hpTotal())
            continue;
        // Plain HP decides, not the share left: 40 of 50 is chosen before 60 of 600.
        if (!wounded || unit->hp() < wounded->hp())
            wounded = unit.get();
    }
    return wounded;
}

} // namespace game
