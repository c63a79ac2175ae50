#pragma once
// "FoodFeeding": feeds pieces of the role's unworn equipment to one of its beasts below the level
// where it must evolve. The pieces leave the bag, their experience raises the beast's level as the
// experience table says up to that level, and the answer is a FoodFeedingResultVO with the beast
// after it and the ids of the pieces fed.

#include "tools/server/RoleCommand.h"

namespace practice {

class FoodFeeding : public RoleCommand {
public:
    static constexpr const char* command = "FoodFeeding";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
