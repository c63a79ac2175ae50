#pragma once
// "GetUnreadEmailCounts": the number of the role's mails not read yet, as an IntVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetUnreadEmailCounts : public RoleCommand {
public:
    static constexpr const char* command = "GetUnreadEmailCounts";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
