#pragma once
// What the server gives a new player so that each step of the tutorial finds what it teaches with.
// A tutorial step confines the player's touches to one control, so a step whose piece, coins or
// materials are missing would hold him there. The client learns of a role's holdings only at game
// entry and from the answers that carry gains, so each gift comes either with the new role or
// with the win of the guided battle that comes before its step.

#include <cstdint>
#include <vector>

#include "tools/server/GameData.h"
#include "tools/server/Role.h"

namespace practice {

class CampaignRules;
class RoleStore;

class TutorialGifts {
public:
    /// The tutorial's guided battles are the first two stages of the first campaign.
    static constexpr std::size_t guidedStages = 2;
    /// The egg that the tutorial battle's victory shows as its reward.
    static constexpr int tutorialEgg = 220001;
    static constexpr int weaponSlot = 1;

    /// What a new player's role holds before the tutorial battle: its egg.
    static std::vector<Goods> forNewRole(const GameData& data);
    /// What the first win of a guided stage brings for the steps after it; nothing for a stage
    /// won before or for any other stage.
    static std::vector<Goods> forWin(const GameData& data, const CampaignRules& rules, const RoleStore& roles,
                                     const Role& role, int stageCid, bool wonBefore);

private:
    /// After the first guided battle, the bag step: a piece that the role can put on, for a slot
    /// that it leaves empty.
    static std::vector<Goods> forBagStep(const GameData& data, const RoleStore& roles, const Role& role);
    /// After the second: an unworn piece for the beast to eat, a piece of quality 3 with what one
    /// strengthening of it costs, and what the skill step costs, with the level it needs.
    static std::vector<Goods> forLaterSteps(const GameData& data, const Role& role);
    static int pieceToWear(const GameData& data, const RoleStore& roles, const Role& role);
    static int pieceToStrengthen(const GameData& data, const Role& role);
    static void addCosts(std::vector<Goods>& gifts, int coins, const std::vector<Goods>& items);
    static int experienceToLevel(const GameData& data, const Role& role, int level);

public:
    /// The level at which the skill step can be played: the kind's first skill is learnt, and a
    /// skill rises only below its owner's level.
    static int skillStepLevel(const GameData& data, int cunitId);
};

} // namespace practice
