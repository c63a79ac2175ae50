#pragma once
// "SaveGuideKeyPoints": keeps one tutorial key point of the role (a StringVO of its name); saving
// one twice keeps one. Answers no record.

#include "tools/server/RoleCommand.h"

namespace practice {

class SaveGuideKeyPoints : public RoleCommand {
public:
    static constexpr const char* command = "SaveGuideKeyPoints";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
