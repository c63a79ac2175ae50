/*
 * Lists roles with their beasts, leaving out the whole account of the caller and not just the role
 * in play.
 */
#include "tools/server/commands/GetOnlineUsers.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int mostPlayers = 20;

} // namespace

Reply GetOnlineUsers::handleRole(InPlay& play) const {
    // Out-of-range numbers are clamped, not refused: -3 becomes 0 and 50 becomes 20.
    int wanted = std::clamp(requestedInt(play), 0, mostPlayers);
    RoleRecords records = play.records();
    rt::Value list = rt::Value::array();
    for (const Role& other : play.roles.otherRoles(play.role.accountId, wanted))
        list.push(records.roleAndBeasts(other));
    return Reply::of(RoleRecords::arrayVO(list));
}

} // namespace practice
