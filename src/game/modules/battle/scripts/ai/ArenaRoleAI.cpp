#include "game/modules/battle/scripts/ai/ArenaRoleAI.h"

#include "game/modules/battle/views/units/Unit.h"

namespace game {

ArenaRoleAI::ArenaRoleAI(rt::Ref<Unit> owner) : UserRoleAI(std::move(owner), true) {}

void ArenaRoleAI::_doAttack(Unit* target) {
    _comboAttack(target);
}

bool ArenaRoleAI::doExpressSkill(int) {
    // In turn, from the second: the index moves on whether or not the skill can start.
    int count = static_cast<int>(m_expressSkills.size());
    m_lastExpressIndex = m_lastExpressIndex >= count - 1 ? 0 : m_lastExpressIndex + 1;
    return UserRoleAI::doExpressSkill(m_lastExpressIndex);
}

} // namespace game
