#pragma once
// "BeastRelease": lets one of the role's beasts go (an IntVO of its id) with its skills. The role
// gets the release reward of the beast's level and quality and a strengthening stone for every
// ten levels the beast has begun; the answer is a BeastReleaseResultVO with the gains.

#include "tools/server/RoleCommand.h"

namespace practice {

class BeastRelease : public RoleCommand {
public:
    static constexpr const char* command = "BeastRelease";
    /// The stone given for every ten levels begun.
    static constexpr int keepsakeCid = 110021;
    static constexpr int levelsPerKeepsake = 10;

    /// What releasing a beast of that level and quality gives.
    static std::vector<Goods> rewardOf(const GameData& data, int level, int quality);

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
