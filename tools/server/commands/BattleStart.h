#pragma once
// "BattleStart": the start of a stage's battle (the stage's StageVO). Refuses a stage that is not
// open, and one whose energy the role lacks; otherwise takes the energy.

#include "tools/server/RoleCommand.h"

namespace practice {

class BattleStart : public RoleCommand {
public:
    static constexpr const char* command = "BattleStart";

    /// Takes the energy when the role has it, counting its growth on from now.
    static bool takeEnergy(InPlay& play, int cost);

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
