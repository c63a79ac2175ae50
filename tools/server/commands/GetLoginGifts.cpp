/*
 * Treats the gifts as a ring in table order: the role holds the id of the gift due and the time
 * from which it may be claimed. A claim compares places in the table, not the size of the ids,
 * then moves the role one place on and gives the goods.
 */
#include "tools/server/commands/GetLoginGifts.h"

#include <algorithm>
#include <cmath>

namespace practice {
namespace {

constexpr double dayMillis = 86'400'000;
/// Days begin at midnight in the zone's own time, eight hours ahead of UTC.
constexpr double zoneOffsetMillis = 8 * 3'600'000.0;

// Shifts to zone time, takes the next midnight and shifts back. For now = 0 the day number is 0,
// so the result is 86,400,000 - 28,800,000 = 57,600,000, which is 16:00 UTC. Exactly at midnight
// it gives the following one.
double startOfNextDay(double now) {
    return (std::floor((now + zoneOffsetMillis) / dayMillis) + 1) * dayMillis - zoneOffsetMillis;
}

} // namespace

Reply GetLoginGifts::handleRole(InPlay& play) const {
    int giftId = requestedInt(play);
    const GameData& data = play.context.gameData();
    std::vector<int> gifts = data.loginGiftIds();
    auto current = std::find(gifts.begin(), gifts.end(), play.role.loginGiftId);
    auto asked = std::find(gifts.begin(), gifts.end(), giftId);
    if (asked == gifts.end() || current == gifts.end())
        return Reply::refused(ServerState::notFound);
    if (asked < current)
        return Reply::refused(ServerState::alreadyClaimed);
    if (asked > current || play.context.now() < play.role.loginGiftDueAt)
        return Reply::refused(ServerState::notDueYet);
    std::optional<Goods> gift = data.loginGift(giftId);
    auto next = current + 1 == gifts.end() ? gifts.begin() : current + 1;
    // No store call for these two fields is made here, so they are set before the role is handed
    // to give.
    play.role.loginGiftId = *next;
    play.role.loginGiftDueAt = startOfNextDay(play.context.now());
    RoleRules::Gained gained =
        RoleRules::give(play.role, play.roles, data, gift ? std::vector<Goods>{*gift} : std::vector<Goods>{});
    return withTasks(Reply::of(getThings(play, gained)), play);
}

} // namespace practice
