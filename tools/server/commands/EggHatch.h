#pragma once
// "EggHatch": hatches one egg of the role's stack (an IntVO of the stack's bag id) into a beast
// of one of the units that the egg's table row names, with that unit's skills, and answers an
// EggHatchResultVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class EggHatch : public RoleCommand {
public:
    static constexpr const char* command = "EggHatch";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
