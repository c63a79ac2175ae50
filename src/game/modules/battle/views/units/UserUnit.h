#pragma once
// A fighter of the player's side that can be revived: the role, a called beast, and the roles and
// beasts of an arena or training side. It keeps the skill button that shows its skill, so that
// its death dims the button and its revive brightens it.

#include "game/modules/battle/views/units/Unit.h"

namespace game {

class BattleUnitSkillItem;
class ReviveEffect;

class UserUnit : public Unit {
public:
    /// The state that a revived unit carries for a while.
    static constexpr int REVIVE_STATE_ID = 180009;

    /// Full HP again; from DEAD also IDLE, the revive effect, the revive state and _onRevived().
    /// True only when the unit was dead. The AI is resumed by the battle control afterwards.
    ~UserUnit() override;

    bool revive();
    void addBuffForRevived();
    void showReviveEffect();
    BattleUnitSkillItem* skillButtonItem() const;
    /// Set by the skill button that shows this unit's skill.
    void setSkillButtonItem(BattleUnitSkillItem* item);
    void dispose() override;

protected:
    UserUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO);
    rt::Ref<BaseAI> _createAI() override;
    virtual void _onRevived() {}

    rt::Ref<ReviveEffect> m_reviveEffect;
    rt::Weak<BattleUnitSkillItem> m_skillButtonItem;
};

} // namespace game
