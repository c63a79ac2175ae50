#pragma once
// "RoleCreate": makes a new role of a hero kind for the account (a CreateRoleVO of name and
// kind) and answers its RoleVO. A name is 1 to 12 characters without spaces and free among all
// roles; an account holds at most four roles.

#include "tools/server/CommandHandler.h"

namespace practice {

class RoleCreate : public CommandHandler {
public:
    static constexpr const char* command = "RoleCreate";

    Reply handle(CommandContext& context) const override;
};

} // namespace practice
