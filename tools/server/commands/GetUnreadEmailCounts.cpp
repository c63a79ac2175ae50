/*
 * Wraps the role store's count of unread mails in an IntVO.
 */
#include "tools/server/commands/GetUnreadEmailCounts.h"

namespace practice {

Reply GetUnreadEmailCounts::handleRole(InPlay& play) const {
    return Reply::of(RoleRecords::intVO(play.roles.unreadMails(play.role.id)));
}

} // namespace practice
