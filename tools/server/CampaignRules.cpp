/*
 * Lines up the stages of all campaigns in one list and answers from it which stage follows another
 * and which are open. The stars map that CampaignStore::starsOf loads is what stateOf and
 * campaignOpen judge by, and recordWin is what changes it in the store. Rewards go another way:
 * allowedRewards builds a map of the most each item can come to, then cuts the reported goods down
 * to it.
 */
#include "tools/server/CampaignRules.h"

#include <algorithm>
#include <map>

#include "tools/server/Store.h"

namespace practice {
namespace {

/// A plain bound on how often one killed enemy may roll its gifts.
constexpr int rollsPerKill = 3;
/// The client draws at most this many rolls for one enemy.
constexpr int mostRolls = 99;

// Keeps order and repeats, drops ids of zero or less, and answers an empty list when the value is
// no array.
std::vector<int> positiveIdsOf(const rt::Value& list) {
    std::vector<int> ids;
    if (list.isArray())
        for (std::size_t i = 0; i < list.size(); ++i)
            if (int id = list[i].toInt(); id > 0)
                ids.push_back(id);
    return ids;
}

} // namespace

CampaignRules::CampaignRules(const GameData& data) : data_(data) {
    std::vector<const rt::Value*> campaigns = data.campaignRecords();
    // The sort is stable, so campaigns with equal order stay as campaignRecords gave them.
    std::stable_sort(campaigns.begin(), campaigns.end(), [](const rt::Value* a, const rt::Value* b) {
        return (*a)["order"].toInt() < (*b)["order"].toInt();
    });
    // A listed stage without a record is left out, so its neighbours become each other's next and
    // previous stage.
    for (const rt::Value* campaign : campaigns)
        for (int stage : positiveIdsOf((*campaign)["stages"]))
            if (data.stageRecord(stage).isObject())
                stages_.push_back(StagePlace{(*campaign)["id"].toInt(), stage});
}

std::optional<StagePlace> CampaignRules::placeOf(int stageCid) const {
    for (const StagePlace& place : stages_)
        if (place.stageCid == stageCid)
            return place;
    return std::nullopt;
}

std::optional<StagePlace> CampaignRules::nextOf(int stageCid) const {
    // Comparing i + 1 with the size keeps an empty list from wrapping below zero and gives the
    // last stage no successor.
    for (std::size_t i = 0; i + 1 < stages_.size(); ++i)
        if (stages_[i].stageCid == stageCid)
            return stages_[i + 1];
    return std::nullopt;
}

// With stages 11, 12, 13 in order and two stars for 11, the answers are 2 for 11, stateNew for 12
// and stateLocked for 13. A stage outside the list is locked too, unless it has stars.
int CampaignRules::stateOf(int stageCid, const std::unordered_map<int, int>& stars) const {
    // Stars are looked up first, so a won stage stays won whatever the stage before it says.
    if (auto won = stars.find(stageCid); won != stars.end())
        return won->second;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        if (stages_[i].stageCid != stageCid)
            continue;
        // What counts is that the previous stage has an entry, not how many stars it holds.
        if (i == 0 || stars.count(stages_[i - 1].stageCid))
            return stateNew;
        return stateLocked;
    }
    return stateLocked;
}

// The campaign's first stage in the list decides; a campaign with no stage there is closed.
bool CampaignRules::campaignOpen(int campaignCid, const std::unordered_map<int, int>& stars) const {
    for (const StagePlace& place : stages_)
        if (place.campaignCid == campaignCid)
            return stateOf(place.stageCid, stars) != stateLocked;
    return false;
}

int CampaignRules::energyOf(int stageCid) const {
    return std::max(0, data_.stageRecord(stageCid)["energy"].toInt());
}

std::vector<Goods> CampaignRules::allowedRewards(int stageCid, const std::vector<Goods>& reported,
                                                 int kills) const {
    const rt::Value& stage = data_.stageRecord(stageCid);
    // Five kills make 15 rolls, 40 kills are held to 99, and a negative count makes none.
    const int rolls = std::min(mostRolls, std::max(0, kills) * rollsPerKill);
    // The most of each item that the stage's rule can give, and the rules of its enemies that
    // carry their own, each as often as it may be rolled.
    std::map<int, long long> most;
    addMostOfRule(most, stage["giftRule"].toInt(), rolls);
    for (const EnemyGifts& enemy : data_.enemyGiftsOf(stageCid))
        addMostOfRule(most, enemy.rule, std::min(mostRolls, enemy.mostTimes));
    // What the stage lists as its probable rewards comes from its enemies' own rules.
    for (int item : positiveIdsOf(stage["gifts"]))
        most[item] = std::max<long long>(most[item], rolls);
    return withinMost(std::move(most), reported);
}

// Lowers the room left as it grants, so an item reported in several parts cannot pass its bound:
// with 5 left, reports of 3 and 4 yield 3 and 2.
int CampaignRules::takeWithinMost(std::map<int, long long>& most, int cid, int qty) {
    auto room = most.find(cid);
    if (qty <= 0 || room == most.end() || room->second <= 0)
        return 0;
    const int taken = static_cast<int>(std::min<long long>(qty, room->second));
    room->second -= taken;
    return taken;
}

// Takes the map by value because the granting uses it up; goods cut to nothing are left out of the
// answer.
std::vector<Goods> CampaignRules::withinMost(std::map<int, long long> most,
                                             const std::vector<Goods>& reported) {
    std::vector<Goods> allowed;
    for (const Goods& goods : reported)
        if (const int qty = takeWithinMost(most, goods.cid, goods.qty); qty > 0)
            allowed.push_back(Goods{goods.cid, qty});
    return allowed;
}

// Each item of a pool gets the slot's full amount, since any of them might come up at every roll:
// most 2 over 15 rolls allows 30 of each. An item found in several slots adds up.
void CampaignRules::addMostOfRule(std::map<int, long long>& most, int ruleId, int rolls) const {
    for (const GiftSlot& slot : data_.giftSlotsOf(ruleId))
        for (int item : positiveIdsOf(data_.giftPoolRecord(slot.pool)["items"]))
            most[item] += static_cast<long long>(slot.most) * rolls;
}

std::vector<Goods> CampaignRules::stageGains(int stageCid) const {
    const rt::Value& stage = data_.stageRecord(stageCid);
    std::vector<Goods> gains;
    if (int coins = stage["coins"].toInt(); coins > 0)
        gains.push_back(Goods{coinsId, coins});
    if (int experience = stage["experience"].toInt(); experience > 0)
        gains.push_back(Goods{experienceId, experience});
    return gains;
}

std::unordered_map<int, int> CampaignStore::starsOf(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT stage_cid, stars FROM stage_results WHERE role_id = ?");
    query.bind(1, roleId);
    std::unordered_map<int, int> stars;
    while (query.step())
        stars[query.number(0)] = query.number(1);
    return stars;
}

// The upsert rests on one row per role and stage. A win with 1 star after one with 3 leaves 3, so
// replaying a stage never lowers its result.
void CampaignStore::recordWin(std::int64_t roleId, int stageCid, int stars) {
    store_
        .prepare("INSERT INTO stage_results(role_id, stage_cid, stars) VALUES(?, ?, ?) "
                 "ON CONFLICT(role_id, stage_cid) DO UPDATE SET stars = MAX(stars, excluded.stars)")
        .bind(1, roleId)
        .bind(2, stageCid)
        .bind(3, stars)
        .run();
}

} // namespace practice
