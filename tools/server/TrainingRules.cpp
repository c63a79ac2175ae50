/*
 * Picks a role's training opponents for the day, works out what a win pays, and keeps the round in
 * the hero_training table. TrainingRules holds the calculations over the game's tables, while
 * TrainingStore reads and writes the rows. today() joins the two: it returns the saved round while
 * the day lasts and otherwise draws a new one from the roles of the rivals' account and saves it.
 * Its read and write belong in one transaction of the caller.
 */
#include "tools/server/TrainingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "tools/server/CampaignRules.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Statement.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

constexpr std::size_t tupleSize = 4;
constexpr int giftSlots = 15;
constexpr char idSeparator = ',';

/// The numbers of a table cell: a list of numbers, or one text of numbers joined by ":".
std::vector<int> numbersOf(const rt::Value& cell) {
    std::vector<int> values;
    // Text such as "3:5:7" inside a one-element list gives 3, 5 and 7. Other cells are read
    // element by element.
    if (cell.size() == 1 && cell[0].isString()) {
        const std::string text = cell[0].toString();
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t at = text.find(':', from);
            values.push_back(rt::Value(text.substr(from, at - from)).toInt());
            if (at == std::string::npos)
                break;
            from = at + 1;
        }
        return values;
    }
    for (std::size_t i = 0; i < cell.size(); ++i)
        values.push_back(cell[i].toInt());
    return values;
}

} // namespace

std::int64_t TrainingRules::dayOf(double millis) {
    // Floor, unlike a plain cast, keeps days equally long around zero: half a day before zero is
    // day -1, not 0.
    return static_cast<std::int64_t>(std::floor(millis / dayMillis));
}

std::vector<Role> TrainingRules::chooseOpponents(std::vector<Role> rivals, int level) {
    // The first sort decides who is chosen, the second the order of fighting. For level 10, rivals
    // of levels 14, 11 and 9 rank by distance as 11 or 9 (lower id first), then 14; if all are
    // kept, they are fought as 9, 11, 14. The id tie-break makes the result independent of the
    // input order.
    std::stable_sort(rivals.begin(), rivals.end(), [level](const Role& a, const Role& b) {
        const int nearA = std::abs(a.level - level);
        const int nearB = std::abs(b.level - level);
        return nearA != nearB ? nearA < nearB : a.id < b.id;
    });
    if (rivals.size() > std::size_t(places))
        rivals.resize(places);
    std::stable_sort(rivals.begin(), rivals.end(), [](const Role& a, const Role& b) {
        return a.level != b.level ? a.level < b.level : a.id < b.id;
    });
    return rivals;
}

std::optional<TrainingReward> TrainingRules::rewardOf(int level, int place) const {
    // Places count from 0 but the columns from 1, so place 0 reads "rewards1".
    if (place < 0 || place >= places)
        return std::nullopt;
    const rt::Value& row = data_.heroTrainingRecord(level);
    if (!row.isObject())
        return std::nullopt;
    const std::vector<int> tuple = numbersOf(row["rewards" + std::to_string(place + 1)]);
    if (tuple.size() != tupleSize)
        return std::nullopt;
    return TrainingReward{tuple[0], tuple[1], tuple[2], tuple[3]};
}

// The reward's coins are granted whether or not they were reported; reported goods count only as
// far as the gift rule could have dropped them. Coins can therefore appear twice in the result,
// once from the row and once as a drop.
std::vector<Goods> TrainingRules::gainsOf(const TrainingReward& reward,
                                          const std::vector<Goods>& reported) const {
    std::vector<Goods> gains;
    if (reward.coins > 0)
        gains.push_back(Goods{coinsId, reward.coins});
    // The most of each item that the rule gives in the most rolls.
    std::map<int, long long> most;
    const int rolls = std::max(reward.fewestRolls, reward.mostRolls);
    const rt::Value& rule = data_.giftRuleRecord(reward.giftRule);
    for (int i = 1; rule.isObject() && i <= giftSlots; ++i) {
        const std::vector<int> slot = numbersOf(rule["item" + std::to_string(i)]);
        // The first slot without exactly four numbers ends the list, so slots after a gap are not
        // read.
        if (slot.size() != tupleSize)
            break;
        const rt::Value& items = data_.giftPoolRecord(slot[0])["items"];
        for (std::size_t k = 0; k < items.size(); ++k)
            if (int item = items[k].toInt(); item > 0)
                most[item] += static_cast<long long>(std::max(slot[1], slot[2])) * rolls;
    }
    // The row's coins ride among the reported coins; only what lies beyond them was dropped.
    int rowCoinsLeft = std::max(reward.coins, 0);
    for (const Goods& goods : reported) {
        int dropped = goods.qty;
        if (goods.cid == coinsId) {
            // With 100 coins in the row and reports of 60 and 70, the first is absorbed whole, the
            // second gives up 40, and 30 remain to be checked as a drop.
            const int row = std::min(dropped, rowCoinsLeft);
            rowCoinsLeft -= row;
            dropped -= row;
        }
        if (const int qty = CampaignRules::takeWithinMost(most, goods.cid, dropped); qty > 0)
            gains.push_back(Goods{goods.cid, qty});
    }
    return gains;
}

