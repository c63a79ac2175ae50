/*
 * Advances the heartbeat count kept for the request's token and answers with the clock, the
 * account and a news list. The count decides whether news is due and which rival it names.
 */
#include "tools/server/commands/Heartbeat.h"

#include "tools/server/AccountRecords.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr int welcomeNews = 891823;
constexpr int rivalLevelNews = 891824;
/// One rival's news every twelve heartbeats: once a minute at the client's pace.
constexpr int heartbeatsPerNews = 12;

rt::Value newsOf(Store& store, int heartbeat) {
    if (heartbeat == 1)
        return rt::Value::array({welcomeNews});
    if (heartbeat % heartbeatsPerNews != 0)
        return rt::Value::array();
    std::optional<Account> rivals = store.findAccount(RoleMaker::rivalsAccount);
    std::vector<Role> roles = rivals ? RoleStore(store).rolesOf(rivals->id) : std::vector<Role>();
    // An empty list must leave here, since the remainder below would otherwise divide by zero.
    if (roles.empty())
        return rt::Value::array();
    // Rivals take turns: with three of them, heartbeat 12 picks index 1, 24 picks index 2 and 36
    // wraps round to index 0.
    const Role& rival = roles[static_cast<std::size_t>(heartbeat / heartbeatsPerNews) % roles.size()];
    return rt::Value::array({rivalLevelNews, rival.name, rival.level});
}

} // namespace

Reply Heartbeat::handle(CommandContext& context) const {
    int heartbeat = RoleStore(context.store()).countHeartbeat(context.token());
    return Reply::of(Wire::record("HeartbeatVO", {
                                                     {"serverTime", RoleRecords::dateVO(context.now())},
                                                     {"user", AccountRecords::user(context.account())},
                                                     {"news", newsOf(context.store(), heartbeat)},
                                                 }));
}

} // namespace practice
