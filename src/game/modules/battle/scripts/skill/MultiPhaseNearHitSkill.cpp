#include "game/modules/battle/scripts/skill/MultiPhaseNearHitSkill.h"

#include <algorithm>

namespace game {

void MultiPhaseNearHitSkill::setActivePhase(int phase) {
    m_activePhase = std::clamp(phase, 0, PHASES - 1);
}

const SkillCfgVO& MultiPhaseNearHitSkill::_getCfgObjApplied() const {
    const SkillCfgVO& cfg = cfgOrDefault();
    if (const SkillCfgVO* phase = cfg.phase(m_activePhase))
        return *phase;
    // Fewer phases than the combo: the last one stands for the rest.
    return cfg.phases.empty() || !cfg.phases.back() ? cfg : *cfg.phases.back();
}

} // namespace game
