#pragma once
// "BeastInOutBattle": sends one of the role's beasts into battle or takes it out (a
// BeastInOutBattleVO: the beast's id, 1 in or 0 out) and answers the beast's record.

#include "tools/server/RoleCommand.h"

namespace practice {

class BeastInOutBattle : public RoleCommand {
public:
    static constexpr const char* command = "BeastInOutBattle";
    static constexpr int out = 0;
    static constexpr int in = 1;

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
