#pragma once
// "BeastEvolve": evolves one of the role's beasts that stands at the level where it must evolve
// (an IntVO of the beast's id), for the materials and coins of its unit's table row, paid in full.
// The answer is a BeastEvolveResultVO with the new quality, the role's coins after paying and the
// new totals of the materials.

#include "tools/server/RoleCommand.h"

namespace practice {

class BeastEvolve : public RoleCommand {
public:
    static constexpr const char* command = "BeastEvolve";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
