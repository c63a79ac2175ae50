#pragma once
// The base of the commands of the game itself, which act on the role that the token entered the
// game with ("GameStart"). It finds that role, refuses the call when there is none, and lets the
// command answer with the role's task list riding along.

#include <vector>

#include "tools/server/CommandHandler.h"
#include "tools/server/Role.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleRules.h"
#include "tools/server/RoleStore.h"

namespace practice {

class RoleCommand : public CommandHandler {
public:
    Reply handle(CommandContext& context) const final;

protected:
    /// What the command works with: the role in play, its store and its records.
    struct InPlay {
        CommandContext& context;
        RoleStore roles;
        Role role;
        RoleRecords records() const { return RoleRecords(roles, context.gameData(), context.now()); }
    };
    virtual Reply handleRole(InPlay& play) const = 0;

    /// The answer with the role's tasks as the list that rides on it.
    static Reply withTasks(Reply reply, const InPlay& play);
    /// A GetThingsVO of a gain to the role in play, the role after it included.
    static rt::Value getThings(const InPlay& play, const RoleRules::Gained& gained);
    /// What a price in coins and materials took: the materials' changes for the answer, or the
    /// state that refused it, in which case nothing was taken.
    struct Payment {
        int refusal = 0;
        rt::Value itemChanges;
    };
    /// Takes the coins and every material from the role in play, all or nothing, and saves the role.
    static Payment pay(InPlay& play, int coins, const std::vector<Goods>& materials);
    /// The request's IntVO value.
    static int requestedInt(const InPlay& play);
};

} // namespace practice
