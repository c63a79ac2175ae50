#pragma once
// A box hit repeated every `hitDuration` frames for as long as the caster stays in its skill
// animation: the first on the frame after the activation.

#include "game/modules/battle/scripts/skill/NormalHitSkill.h"

namespace game {

class CurrentPlaceSkill : public NormalHitSkill {
    RT_CLASS(CurrentPlaceSkill, NormalHitSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int HIT_CD = SkillCfgVO::DEFAULT_HIT_DURATION;

    using NormalHitSkill::NormalHitSkill;

    void cancel() override;
    void dispose() override;
    /// Whether the repeated hits are running.
    bool hitting() const;

protected:
    void _doActive() override;
    /// Starts the per-frame hits without the screen shake.
    void startRepeatedHits();
    void stopRepeatedHits();
    /// The repeated hits have stopped because the caster left its skill animation.
    virtual void onRepeatedHitsEnded() {}

private:
    void onHitFrame(const orvane::Arguments& args);

    int m_hitCountdown = 0;
};

} // namespace game
