#pragma once
// "GetEmailGifts": claims the rewards of one of the role's reward mails (an IntVO of its id), once,
// and answers what they gave as a GetThingsVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetEmailGifts : public RoleCommand {
public:
    static constexpr const char* command = "GetEmailGifts";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
