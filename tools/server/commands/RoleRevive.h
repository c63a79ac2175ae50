#pragma once
// "RoleRevive": brings the role's side back after a lost battle, for one revive item when the role
// holds one, else for diamonds of its account; refused when it has neither. Answers an ArrayVO
// [diamonds, revive items] of what is left.

#include "tools/server/RoleCommand.h"

namespace practice {

class RoleRevive : public RoleCommand {
public:
    static constexpr const char* command = "RoleRevive";
    /// The revive item and the diamonds a revive costs without one.
    static constexpr int reviveItem = 110032;
    static constexpr int diamondCost = 10;

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
