#pragma once
// "HeroTrainingFinish": the win of a training fight (a HeroTrainingFinishVO). The opponent must
// be the one of the start not yet reported; the win gives the coins of the training row of the
// role's level for the opponent's place and, of the reported rewards, what the row's gift rule
// can give, and the next opponent's place comes up. Answers a HeroTrainingFinishResultVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class HeroTrainingFinish : public RoleCommand {
public:
    static constexpr const char* command = "HeroTrainingFinish";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