double TrainingRules::waitLeft(const TrainingRound& round, double now) {
    // A start time of 0 means that no training has started, so there is no wait.
    if (round.startedAt <= 0)
        return 0;
    return std::max(0.0, coolDownMillis - (now - round.startedAt));
}

// The store ------------------------------------------------------------------------------------

std::optional<TrainingRound> TrainingStore::roundOf(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT day, opponents, fighting_index, started_at, started_opponent "
                                     "FROM hero_training WHERE role_id = ?");
    query.bind(1, roleId);
    if (!query.step())
        return std::nullopt;
    return TrainingRound{roleId,          query.integer(0), splitIds(query.text(1)),
                         query.number(2), query.real(3),    query.integer(4)};
}

void TrainingStore::save(const TrainingRound& round) {
    store_
        .prepare("INSERT INTO hero_training(role_id, day, opponents, fighting_index, started_at, "
                 "started_opponent) VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(role_id) DO UPDATE SET "
                 "day = excluded.day, opponents = excluded.opponents, fighting_index = "
                 "excluded.fighting_index, started_at = excluded.started_at, started_opponent = "
                 "excluded.started_opponent")
        .bind(1, round.roleId)
        .bind(2, round.day)
        .bind(3, joinIds(round.opponents))
        .bind(4, round.fightingIndex)
        .bind(5, round.startedAt)
        .bind(6, round.startedOpponent)
        .run();
}

TrainingRound TrainingStore::today(const Role& role, double now) {
    std::optional<TrainingRound> kept = roundOf(role.id);
    const std::int64_t day = TrainingRules::dayOf(now);
    // Once saved, the day's opponents stay the same even if the role's level changes.
    if (kept && kept->day == day)
        return *kept;
    // The last start carries over, so a new day does not cut the cooling-down short, but the
    // started opponent is cleared.
    TrainingRound round{role.id, day, {}, 0, kept ? kept->startedAt : 0, 0};
    std::vector<Role> rivals;
    if (std::optional<Account> owner = store_.findAccount(RoleMaker::rivalsAccount))
        rivals = RoleStore(store_).rolesOf(owner->id);
    for (const Role& rival : TrainingRules::chooseOpponents(std::move(rivals), role.level))
        round.opponents.push_back(rival.id);
    // With no rivals to fight, the round is marked as finished from the outset.
    if (round.opponents.empty())
        round.fightingIndex = TrainingRules::allBeaten;
    save(round);
    return round;
}

// Reads the saved row as it is, whatever its day, and does not draw a new round.
double TrainingStore::lastStart(std::int64_t roleId) const {
    std::optional<TrainingRound> round = roundOf(roleId);
    return round ? round->startedAt : 0;
}

std::string TrainingStore::joinIds(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (std::int64_t id : ids)
        text += (text.empty() ? "" : std::string(1, idSeparator)) + std::to_string(id);
    return text;
}

// Reverses joinIds: "3,7" gives 3 and 7, and empty text gives no ids. std::stoll throws on a part
// that does not begin with a number.
std::vector<std::int64_t> TrainingStore::splitIds(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t at = text.find(idSeparator, from);
        if (at == std::string::npos)
            at = text.size();
        ids.push_back(std::stoll(text.substr(from, at - from)));
        from = at + 1;
    }
    return ids;
}

} // namespace practice
