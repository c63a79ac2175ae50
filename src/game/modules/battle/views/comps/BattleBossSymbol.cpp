/*
 * Paints one unit's icon, name, level, HP and body value, then keeps the two bars and their texts
 * current from that unit's change events. show() drops the earlier unit, subscribes to the new one
 * and draws its present values; the event handlers read the unit afresh. Both unitDead() and
 * _releaseSkin() end the subscription through stopFollowing().
 */
#include "game/modules/battle/views/comps/BattleBossSymbol.h"

#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/main/views/ExpBarView.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

constexpr const char* BOSS_SYMBOL_LAYOUT = "KUI_BattleBossSymbol";

} // namespace

BattleBossSymbol::BattleBossSymbol() : BattlePortrait(BOSS_SYMBOL_LAYOUT, ICON_CENTRE_X, ICON_CENTRE_Y) {}

void BattleBossSymbol::declare(rt::Describer<BattleBossSymbol>& d) {
    d.variable("prgBody", &BattleBossSymbol::prgBody);
    d.variable("txtBody", &BattleBossSymbol::txtBody);
}

// The strong reference ends with this call, so the pointer is borrowed: it is null once the unit
// is gone or none is followed, and must not be stored.
Unit* BattleBossSymbol::unit() const {
    return m_unit.lock().get();
}

void BattleBossSymbol::_initSkin() {
    BattlePortrait::_initSkin();
    setVisible(false);
}

void BattleBossSymbol::show(Unit* unit) {
    if (!unit || !skin())
        return;
    setVisible(true);
    // Must precede follow(), which overwrites m_unit: after that the earlier unit could not be
    // reached to take its listeners off.
    stopFollowing();
    follow(unit);
    showNameAndLevel(unit->unitVO() ? unit->unitVO()->name : std::string(),
                     unit->unitVO() ? unit->unitVO()->level : 0);
    m_hpBar->setMaxValue(unit->hpTotal());
    m_hpBar->setValue(unit->hp());
    setText(txtHP, HP_PREFIX + std::to_string(unit->hp()));
    // The present body value serves as the maximum too, so the bar starts full. onBodyChanged()
    // leaves that maximum alone: shown at 300, a drop to 150 reads as half.
    m_secondBar->setMaxValue(unit->bodyValue());
    m_secondBar->setValue(unit->bodyValue());
    setText(txtBody, BODY_PREFIX + std::to_string(unit->bodyValue()));
    showIcon(unit->cUnitVo() ? unit->cUnitVo()->icon : std::string());
}

void BattleBossSymbol::follow(Unit* unit) {
    m_unit = rt::Ref<Unit>(unit);
    unit->addEventListener(BattleEvent::UNIT_HP_CHANGED, rt::listener(this, &BattleBossSymbol::onHPChanged));
    unit->addEventListener(BattleEvent::UNIT_BODY_CHANGED,
                           rt::listener(this, &BattleBossSymbol::onBodyChanged));
}

void BattleBossSymbol::stopFollowing() {
    if (rt::Ref<Unit> unit = m_unit.lock()) {
        unit->removeEventListener(BattleEvent::UNIT_HP_CHANGED,
                                  rt::listener(this, &BattleBossSymbol::onHPChanged));
        unit->removeEventListener(BattleEvent::UNIT_BODY_CHANGED,
                                  rt::listener(this, &BattleBossSymbol::onBodyChanged));
    }
    m_unit = nullptr;
}

void BattleBossSymbol::onHPChanged(rt::Event&) {
    Unit* followed = unit();
    if (!followed || !m_hpBar)
        return;
    if (txtHP)
        txtHP->setText(HP_PREFIX + std::to_string(followed->hp()) + "/" +
                       std::to_string(followed->hpTotal()));
    // The total may change during the fight; the new maximum goes in first, so that the value is
    // set against it.
    if (m_hpBar->maxValue() != followed->hpTotal())
        m_hpBar->setMaxValue(followed->hpTotal());
    m_hpBar->setValue(followed->hp());
}

void BattleBossSymbol::onBodyChanged(rt::Event&) {
    Unit* followed = unit();
    if (!followed || !m_secondBar)
        return;
    if (txtBody)
        txtBody->setText(BODY_PREFIX + std::to_string(followed->bodyValue()));
    m_secondBar->setValue(followed->bodyValue());
}

void BattleBossSymbol::unitDead(Unit* unit) {
    // Without the null test a null argument would match while nothing is followed, since unit() is
    // null then too.
    if (!unit || unit != this->unit())
        return;
    setVisible(false);
    stopFollowing();
}

void BattleBossSymbol::_releaseSkin() {
    stopFollowing();
    BattlePortrait::_releaseSkin();
}

} // namespace game
