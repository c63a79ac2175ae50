#pragma once
// "GetWudishouxues": the role's records of the beast cave's open levels (an ArrayVO of
// WudishouxueVO), the first level opened for a role that has none. A level's `todayPlay` is set
// once its plays of the day are spent.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetWudishouxues : public RoleCommand {
public:
    static constexpr const char* command = "GetWudishouxues";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
