#pragma once
// "GetRank": one ranking of every role of the store (an IntVO of its kind). Kinds 1 coins,
// 2 level and 3 fighting strength answer a RankVO: the ten best, up to ten roles ranked just
// above the role in play and up to ten just below it, and the role's own rank. Equal values keep
// the roles in the order they were made, so a ranking never shuffles between two calls. Kind 4,
// the arena's standings, answers what the arena's rules answer, and only to a role of the arena's
// level.

#include <vector>

#include "tools/server/ArenaRules.h"
#include "tools/server/RoleCommand.h"

namespace practice {

class GetRank : public RoleCommand {
public:
    static constexpr const char* command = "GetRank";
    static constexpr int kindCoins = 1;
    static constexpr int kindLevel = 2;
    static constexpr int kindFighting = 3;
    static constexpr int kindArena = ArenaRules::rankKind;
    /// The length of the top list, and the most rows on each side of the role in play.
    static constexpr int shownAround = 10;

    /// Every role of the store, best first by the kind (1 to 3), equal ones oldest first.
    static std::vector<Role> ranking(const RoleStore& roles, const GameData& data, int kind);

protected:
    Reply handleRole(InPlay& play) const override;

private:
    static rt::Value rankOf(const InPlay& play, int kind);
    static rt::Value listOf(const RoleRecords& records, const std::vector<Role>& ranked, std::size_t begin,
                            std::size_t end);
};

} // namespace practice
