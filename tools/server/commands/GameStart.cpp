/*
 * Ties the request's token to one of the account's roles and then gathers that role's state into
 * one answer. As a direct CommandHandler it gets no InPlay, so it loads the role, checks its owner
 * and builds the store and records objects itself.
 */
#include "tools/server/commands/GameStart.h"

#include "tools/server/ArenaRules.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {

Reply GameStart::handle(CommandContext& context) const {
    int roleId = Wire::readInt(context.data(), "value");
    RoleStore roles(context.store());
    std::optional<Role> role = roles.role(roleId);
    // A role of another account is refused just like one that does not exist, and before the token
    // is tied to it.
    if (!role || role->accountId != context.account().id)
        return Reply::refused(ServerState::notYourRole);
    roles.enterWith(context.token(), role->id);
    ArenaRules(context.store(), context.gameData(), context.now()).enterWhenOpen(*role);
    RoleRecords records(roles, context.gameData(), context.now());
    Reply reply =
        Reply::of(Wire::record("StartGameVO", {
                                                  {"roleVO", records.role(*role)},
                                                  {"beasts", records.beasts(*role)},
                                                  {"bagDataVO", records.bag(*role)},
                                                  {"loginGiftId", role->loginGiftId},
                                                  {"loginGiftTime", RoleRecords::date(role->loginGiftDueAt)},
                                              }));
    // The tasks are set on the reply itself, beside the StartGameVO and not as a field of it.
    reply.taskList = records.tasks(*role);
    return reply;
}

} // namespace practice
