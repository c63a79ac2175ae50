#pragma once
// "GetOnlineUsers": other accounts' roles with their beasts, as many as asked for (an IntVO, at
// most twenty), for the city.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetOnlineUsers : public RoleCommand {
public:
    static constexpr const char* command = "GetOnlineUsers";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
