/*
 * Turns the requested kind into a number of rolls, a price and a gift rule, then checks the free
 * turn, takes the price, rolls and answers. The free-turn bookkeeping is changed on a local
 * GiftState and saved only once nothing can refuse any more. The daily gift takes a shorter path
 * with its own due time and a fixed list of goods. Both paths end in the same answer, which gives
 * the goods to the role.
 */
#include "tools/server/commands/TreasuresDigging.h"

#include <random>

#include "tools/server/ItemIds.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

using items::potion;
using items::strengtheningStone;
constexpr int dailyCoins = 5000;

double draw() {
    // One engine, seeded on first use, serves all later draws; the result is at least 0 and below
    // 1.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

} // namespace

std::vector<Goods> TreasuresDigging::svipDailyGift() {
    return {Goods{potion, 5}, Goods{strengtheningStone, 3}, Goods{GameData::coinsId, dailyCoins}};
}

// Free kinds have a price of zero, so they go through the same payment step as the paid ones. The
// daily gift has no entry and yields nothing here, which is why handleRole must deal with it
// first.
std::optional<TreasuresDigging::Dig> TreasuresDigging::digOf(int kind) {
    switch (kind) {
    case freeGold: return Dig{1, 0, 0, GiftRules::goldDigRule};
    case paidGold: return Dig{1, GiftRules::goldDigPrice, 0, GiftRules::goldDigRule};
    case tenGold:
        // Rolls and price are scaled by separate constants, so the price of the bundle can be
        // changed without changing how often it rolls.
        return Dig{GiftRules::tenDigs, GiftRules::goldDigPrice * GiftRules::tenDigsPriceFactor, 0,
                   GiftRules::goldDigRule};
    case freeDiamond: return Dig{1, 0, 0, GiftRules::diamondDigRule};
    case paidDiamond: return Dig{1, 0, GiftRules::diamondDigPrice, GiftRules::diamondDigRule};
    case tenDiamond:
        return Dig{GiftRules::tenDigs, 0, GiftRules::diamondDigPrice * GiftRules::tenDigsPriceFactor,
                   GiftRules::diamondDigRule};
    default: return std::nullopt;
    }
}

Reply TreasuresDigging::handleRole(InPlay& play) const {
    const int kind = requestedInt(play);
    const double now = play.context.now();
    GiftStore gifts(play.context.store());
    GiftState state = gifts.stateOf(play.role.id);
    if (kind == svipDaily) {
        if (!play.context.account().isSVIP)
            return Reply::refused(ServerState::notSuperVip);
        if (now < state.svipDailyDueAt)
            return Reply::refused(ServerState::dailyGiftTaken);
        // The next due time is the start of the next day, not a full day from now: a gift taken
        // late in the evening is due again soon after.
        state.svipDailyDueAt = GiftRules::startOfNextDay(now);
        gifts.save(play.role.id, state);
        return answer(play, svipDailyGift(), 0);
    }
    std::optional<Dig> dig = digOf(kind);
    if (!dig)
        return Reply::refused(ServerState::notFound);
    // This changes only the local state; a refusal here or by the payment below leaves the stored
    // turn as it was.
    if (int refusal = takeFreeTurn(kind, state, now); refusal != ServerState::success)
        return Reply::refused(refusal);
    if (int refusal = payFor(play, *dig); refusal != ServerState::success)
        return Reply::refused(refusal);
    gifts.save(play.role.id, state);
    return answer(play, rollAll(play.context.gameData(), *dig), dig->diamonds);
}

// Paid kinds match neither branch and pass with the state untouched. A wait that has just run out
// counts as over, since only a shorter time is refused.
int TreasuresDigging::takeFreeTurn(int kind, GiftState& state, double now) {
    if (kind == freeGold) {
        const int digs = GiftRules::coinDigsOn(state, now);
        if (digs >= GiftRules::freeGoldDigsADay)
            return ServerState::freeDigsUsedUp;
        if (now - state.coinDigAt < GiftRules::goldDigWait)
            return ServerState::freeDigNotDue;
        // Count and day are stored together because the count holds for that day only: after two
        // free digs today, a third stores 3 with today's day.
        state.coinDigsToday = digs + 1;
        state.coinDigDay = GiftRules::dayOf(now);
        state.coinDigAt = now;
    } else if (kind == freeDiamond) {
        if (now - state.diamondDigAt < GiftRules::diamondDigWait)
            return ServerState::freeDigNotDue;
        state.diamondDigAt = now;
    }
    return ServerState::success;
}

int TreasuresDigging::payFor(InPlay& play, const Dig& dig) {
    Account account = play.context.account();
    // Diamonds are checked before the coins are taken, so that a lack of them cannot leave a dig
    // half paid.
    if (account.diamond < dig.diamonds)
        return ServerState::notEnoughDiamonds;
    if (int refusal = pay(play, dig.coins, {}).refusal; refusal != ServerState::success)
        return refusal;
    if (dig.diamonds > 0) {
        account.diamond -= dig.diamonds;
        play.context.store().setDiamond(account.id, account.diamond);
        // The account above is a copy, so the new balance goes both to the store and back into the
        // context for whatever reads it later in this request.
        play.context.setAccount(account);
    }
    return ServerState::success;
}

std::vector<Goods> TreasuresDigging::rollAll(const GameData& data, const Dig& dig) {
    std::vector<Goods> found;
    // A roll that yields nothing is skipped, so the list can be shorter than the number of rolls;
    // repeated goods stay separate entries.
    for (int i = 0; i < dig.rolls; ++i)
        if (std::optional<Goods> goods = GiftRules::roll(data, dig.rule, draw))
            found.push_back(*goods);
    return found;
}

Reply TreasuresDigging::answer(InPlay& play, const std::vector<Goods>& found, int diamondsSpent) {
    // The goods are given first, because the answer is built from what the role gained.
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), found);
    rt::Value things = getThings(play, gained);
    // The client adds the diamonds of the answer to those it shows.
    things.set("userDiamonds", -diamondsSpent);
    rt::Value shown = rt::Value::array();
    for (const Goods& goods : found)
        shown.push(Wire::record("RewardVO", {{"cid", goods.cid}, {"qty", goods.qty}}));
    return withTasks(
        Reply::of(Wire::record("TreasuresDiggingResultVO", {{"getThingsToBag", std::move(things)},
                                                            {"getThingsToShow", std::move(shown)}})),
        play);
}

} // namespace practice
