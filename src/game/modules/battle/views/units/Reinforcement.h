#pragma once
// A beast that the player has called into the battle. Its call button remembers its HP between
// calls and shows whether it is dead.

#include "game/modules/battle/views/units/UserUnit.h"

namespace game {

class BattleUnitForCallItem;

class Reinforcement : public UserUnit {
public:
    Reinforcement(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO);

    ~Reinforcement() override;

    BattleUnitForCallItem* reinforcementItem() const;
    /// Linking a button takes the HP that the button remembers.
    void setReinforcementItem(BattleUnitForCallItem* item);
    /// The arrival effect.
    void showPresentEffect();
    void dispose() override;

protected:
    rt::Ref<BaseAI> _createAI() override;
    void _setHP(int value) override;
    void _onEnterDeath() override;
    void _onRevived() override;

private:
    rt::Weak<BattleUnitForCallItem> m_reinforcementItem;
    rt::Ref<ReviveEffect> m_presentEffect;
};

} // namespace game
