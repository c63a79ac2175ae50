/*
 * Works out digging days, claimable weapon levels and weighted gift rolls purely from the values
 * passed in, and keeps each role's GiftState as one row of role_gifts. The rule functions hold no
 * state: the moment and the random draw are arguments, so equal inputs give equal results. A
 * change to a GiftState lasts only once save has written it, and the account flags are updated
 * separately from it.
 */
#include "tools/server/GiftRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/server/Store.h"

namespace practice {
namespace {

// Turns a draw in [0, 1) into an index from 0 to count - 1: with a count of 4, a draw of 0.5 gives
// 2. The clamp keeps a draw of exactly 1 in range; count must be at least 1, or the clamp's bounds
// would cross.
int pick(int count, double draw) {
    return std::clamp(static_cast<int>(draw * count), 0, count - 1);
}

} // namespace

// The shift makes the day turn at 16:00 UTC: 57,600,000 gives day 1, one millisecond less gives
// day 0. A bare cast would round negative values towards zero and merge day -1 into day 0.
long long GiftRules::dayOf(double now) {
    return static_cast<long long>(std::floor((now + zoneOffsetMillis) / dayMillis));
}

// For a now of 0 this gives 57,600,000. A moment exactly at midnight gives the midnight a full day
// later, never itself.
double GiftRules::startOfNextDay(double now) {
    return static_cast<double>(dayOf(now) + 1) * dayMillis - zoneOffsetMillis;
}

// Nothing resets the stored count at midnight; a count from another day simply reads as 0. Whoever
// raises the count must therefore store its day along with it.
int GiftRules::coinDigsOn(const GiftState& state, double now) {
    return state.coinDigDay == dayOf(now) ? state.coinDigsToday : 0;
}

// A stored level wins over the role's present one. Without it, integer division rounds down to a
// ten: role level 37 gives 30, while level 7 gives 0 and is raised to 1.
int GiftRules::weaponLevelOf(const GiftState& state, int roleLevel) {
    if (state.svipWeaponLevel > 0)
        return state.svipWeaponLevel;
    return std::max(1, roleLevel / weaponLevelStep * weaponLevelStep);
}

// The result is strictly above the role's level: 37 gives 40, and 40 gives 50.
int GiftRules::weaponLevelAfter(int roleLevel) {
    return (roleLevel / weaponLevelStep + 1) * weaponLevelStep;
}

std::optional<int> GiftRules::weaponOf(const GameData& data, int cunitId, int useLevel) {
    for (int id : data.equipmentFor(cunitId, weaponSlot))
        if (data.itemRecord(id)["useRoleLevel"].toInt() == useLevel)
            return id;
    return std::nullopt;
}

// Draws up to three times, in the order slot, item, count, so a scripted draw must supply its
// numbers in that order. A rule without usable slots takes no draw, and an empty pool stops after
// the first.
std::optional<Goods> GiftRules::roll(const GameData& data, int ruleId, const std::function<double()>& draw) {
    std::vector<GiftSlot> slots;
    int total = 0;
    for (const GiftSlot& slot : data.giftSlotsOf(ruleId)) {
        // A slot that can never be drawn ends the rule as a malformed one does.
        if (slot.weight <= 0)
            break;
        slots.push_back(slot);
        total += slot.weight;
    }
    if (slots.empty())
        return std::nullopt;
    // With weights 50, 30 and 20, a draw of 0.75 gives point 75; the first slot takes off 50, and
    // the 25 left is below 30, so the second slot is chosen.
    int point = pick(total, draw());
    const GiftSlot* chosen = &slots.back();
    for (const GiftSlot& slot : slots) {
        if (point < slot.weight) {
            chosen = &slot;
            break;
        }
        point -= slot.weight;
    }
    const rt::Value& items = data.giftPoolRecord(chosen->pool)["items"];
    if (!items.isArray() || items.size() == 0)
        return std::nullopt;
    const int cid = items[static_cast<std::size_t>(pick(static_cast<int>(items.size()), draw()))].toInt();
    // Both ends count: a slot of 2 to 5 adds 0 to 3 to 2.
    const int qty = chosen->fewest + pick(chosen->most - chosen->fewest + 1, draw());
    return Goods{cid, std::max(1, qty)};
}

GiftState GiftStore::stateOf(std::int64_t roleId) const {
    Statement query = store_.prepare(
        "SELECT coin_digs_today, coin_dig_day, coin_dig_at, diamond_dig_at, svip_daily_due_at, "
        "svip_egg_claimed, svip_weapon_level FROM role_gifts WHERE role_id = ?");
    query.bind(1, roleId);
    GiftState state;
    // A role without a row gets the defaults, as one that has never dug or claimed; no row is
    // created here.
    if (!query.step())
        return state;
    state.coinDigsToday = query.number(0);
    state.coinDigDay = query.integer(1);
    state.coinDigAt = query.real(2);
    state.diamondDigAt = query.real(3);
    state.svipDailyDueAt = query.real(4);
    state.svipEggClaimed = query.number(5) != 0;
    state.svipWeaponLevel = query.number(6);
    return state;
}

// Writes the whole state, inserting or replacing the row, so start from stateOf: a field left at
// its default overwrites what was stored.
void GiftStore::save(std::int64_t roleId, const GiftState& state) {
    store_
        .prepare(
            "INSERT INTO role_gifts(role_id, coin_digs_today, coin_dig_day, coin_dig_at, diamond_dig_at, "
            "svip_daily_due_at, svip_egg_claimed, svip_weapon_level) VALUES(?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT(role_id) DO UPDATE SET coin_digs_today = excluded.coin_digs_today, "
            "coin_dig_day = excluded.coin_dig_day, coin_dig_at = excluded.coin_dig_at, "
            "diamond_dig_at = excluded.diamond_dig_at, svip_daily_due_at = excluded.svip_daily_due_at, "
            "svip_egg_claimed = excluded.svip_egg_claimed, svip_weapon_level = excluded.svip_weapon_level")
        .bind(1, roleId)
        .bind(2, state.coinDigsToday)
        .bind(3, static_cast<std::int64_t>(state.coinDigDay))
        .bind(4, state.coinDigAt)
        .bind(5, state.diamondDigAt)
        .bind(6, state.svipDailyDueAt)
        .bind(7, state.svipEggClaimed ? 1 : 0)
        .bind(8, state.svipWeaponLevel)
        .run();
}

// Replaces the values rather than adding to them. A positive sum sets the first gift waiting
// again, whatever its state was.
void GiftStore::setRechargeFlags(std::int64_t accountId, bool svip, int rechargeSum, int freeDiamonds) {
    store_
        .prepare("UPDATE accounts SET is_svip = ?, recharge_sum = ?, first_recharge_gifts = ?, "
                 "svip_recharge_free_diamond = ? WHERE id = ?")
        .bind(1, svip ? 1 : 0)
        .bind(2, rechargeSum)
        .bind(3, rechargeSum > 0 ? 1 : 0)
        .bind(4, freeDiamonds)
        .bind(5, accountId)
        .run();
}

void GiftStore::setFirstRechargeGifts(std::int64_t accountId, int state) {
    store_.prepare("UPDATE accounts SET first_recharge_gifts = ? WHERE id = ?")
        .bind(1, state)
        .bind(2, accountId)
        .run();
}

void GiftStore::setFreeDiamonds(std::int64_t accountId, int diamonds) {
    store_.prepare("UPDATE accounts SET svip_recharge_free_diamond = ? WHERE id = ?")
        .bind(1, diamonds)
        .bind(2, accountId)
        .run();
}

} // namespace practice
