#pragma once
// The tank's hit: a box hit, then a buff on the caster itself and a taunt on the first two
// enemies that accept it, wherever they stand.

#include "game/modules/battle/scripts/skill/NormalHitSkill.h"

namespace game {

class MTHitSkill : public NormalHitSkill {
    RT_CLASS(MTHitSkill, NormalHitSkill, "game.modules.battle.scripts.skill")

public:
    /// How many enemies the taunt binds.
    static constexpr int TAUNTED_UNITS = 2;

    MTHitSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);

    const rt::Ref<CStateVo>& buffState() const { return m_buffState; }
    const rt::Ref<CStateVo>& tauntState() const { return m_tauntState; }
    void dispose() override;

protected:
    void _doActive() override;

private:
    void buffCaster();
    void tauntEnemies();

    rt::Ref<CStateVo> m_buffState;
    rt::Ref<CStateVo> m_tauntState;
};

} // namespace game
