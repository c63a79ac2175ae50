#pragma once
// "EquipmentStrengthen": raises one of the role's pieces of equipment (an IntVO of its id) by one
// strengthen level for the coins and materials of its slot's rule at its present level, and
// answers an EquipmentStrengthenResultVO: the role after it, the piece after it and the new totals
// of the materials spent. Only pieces of quality 3 and above rise, and never past the role's level.

#include "tools/server/RoleCommand.h"

namespace practice {

class EquipmentStrengthen : public RoleCommand {
public:
    static constexpr const char* command = "EquipmentStrengthen";
    static constexpr int lowestQuality = 3;

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
