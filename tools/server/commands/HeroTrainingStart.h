#pragma once
// "HeroTrainingStart": starts a training fight against the role id of the IntVO, which must be
// the next opponent of the day, ten minutes or more after the role's last start. The start is
// kept until its win is reported. Answers nothing else.

#include "tools/server/RoleCommand.h"

namespace practice {

class HeroTrainingStart : public RoleCommand {
public:
    static constexpr const char* command = "HeroTrainingStart";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
