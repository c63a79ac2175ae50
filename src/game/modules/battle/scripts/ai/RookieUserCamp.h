#pragma once
// The player's side in the tutorial battle: a strengthened copy of the role, with its attack
// skills at level 50, and one made-up beast to call.

#include "game/modules/battle/scripts/ai/UserCamp.h"

namespace game {

class RookieUserCamp : public UserCamp {
public:
    /// The tutorial role's numbers.
    static constexpr int ROLE_ATT = 12000;
    static constexpr int ROLE_DEFENSE = 6000;
    static constexpr int ROLE_AGILITY = 6000;
    static constexpr int ROLE_CRIT = 5500;
    static constexpr int ROLE_HP = 600000;
    static constexpr int ROLE_MP = 500;
    static constexpr int ROLE_LEVEL = 50;
    static constexpr int SKILL_LEVEL = 50;
    /// Ids drawn for made-up records lie below these.
    static constexpr int SKILL_ID_RANGE = 1000;
    static constexpr int BEAST_ID_RANGE = 9999999;
    /// The made-up beast.
    static constexpr int BEAST_CUNIT_ID = 100004;
    static constexpr const char* BEAST_NAME = "战斗增援";
    static constexpr int BEAST_MP = 100;
    static constexpr int BEAST_BODY = 100;
    /// The type of the skill records added for the role.
    static constexpr int ACTIVE_SKILL_TYPE = 1;
    /// The tutorial step that a call completes.
    static constexpr const char* CALL_GUIDE_STEP = "callReinforcement";

    explicit RookieUserCamp(rt::Ref<BattleView> battleView);

    void callUnit(BattleUnitForCallItem* item) override;

protected:
    rt::Ref<RoleVO> _getPrimaryRoleVO() override;
    std::vector<rt::Ref<UnitVO>> _getReinforcementsSource() override;

private:
    /// Every attack skill of the role's unit row at level 50 at least, added when missing.
    void raiseAttackSkills(RoleVO& role);
};

} // namespace game
