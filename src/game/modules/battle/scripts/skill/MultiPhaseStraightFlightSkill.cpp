#include "game/modules/battle/scripts/skill/MultiPhaseStraightFlightSkill.h"

#include <algorithm>

namespace game {

MultiPhaseStraightFlightSkill::MultiPhaseStraightFlightSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill,
                                                             rt::Ref<SkillCfgVO> cfg)
    : StraightFlightSkill(ai, std::move(skill), std::move(cfg)) {}

void MultiPhaseStraightFlightSkill::setActivePhase(int phase) {
    m_activePhase = std::clamp(phase, 0, PHASES - 1);
}

const std::vector<rt::Ref<SkillCfgVO>>& MultiPhaseStraightFlightSkill::activeItems() const {
    const SkillCfgVO& cfg = cfgOrDefault();
    const SkillCfgVO* phase = cfg.phase(m_activePhase);
    // Fewer phases than the combo: the last one stands for the rest.
    if (!phase && !cfg.phases.empty())
        phase = cfg.phases.back().get();
    return phase ? phase->items : cfg.items;
}

void MultiPhaseStraightFlightSkill::_doActive() {
    // A copy: a launch that fails at once must not pull the list from under the loop.
    const std::vector<rt::Ref<SkillCfgVO>> items = activeItems();
    for (const rt::Ref<SkillCfgVO>& item : items)
        if (item && !disposed())
            launch(*item);
    shakeScreen();
}

const SkillCfgVO& MultiPhaseStraightFlightSkill::_getCfgObjApplied() const {
    const std::vector<rt::Ref<SkillCfgVO>>& items = activeItems();
    if (!items.empty() && items.front())
        return *items.front();
    return cfgOrDefault();
}

} // namespace game
