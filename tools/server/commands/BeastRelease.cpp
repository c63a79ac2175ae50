/*
 * Turns a beast into goods: the table's reward for its level and quality, plus keepsakes that grow
 * with its level. The row is deleted first, then the goods are granted.
 */
#include "tools/server/commands/BeastRelease.h"

#include <algorithm>

#include "tools/server/Wire.h"

namespace practice {

std::vector<Goods> BeastRelease::rewardOf(const GameData& data, int level, int quality) {
    std::vector<Goods> reward = data.beastReleaseReward(level, quality);
    if (!data.itemRecord(keepsakeCid).isObject())
        return reward;
    // Division rounded up, with levels below 1 counted as 1, so at least one stone is given. If a
    // stone stood for 10 levels, levels 1 to 10 would give 1 and level 11 would give 2.
    const int stones = (std::max(level, 1) + levelsPerKeepsake - 1) / levelsPerKeepsake;
    // One entry a kind, so that the gains list each item once.
    auto same = std::ranges::find_if(reward, [](const Goods& goods) { return goods.cid == keepsakeCid; });
    if (same != reward.end())
        same->qty += stones;
    else
        reward.push_back(Goods{keepsakeCid, stones});
    return reward;
}

Reply BeastRelease::handleRole(InPlay& play) const {
    std::optional<BeastRow> beast = play.roles.beast(requestedInt(play));
    if (!beast || beast->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    const GameData& data = play.context.gameData();
    // The local copy of the row still supplies level, quality and id after the deletion.
    play.roles.deleteBeast(beast->id);
    RoleRules::Gained gained =
        RoleRules::give(play.role, play.roles, data, rewardOf(data, beast->level, beast->quality));
    return withTasks(Reply::of(Wire::record("BeastReleaseResultVO",
                                            {
                                                {"oldBeastId", static_cast<int>(beast->id)},
                                                {"getThings", getThings(play, gained)},
                                            })),
                     play);
}

} // namespace practice
