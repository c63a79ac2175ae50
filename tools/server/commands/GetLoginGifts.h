#pragma once
// "GetLoginGifts": claims the login gift that is due (an IntVO of its id) and answers what it gave
// as a GetThingsVO. The next gift of the table (after the last, the first again) is due from the
// start of the next day.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetLoginGifts : public RoleCommand {
public:
    static constexpr const char* command = "GetLoginGifts";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
