#pragma once
// "GetEmails": the role's mails, newest first, as an ArrayVO of EmailVO; they count as read from
// then on. A reward mail leaves the list once it has been claimed.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetEmails : public RoleCommand {
public:
    static constexpr const char* command = "GetEmails";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
