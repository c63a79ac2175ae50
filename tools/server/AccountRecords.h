#pragma once
// The wire records that show an account: the user record and the sign-in answer.

#include <vector>

#include "runtime/core/Value.h"
#include "tools/server/Account.h"

namespace practice {

class AccountRecords {
public:
    /// A UserVO of the account. It carries no password: the client keeps the one it typed.
    static rt::Value user(const Account& account);
    /// A LoginResultVO: the account and its roles.
    static rt::Value loginResult(const Account& account, rt::Value roles);
};

} // namespace practice
