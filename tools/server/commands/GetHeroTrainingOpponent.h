#pragma once
// "GetHeroTrainingOpponent": the role's five opponents of the day, each a RoleAndBeastsVO, and the
// place of the next one to fight (-1 when all are beaten), as a HeroTrainingOpponentVO. A role
// below the level that opens training has none.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetHeroTrainingOpponent : public RoleCommand {
public:
    static constexpr const char* command = "GetHeroTrainingOpponent";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
