/*
 * Signs a user in by name and password, creating the account when the name is new, and binds the
 * request's token to it. Input is checked first, then signIn finds or makes the account, and only
 * a successful result reaches the session binding. The answer is then built from the account and
 * its stored roles.
 */
#include "tools/server/commands/UserLogin.h"

#include "tools/server/AccountRecords.h"
#include "tools/server/PasswordHash.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {

Reply UserLogin::handle(CommandContext& context) const {
    // Names are taken as typed: the client has already removed the spaces it does not want.
    std::string name = Wire::readString(context.data(), "userName");
    std::string password = Wire::readString(context.data(), "passWords");
    // Checked before signIn, so that a request without a token cannot create an account that no
    // session is bound to.
    if (context.token().empty())
        throw UnreadableRequest("a sign-in needs a token to bind");
    // An empty name or password stops here; further on, an unused name would be registered with
    // whatever password came along.
    if (name.empty() || password.empty())
        return Reply::refused(ServerState::wrongPassword);
    std::optional<Account> account = signIn(context, name, password);
    if (!account)
        return Reply::refused(ServerState::wrongPassword);
    context.store().bindSession(context.token(), account->id, context.now());
    return Reply::of(AccountRecords::loginResult(*account, rolesOf(context, *account)));
}

std::optional<Account> UserLogin::signIn(CommandContext& context, const std::string& name,
                                         const std::string& password) {
    Store& store = context.store();
    // A known name ends here either way: a mismatch gives nothing and never falls through to
    // creating a second account.
    if (std::optional<Account> known = store.findAccount(name))
        return PasswordHash::matches(known->passwordHash, password) ? known : std::nullopt;
    Account made = store.createAccount(name, PasswordHash::make(password), context.now());
    // Reached only while the account is being created, so later sign-ins do not make the role
    // again.
    if (name == RoleMaker::veteranName) {
        RoleStore roles(store);
        Role veteran = RoleMaker::makeVeteran(roles, context.gameData(), made.id, context.now());
        store.setDefaultRole(made.id, veteran.id);
        // Read back with the rest of what making the veteran gave the account (its flags).
        made = store.accountById(made.id).value_or(made);
    }
    return made;
}

rt::Value UserLogin::rolesOf(CommandContext& context, const Account& account) {
    RoleStore roles(context.store());
    RoleRecords records(roles, context.gameData(), context.now());
    rt::Value list = rt::Value::array();
    for (const Role& role : roles.rolesOf(account.id))
        list.push(records.role(role));
    return list;
}

} // namespace practice
