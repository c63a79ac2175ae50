/*
 * Builds the tutorial's gifts as plain lists of goods and grants nothing itself; the caller adds
 * them to what it gives the role. A win is matched by its stage's place in the campaign rules'
 * list and leads to the bag step or to the later steps. The later steps gather everything in one
 * list: the pieces go in first, then the costs are merged into it.
 */
#include "tools/server/TutorialGifts.h"

#include <algorithm>
#include <set>

#include "tools/server/CampaignRules.h"
#include "tools/server/RoleStore.h"
#include "tools/server/commands/EquipmentStrengthen.h"

namespace practice {
namespace {

constexpr int firstSkillLevel = 1;
constexpr int unstrengthened = 0;

int slotOf(const GameData& data, int cid) {
    return data.itemRecord(cid)["type"].toInt();
}

int levelOf(const GameData& data, int cid) {
    return data.itemRecord(cid)["useRoleLevel"].toInt();
}

int experienceOf(const std::vector<Goods>& goods) {
    int experience = 0;
    for (const Goods& gain : goods)
        if (gain.cid == GameData::experienceId)
            experience += gain.qty;
    return experience;
}

} // namespace

std::vector<Goods> TutorialGifts::forNewRole(const GameData& data) {
    // Without a record in the item table the egg is left out, and the role starts with no gift.
    if (!data.itemRecord(tutorialEgg).isObject())
        return {};
    return {Goods{tutorialEgg, 1}};
}

std::vector<Goods> TutorialGifts::forWin(const GameData& data, const CampaignRules& rules,
                                         const RoleStore& roles, const Role& role, int stageCid,
                                         bool wonBefore) {
    const std::vector<StagePlace>& stages = rules.stages();
    if (wonBefore)
        return {};
    if (!stages.empty() && stages[0].stageCid == stageCid)
        return forBagStep(data, roles, role);
    if (stages.size() >= guidedStages && stages[1].stageCid == stageCid) {
        // The stage's own experience is not yet in the role at this point, so a copy counts it in
        // and the gift covers only what is still lacking. The caller's role stays unchanged.
        Role after = role;
        after.exp += experienceOf(rules.stageGains(stageCid));
        return forLaterSteps(data, after);
    }
    return {};
}

std::vector<Goods> TutorialGifts::forBagStep(const GameData& data, const RoleStore& roles, const Role& role) {
    int piece = pieceToWear(data, roles, role);
    if (!piece)
        return {};
    return {Goods{piece, 1}};
}

std::vector<Goods> TutorialGifts::forLaterSteps(const GameData& data, const Role& role) {
    std::vector<Goods> gifts;
    // The beast eats what the role does not wear: a spare of its first weapon.
    std::vector<int> weapons = data.equipmentFor(role.cunitId, weaponSlot);
    if (!weapons.empty())
        gifts.push_back(Goods{weapons.front(), 1});
    if (int piece = pieceToStrengthen(data, role)) {
        gifts.push_back(Goods{piece, 1});
        int slot = slotOf(data, piece);
        // The costs are those of the first strengthening, from level 0 to 1, for the slot of the
        // piece just given.
        addCosts(gifts, data.strengthenCoins(slot, unstrengthened).value_or(0),
                 data.strengthenItems(slot, unstrengthened));
    }
    addCosts(gifts, data.skillUpgradeCoins(firstSkillLevel).value_or(0),
             data.skillUpgradeItems(firstSkillLevel));
    if (int experience = experienceToLevel(data, role, skillStepLevel(data, role.cunitId)); experience > 0)
        gifts.push_back(Goods{GameData::experienceId, experience});
    return gifts;
}

// The lowest piece of the role's kind that it may wear now, for a slot where it wears nothing, so
// that putting it on only adds.
int TutorialGifts::pieceToWear(const GameData& data, const RoleStore& roles, const Role& role) {
    std::set<int> wornSlots;
    for (const ItemRow& item : roles.itemsOf(role.id))
        if (item.worn)
            wornSlots.insert(slotOf(data, item.cid));
    // The first match is taken, so the choice rests on the order in which equipmentOfKind lists
    // the pieces. The 0 below stands for no piece.
    for (int cid : data.equipmentOfKind(role.cunitId))
        if (levelOf(data, cid) <= role.level && !wornSlots.count(slotOf(data, cid)))
            return cid;
    return 0;
}

int TutorialGifts::pieceToStrengthen(const GameData& data, const Role& role) {
    for (int cid : data.equipmentOfKind(role.cunitId)) {
        int slot = slotOf(data, cid);
        // Tests that a price exists, not that it is above 0, so a strengthening that costs no
        // coins still counts.
        if (data.itemRecord(cid)["quality"].toInt() >= EquipmentStrengthen::lowestQuality &&
            data.strengthenCoins(slot, unstrengthened))
            return cid;
    }
    return 0;
}

// Costs of the same goods add up to one gift, so that the answer lists each once.
void TutorialGifts::addCosts(std::vector<Goods>& gifts, int coins, const std::vector<Goods>& items) {
    // The coins join a copy of the items, so both pass through the same merge. Gifts that hold 2
    // of an item and a cost of 3 more end with one entry of 5.
    std::vector<Goods> costs = items;
    if (coins > 0)
        costs.push_back(Goods{GameData::coinsId, coins});
    for (const Goods& cost : costs) {
        auto same = std::ranges::find(gifts, cost.cid, &Goods::cid);
        if (same == gifts.end())
            gifts.push_back(cost);
        else
            same->qty += cost.qty;
    }
}

int TutorialGifts::skillStepLevel(const GameData& data, int cunitId) {
    std::vector<int> skills = data.skillsOfUnit(cunitId);
    // Here 0 stands for no skill seen yet. Unlock levels 5, 3 and 8 give 3; a single unlock at 1,
    // or no skill, gives 2, the lowest owner level above the first skill level.
    int learnt = 0;
    for (int skill : skills) {
        int unlock = data.skillUnlockLevel(skill);
        learnt = learnt == 0 ? unlock : std::min(learnt, unlock);
    }
    return std::max(learnt, firstSkillLevel + 1);
}

// What takes the role from where it stands to the start of the level.
int TutorialGifts::experienceToLevel(const GameData& data, const Role& role, int level) {
    // Experience counts from the start of the role's current level. At level 1 with 30 points,
    // level 3 as the goal and steps of 100 and 200, the result is 270. For a role already at the
    // goal the loop does not run, and the negative rest becomes 0.
    int needed = -role.exp;
    for (int below = role.level; below < level; ++below)
        needed += data.levelExperience(below);
    return std::max(0, needed);
}

} // namespace practice
