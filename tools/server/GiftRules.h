#pragma once
// The rules of treasure digging and of the gifts of a recharge and of the super-VIP: what each
// role has dug and claimed (its free digs of the day, the moments of its last free digs, the
// super-VIP's daily gift, egg and weapon), kept in a table of its own, and the account's flags
// that the gifts depend on. Nothing here is ever paid for in money: an account's recharge and
// super-VIP flags are set by whoever makes the account.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/server/GameData.h"

namespace practice {

class Store;

/// What one role has dug and claimed. A moment of 0 means never.
struct GiftState {
    int coinDigsToday = 0;
    /// The day (counted as the zone counts days) of the free gold digs counted.
    long long coinDigDay = -1;
    double coinDigAt = 0;
    double diamondDigAt = 0;
    double svipDailyDueAt = 0;
    bool svipEggClaimed = false;
    /// The use level of the weapon that the super-VIP may claim next; 0 before the first claim,
    /// which stands for the first level of the role's own ten.
    int svipWeaponLevel = 0;
};

class GiftRules {
public:
    static constexpr double dayMillis = 86'400'000;
    /// Days begin at midnight in the zone's own time, eight hours ahead of UTC.
    static constexpr double zoneOffsetMillis = 8 * 3'600'000.0;
    // Digging.
    static constexpr int freeGoldDigsADay = 10;
    static constexpr double goldDigWait = 600'000;
    static constexpr double diamondDigWait = dayMillis;
    static constexpr int goldDigPrice = 1000;
    static constexpr int diamondDigPrice = 100;
    /// Ten digs at once cost as nine.
    static constexpr int tenDigs = 10;
    static constexpr int tenDigsPriceFactor = 9;
    /// The gift rules of the content that the digs roll.
    static constexpr int goldDigRule = 81;
    static constexpr int diamondDigRule = 82;
    // The super-VIP's weapon follows the role's level in steps of ten.
    static constexpr int weaponLevelStep = 10;
    static constexpr int weaponSlot = 1;

    static long long dayOf(double now);
    static double startOfNextDay(double now);
    /// The day's free gold digs so far.
    static int coinDigsOn(const GiftState& state, double now);
    /// The weapon level that the role may claim next.
    static int weaponLevelOf(const GiftState& state, int roleLevel);
    /// After a claim at that role level: the first level of the next ten.
    static int weaponLevelAfter(int roleLevel);
    /// The first weapon of the table for the role kind at exactly that use level.
    static std::optional<int> weaponOf(const GameData& data, int cunitId, int useLevel);

    /// One roll of the gift rule: a slot by its weight, one item of its pool, a count between the
    /// slot's fewest and most. The draw gives a number in [0, 1).
    static std::optional<Goods> roll(const GameData& data, int ruleId, const std::function<double()>& draw);
};

/// Each role's digging and gifts, and the account's gift flags.
class GiftStore {
public:
    explicit GiftStore(Store& store) : store_(store) {}
    GiftState stateOf(std::int64_t roleId) const;
    void save(std::int64_t roleId, const GiftState& state);

    /// The account's recharge and super-VIP flags: a recharge of that sum, its first gift waiting,
    /// and free diamonds waiting for the super-VIP.
    void setRechargeFlags(std::int64_t accountId, bool svip, int rechargeSum, int freeDiamonds);
    void setFirstRechargeGifts(std::int64_t accountId, int state);
    void setFreeDiamonds(std::int64_t accountId, int diamonds);

private:
    Store& store_;
};

} // namespace practice
