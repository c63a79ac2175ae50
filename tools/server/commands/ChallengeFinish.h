#pragma once
// "ChallengeFinish": the end of the role's started challenge (an ArrayVO of the opponent's role
// id, 1 won or 0 lost, and the type). It must match the challenge started, and settles it once: a
// ranked one counts for today, brings score and, when won over a better placed role, swaps the
// two places; a friendly one changes nothing. Answers the role's standings, a
// ChallengeFinishResultVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class ChallengeFinish : public RoleCommand {
public:
    static constexpr const char* command = "ChallengeFinish";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
