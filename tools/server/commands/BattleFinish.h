#pragma once
// "BattleFinish": the end of a stage's battle (a BattleFinishVO). A win keeps the stars at their
// best and grants the stage's coins and experience and, of the reported rewards, what the stage's
// gift rules can give. Answers a BattleFinishResultVO with the campaign and stage that the win
// opens (0 for none), or the loss.

#include "tools/server/RoleCommand.h"

namespace practice {

class BattleFinish : public RoleCommand {
public:
    static constexpr const char* command = "BattleFinish";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
