/*
 * Builds the list before marking the mails read, so the entries show the rows as they stood before
 * this request.
 */
#include "tools/server/commands/GetEmails.h"

namespace practice {

Reply GetEmails::handleRole(InPlay& play) const {
    RoleRecords records = play.records();
    rt::Value list = rt::Value::array();
    for (const MailRow& mail : play.roles.mailsOf(play.role.id))
        list.push(records.mail(mail));
    play.roles.markMailsRead(play.role.id);
    return Reply::of(RoleRecords::arrayVO(list));
}

} // namespace practice
