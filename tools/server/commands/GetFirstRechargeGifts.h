#pragma once
// "GetFirstRechargeGifts": the one-time gift of an account's first recharge. Only an account that
// has recharged may claim it, and only once; the account's mark turns to taken. Answers a
// GetThingsVO with the role after the gift.

#include <vector>

#include "tools/server/RoleCommand.h"

namespace practice {

class GetFirstRechargeGifts : public RoleCommand {
public:
    static constexpr const char* command = "GetFirstRechargeGifts";
    /// The account's mark of the gift once claimed, as the client reads it.
    static constexpr int taken = 2;

    static std::vector<Goods> gift();

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
