/*
 * Deletes a role after checking its owner, and moves the account's default on if it pointed to
 * that role.
 */
#include "tools/server/commands/RoleDelete.h"

#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {

Reply RoleDelete::handle(CommandContext& context) const {
    int roleId = Wire::readInt(context.data(), "value");
    RoleStore roles(context.store());
    const Account& account = context.account();
    std::optional<Role> role = roles.role(roleId);
    if (!role || role->accountId != account.id)
        return Reply::refused(ServerState::notYourRole);
    roles.deleteRole(role->id);
    if (account.defaultRoleId == roleId) {
        // Read after the deletion, so the deleted role cannot be chosen again. The last role
        // listed becomes the default, or 0 when none is left.
        std::vector<Role> left = roles.rolesOf(account.id);
        context.store().setDefaultRole(account.id, left.empty() ? 0 : left.back().id);
    }
    return Reply::of(RoleRecords::intVO(roleId));
}

} // namespace practice
