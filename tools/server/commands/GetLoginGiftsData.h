#pragma once
// "GetLoginGiftsData": the login gift to claim next and from when, in a StartGameVO that carries
// nothing else.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetLoginGiftsData : public RoleCommand {
public:
    static constexpr const char* command = "GetLoginGiftsData";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
