#include "game/modules/battle/views/comps/BattleBossSymbol.h"

#include "game/common/components/CircleShape.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/views/comps/HudFace.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/main/views/ExpBarView.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

constexpr const char* FACE_LAYOUT = "KUI_BattleBossSymbol";
constexpr std::uint32_t MASK_COLOUR = 0xffffff;

} // namespace

BattleBossSymbol::BattleBossSymbol() = default;

void BattleBossSymbol::declare(rt::Describer<BattleBossSymbol>& d) {
    d.variable("prgHP", &BattleBossSymbol::prgHP);
    d.variable("prgBody", &BattleBossSymbol::prgBody);
    d.variable("ldIcon", &BattleBossSymbol::ldIcon);
    d.variable("txtName", &BattleBossSymbol::txtName);
    d.variable("txtHP", &BattleBossSymbol::txtHP);
    d.variable("txtBody", &BattleBossSymbol::txtBody);
    d.variable("txtLevel", &BattleBossSymbol::txtLevel);
}

Unit* BattleBossSymbol::unit() const {
    return m_unit.lock().get();
}

void BattleBossSymbol::_initSkin() {
    HudFace::fill(*skin(), FACE_LAYOUT, "prgHP");
    BaseComponent::_initSkin();
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    m_hpBar = rt::make<ExpBarView>(prgHP, 0, BAR_WIDTH, BAR_HEIGHT);
    m_bodyBar = rt::make<ExpBarView>(prgBody, 0, BAR_WIDTH, BAR_HEIGHT);
    if (ldIcon) {
        ldIcon->setScaleX(ICON_SCALE);
        ldIcon->setScaleY(ICON_SCALE);
        m_mask = rt::make<CircleShape>(ICON_RADIUS, MASK_COLOUR, ICON_CENTRE_X, ICON_CENTRE_Y);
        skin()->addChild(m_mask);
        ldIcon->setMask(m_mask);
    }
}

void BattleBossSymbol::show(Unit* unit) {
    if (!unit || !skin())
        return;
    setVisible(true);
    stopFollowing();
    follow(unit);
    int level = unit->unitVO() ? unit->unitVO()->level : 0;
    if (txtName)
        txtName->setText(unit->unitVO() ? unit->unitVO()->name : std::string());
    m_hpBar->setMaxValue(unit->hpTotal());
    m_hpBar->setValue(unit->hp());
    if (txtHP)
        txtHP->setText(HP_PREFIX + std::to_string(unit->hp()));
    m_bodyBar->setMaxValue(unit->bodyValue());
    m_bodyBar->setValue(unit->bodyValue());
    if (txtBody)
        txtBody->setText(BODY_PREFIX + std::to_string(unit->bodyValue()));
    if (txtLevel)
        txtLevel->setText(std::to_string(level));
    showIconOf(*unit);
}

void BattleBossSymbol::showIconOf(Unit& unit) {
    std::string label = unit.cUnitVo() ? unit.cUnitVo()->icon : std::string();
    if (m_icon) {
        m_icon->setLabel(label);
        return;
    }
    if (!ldIcon)
        return;
    ldIcon->removeChildren();
    m_icon = rt::make<UnitIcon>(label);
    // The same icon shows every boss of the battle.
    m_icon->autoDispose = false;
    ldIcon->addChild(m_icon);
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
    if (m_hpBar->maxValue() != followed->hpTotal())
        m_hpBar->setMaxValue(followed->hpTotal());
    m_hpBar->setValue(followed->hp());
}

void BattleBossSymbol::onBodyChanged(rt::Event&) {
    Unit* followed = unit();
    if (!followed || !m_bodyBar)
        return;
    if (txtBody)
        txtBody->setText(BODY_PREFIX + std::to_string(followed->bodyValue()));
    m_bodyBar->setValue(followed->bodyValue());
}

void BattleBossSymbol::unitDead(Unit* unit) {
    if (!unit || unit != this->unit())
        return;
    setVisible(false);
    stopFollowing();
}

void BattleBossSymbol::_releaseSkin() {
    stopFollowing();
    if (m_hpBar)
        m_hpBar->dispose();
    if (m_bodyBar)
        m_bodyBar->dispose();
    m_hpBar = nullptr;
    m_bodyBar = nullptr;
    if (m_icon) {
        m_icon->dispose();
        m_icon = nullptr;
    }
    m_mask = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
