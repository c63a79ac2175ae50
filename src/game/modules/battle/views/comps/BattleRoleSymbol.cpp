#include "game/modules/battle/views/comps/BattleRoleSymbol.h"

#include "game/common/components/CircleShape.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/battle/views/comps/HudFace.h"
#include "game/modules/main/views/ExpBarView.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

constexpr const char* FACE_LAYOUT = "KUI_BattleRoleSymbol";
constexpr std::uint32_t MASK_COLOUR = 0xffffff;

std::string ofTotal(int value, int total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

} // namespace

BattleRoleSymbol::BattleRoleSymbol() = default;

void BattleRoleSymbol::declare(rt::Describer<BattleRoleSymbol>& d) {
    d.variable("prgHP", &BattleRoleSymbol::prgHP);
    d.variable("prgMP", &BattleRoleSymbol::prgMP);
    d.variable("ldIcon", &BattleRoleSymbol::ldIcon);
    d.variable("txtHP", &BattleRoleSymbol::txtHP);
    d.variable("txtMP", &BattleRoleSymbol::txtMP);
    d.variable("txtName", &BattleRoleSymbol::txtName);
    d.variable("txtLevel", &BattleRoleSymbol::txtLevel);
}

void BattleRoleSymbol::_initSkin() {
    HudFace::fill(*skin(), FACE_LAYOUT, "prgHP");
    BaseComponent::_initSkin();
    setMouseEnabled(false);
    setMouseChildren(false);
    makeBars();
    makeMask();
}

void BattleRoleSymbol::makeBars() {
    m_hpBar = rt::make<ExpBarView>(prgHP, 0, BAR_WIDTH, BAR_HEIGHT);
    m_mpBar = rt::make<ExpBarView>(prgMP, 0, BAR_WIDTH, BAR_HEIGHT);
}

void BattleRoleSymbol::makeMask() {
    if (!ldIcon)
        return;
    m_mask = rt::make<CircleShape>(ICON_RADIUS, MASK_COLOUR, ICON_CENTRE, ICON_CENTRE);
    skin()->addChild(m_mask);
    ldIcon->setMask(m_mask);
}

void BattleRoleSymbol::setInitValue(int hp, int mp, const std::string& icon, const std::string& name,
                                    int level) {
    if (ldIcon) {
        if (m_icon)
            m_icon->dispose();
        ldIcon->removeChildren();
        m_icon = rt::make<UnitIcon>(icon);
        ldIcon->addChild(m_icon);
        ldIcon->setScaleX(ICON_SCALE);
        ldIcon->setScaleY(ICON_SCALE);
    }
    if (m_hpBar) {
        m_hpBar->setMaxValue(hp);
        m_hpBar->setValue(hp);
        m_mpBar->setMaxValue(mp);
        m_mpBar->setValue(mp);
    }
    if (txtHP)
        txtHP->setText(ofTotal(hp, hp));
    if (txtMP)
        txtMP->setText(ofTotal(mp, mp));
    if (txtName)
        txtName->setText(name);
    if (txtLevel)
        txtLevel->setText(std::to_string(level));
}

void BattleRoleSymbol::setHP(int hp) {
    if (!m_hpBar)
        return;
    m_hpBar->setValue(hp);
    if (txtHP)
        txtHP->setText(ofTotal(hp, rt::toInt(m_hpBar->maxValue())));
}

void BattleRoleSymbol::setMP(int mp) {
    if (!m_mpBar)
        return;
    m_mpBar->setValue(mp);
    if (txtMP)
        txtMP->setText(ofTotal(mp, rt::toInt(m_mpBar->maxValue())));
}

void BattleRoleSymbol::releaseBars() {
    if (m_hpBar)
        m_hpBar->dispose();
    if (m_mpBar)
        m_mpBar->dispose();
    m_hpBar = nullptr;
    m_mpBar = nullptr;
}

void BattleRoleSymbol::_releaseSkin() {
    releaseBars();
    if (m_icon) {
        m_icon->dispose();
        m_icon = nullptr;
    }
    m_mask = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
