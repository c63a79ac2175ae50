/*
 * Finds or creates the account for a channel user, binds the request's token to it and answers
 * with the login record. The role list comes from UserLogin.
 */
#include "tools/server/commands/PlatformLogin.h"

#include "tools/server/AccountRecords.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"
#include "tools/server/commands/UserLogin.h"

namespace practice {

Reply PlatformLogin::handle(CommandContext& context) const {
    std::string userId = Wire::readString(context.data(), "userId");
    std::string type = Wire::readString(context.data(), "type");
    // Checked before the account lookup, so a request that cannot be bound creates no account.
    if (context.token().empty())
        throw UnreadableRequest("a sign-in needs a token to bind");
    // Without both halves of its key the channel's user could be anybody.
    if (userId.empty() || type.empty())
        return Reply::refused(ServerState::wrongPassword);
    Account account = accountOf(context, type, userId);
    context.store().bindSession(context.token(), account.id, context.now());
    return Reply::of(AccountRecords::loginResult(account, UserLogin::rolesOf(context, account)));
}

Account PlatformLogin::accountOf(CommandContext& context, const std::string& type,
                                 const std::string& userId) {
    Store& store = context.store();
    // The lookup has to come first, so that a returning user gets the same account back rather
    // than a new one.
    if (std::optional<Account> known = store.findChannelAccount(type, userId))
        return *known;
    return store.createChannelAccount(type, userId, context.now());
}

} // namespace practice
