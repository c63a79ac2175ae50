#pragma once
// The plain rules of campaigns: the stars a role keeps for each stage it has won, the states that
// follow from them (a stage opens when the one before it is won, a campaign when its first stage
// opens), and what a won stage may give. The campaigns and stages come in the order of the
// campaign table and of each campaign's stage list.

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tools/server/GameData.h"

namespace practice {

class Store;

/// A stage in campaign order, with the campaign it belongs to.
struct StagePlace {
    int campaignCid = 0;
    int stageCid = 0;
};

class CampaignRules {
public:
    /// The server record's states of a stage.
    static constexpr int stateLocked = -2;
    static constexpr int stateNew = -1;
    static constexpr int campaignOpened = 1;
    static constexpr int campaignClosed = 0;
    /// The best result a stage can keep, and the result of a lost battle.
    static constexpr int mostStars = 3;
    static constexpr int lost = -1;
    /// Rewards whose ids are coins and experience.
    static constexpr int coinsId = 150001;
    static constexpr int experienceId = 150002;

    explicit CampaignRules(const GameData& data);

    /// Every stage of every campaign, campaigns by their order, stages as each lists them.
    const std::vector<StagePlace>& stages() const { return stages_; }
    std::optional<StagePlace> placeOf(int stageCid) const;
    /// The stage after that one, in the next campaign when it was the last of its own.
    std::optional<StagePlace> nextOf(int stageCid) const;

    /// The state of each stage for the stars won so far: stars when won, new for the first stage
    /// and for one whose predecessor is won, locked otherwise.
    int stateOf(int stageCid, const std::unordered_map<int, int>& stars) const;
    bool campaignOpen(int campaignCid, const std::unordered_map<int, int>& stars) const;

    /// The energy that starting the stage costs.
    int energyOf(int stageCid) const;
    /// Of the reported items, what the stage's gifts can give after that many kills: an item of a
    /// pool of the stage's gift rule, at most the slot's largest count for each roll (a kill rolls
    /// at most a few times); of a pool of the rule that an enemy of the stage carries of its own,
    /// likewise for each time that enemy may roll it; or one of the stage's listed gifts, at most
    /// one for each roll.
    std::vector<Goods> allowedRewards(int stageCid, const std::vector<Goods>& reported, int kills) const;
    /// The stage's own coins and experience.
    std::vector<Goods> stageGains(int stageCid) const;

    /// Adds to each item the most that the gift rule gives it in that many rolls.
    void addMostOfRule(std::map<int, long long>& most, int ruleId, int rolls) const;
    /// How much of a reported quantity of the item the most left allows, taken from it.
    static int takeWithinMost(std::map<int, long long>& most, int cid, int qty);
    /// The reported goods, each cut to what the most left allows in the order reported.
    static std::vector<Goods> withinMost(std::map<int, long long> most, const std::vector<Goods>& reported);

private:
    const GameData& data_;
    std::vector<StagePlace> stages_;
};

/// The stars that each role keeps for its won stages.
class CampaignStore {
public:
    explicit CampaignStore(Store& store) : store_(store) {}
    std::unordered_map<int, int> starsOf(std::int64_t roleId) const;
    /// Keeps the better of the old and the new stars.
    void recordWin(std::int64_t roleId, int stageCid, int stars);

private:
    Store& store_;
};

} // namespace practice
