#pragma once
// "ChallengeStart": the start of an arena challenge (an ArrayVO of the opponent's role id and the
// type, 1 ranked or 0 friendly). A ranked challenge needs a role of the arena's level and must name
// a role of the lists that it is shown, on a day with challenges left; a friendly one any other
// role. The challenge is remembered
// until its finish. Answers no data.

#include "tools/server/RoleCommand.h"

namespace practice {

class ChallengeStart : public RoleCommand {
public:
    static constexpr const char* command = "ChallengeStart";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
