/*
 * Fills the shared portrait with the role's values and keeps each bar in step with its text.
 * setInitValue() must come first: it sets the bars' maxima, which setHP() and setMP() read back as
 * the totals of their texts.
 */
#include "game/modules/battle/views/comps/BattleRoleSymbol.h"

#include "game/modules/main/views/ExpBarView.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

constexpr const char* ROLE_SYMBOL_LAYOUT = "KUI_BattleRoleSymbol";

// A value of 30 out of 120 gives "30/120".
std::string ofTotal(int value, int total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

} // namespace

BattleRoleSymbol::BattleRoleSymbol() : BattlePortrait(ROLE_SYMBOL_LAYOUT, ICON_CENTRE, ICON_CENTRE) {}

void BattleRoleSymbol::declare(rt::Describer<BattleRoleSymbol>& d) {
    d.variable("prgMP", &BattleRoleSymbol::prgMP);
    d.variable("txtMP", &BattleRoleSymbol::txtMP);
}

void BattleRoleSymbol::setInitValue(int hp, int mp, const std::string& icon, const std::string& name,
                                    int level) {
    showIcon(icon);
    // One check serves both bars, because the base class makes them together and drops them
    // together. Both start full, as each value passed is also the maximum.
    if (m_hpBar) {
        m_hpBar->setMaxValue(hp);
        m_hpBar->setValue(hp);
        m_secondBar->setMaxValue(mp);
        m_secondBar->setValue(mp);
    }
    setText(txtHP, ofTotal(hp, hp));
    setText(txtMP, ofTotal(mp, mp));
    showNameAndLevel(name, level);
}

void BattleRoleSymbol::setHP(int hp) {
    if (!m_hpBar)
        return;
    m_hpBar->setValue(hp);
    // The total comes from the bar, so the caller passes the current HP only: after a start with
    // 120, setHP(45) writes "45/120".
    setText(txtHP, ofTotal(hp, rt::toInt(m_hpBar->maxValue())));
}

void BattleRoleSymbol::setMP(int mp) {
    if (!m_secondBar)
        return;
    m_secondBar->setValue(mp);
    setText(txtMP, ofTotal(mp, rt::toInt(m_secondBar->maxValue())));
}

} // namespace game
