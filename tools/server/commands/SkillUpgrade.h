#pragma once
// "SkillUpgrade": raises one skill of the role or of its beasts by a level (an IntVO of the skill's
// id) for the coins and materials that the upgrade table asks, and answers a SkillUpgradeResultVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class SkillUpgrade : public RoleCommand {
public:
    static constexpr const char* command = "SkillUpgrade";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
