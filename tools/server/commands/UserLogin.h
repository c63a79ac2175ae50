#pragma once
// "UserLogin": signs in with a name and a password (a RegUserVO). The first sign-in of a name
// creates its account; later ones must give the same password. Either way the request's token is
// bound to the account, and the answer is a LoginResultVO with the account's roles. The first
// sign-in of the name "veteran" also makes that account's seasoned role.

#include <optional>
#include <string>

#include "tools/server/CommandHandler.h"

namespace practice {

class UserLogin : public CommandHandler {
public:
    static constexpr const char* command = "UserLogin";

    bool needsAccount() const override { return false; }
    Reply handle(CommandContext& context) const override;

    /// The account's roles as the sign-in answer lists them.
    static rt::Value rolesOf(CommandContext& context, const Account& account);

private:
    /// The account of the name, created on its first sign-in; nothing when the password is wrong.
    static std::optional<Account> signIn(CommandContext& context, const std::string& name,
                                         const std::string& password);
};

} // namespace practice
