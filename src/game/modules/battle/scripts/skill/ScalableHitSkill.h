#pragma once
// A widening hit: the boxes of the settings' `frames` apply one after another, one a picture of
// the caster's animation, each pushing the units it hurts to its far edge.

#include "game/modules/battle/scripts/skill/NormalHitSkill.h"

namespace game {

class ScalableHitSkill : public NormalHitSkill {
    RT_CLASS(ScalableHitSkill, NormalHitSkill, "game.modules.battle.scripts.skill")

public:
    using NormalHitSkill::NormalHitSkill;

    void cancel() override;
    void dispose() override;
    bool widening() const;

protected:
    void _doActive() override;

private:
    void onWidenFrame(const orvane::Arguments& args);
    void applyBox(const SkillCfgVO& box);
    void stopWidening();

    std::size_t m_frameIndex = 0;
    int m_frameCountdown = 0;
};

} // namespace game
