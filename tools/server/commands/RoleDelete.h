#pragma once
// "RoleDelete": deletes one of the account's roles and everything it holds (an IntVO of its role
// id) and answers the id. Another account's role is refused.

#include "tools/server/CommandHandler.h"

namespace practice {

class RoleDelete : public CommandHandler {
public:
    static constexpr const char* command = "RoleDelete";

    Reply handle(CommandContext& context) const override;
};

} // namespace practice
