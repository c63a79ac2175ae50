#pragma once
// The AI of the role of an arena side or of the training opponent: it fights by itself, keeps its
// combo going and uses its express skills in turn.

#include "game/modules/battle/scripts/ai/UserRoleAI.h"

namespace game {

class ArenaRoleAI : public UserRoleAI {
public:
    explicit ArenaRoleAI(rt::Ref<Unit> owner);

    /// Ignores the index: the next express skill in turn.
    bool doExpressSkill(int index) override;
    int lastExpressIndex() const { return m_lastExpressIndex; }

protected:
    void _doAttack(Unit* target) override;

private:
    int m_lastExpressIndex = 0;
};

} // namespace game
