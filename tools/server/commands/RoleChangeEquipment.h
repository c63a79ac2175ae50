#pragma once
// "RoleChangeEquipment": puts on a piece of the role's bag (a ChangeRoleEquipmentVO, operation 1),
// taking off whatever the role wore in that slot, and answers the role's RoleVO. A piece of
// another kind of role or of a higher level is refused.

#include "tools/server/RoleCommand.h"

namespace practice {

class RoleChangeEquipment : public RoleCommand {
public:
    static constexpr const char* command = "RoleChangeEquipment";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
