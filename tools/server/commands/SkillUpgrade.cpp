#include "tools/server/commands/SkillUpgrade.h"

#include "tools/server/Wire.h"

namespace practice {

Reply SkillUpgrade::handleRole(InPlay& play) const {
    std::optional<SkillRow> skill = play.roles.skill(requestedInt(play));
    if (!skill || skill->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    std::optional<BeastRow> beast = skill->beastId != 0 ? play.roles.beast(skill->beastId) : std::nullopt;
    int ownerLevel = beast ? beast->level : play.role.level;
    const GameData& data = play.context.gameData();
    std::optional<int> coins = data.skillUpgradeCoins(skill->level);
    // A skill rises no higher than its owner's level.
    if (data.skillUnlockLevel(skill->cid) > ownerLevel || skill->level >= ownerLevel || !coins)
        return Reply::refused(ServerState::skillCannotRise);
    if (play.role.coins < *coins)
        return Reply::refused(ServerState::notEnoughCoins);
    std::vector<ItemRow> spent;
    for (const Goods& cost : data.skillUpgradeItems(skill->level)) {
        std::optional<ItemRow> stack = play.roles.stackOf(play.role.id, cost.cid);
        if (!stack || stack->qty < cost.qty)
            return Reply::refused(ServerState::notEnoughItems);
        stack->qty -= cost.qty;
        spent.push_back(*stack);
    }
    RoleRecords records = play.records();
    rt::Value changes = rt::Value::array();
    for (const ItemRow& stack : spent) {
        play.roles.setItemQty(stack.id, stack.qty);
        changes.push(records.itemChange(stack));
    }
    play.role.coins -= *coins;
    play.roles.saveRole(play.role);
    play.roles.setSkillLevel(skill->id, ++skill->level);
    return Reply::of(Wire::record("SkillUpgradeResultVO",
                                  {
                                      {"unitVO", beast ? records.beast(*beast) : records.role(play.role)},
                                      {"skillVO", records.skill(*skill, ownerLevel)},
                                      {"roleCoins", play.role.coins},
                                      {"itemsChangeList", changes},
                                  }));
}

} // namespace practice
