#pragma once
// "WudishouxueStart": the start of a run or a sweep of a beast cave level (an IntVO of its id).
// The role must have reached the cave's level, the level must be open to it and have a play left
// today, and the role must have its energy, which is taken. The run started replaces any that was
// never reported to its end: a lost run is simply left.

#include "tools/server/RoleCommand.h"

namespace practice {

class WudishouxueStart : public RoleCommand {
public:
    static constexpr const char* command = "WudishouxueStart";
    /// The role level from which the cave opens.
    static constexpr int openingLevel = 20;

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
