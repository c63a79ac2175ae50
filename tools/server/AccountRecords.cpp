/*
 * Turns an account into the records sent over the wire, one nested in the other: the sign-in
 * answer holds the user record next to the roles that the caller has already built.
 */
#include "tools/server/AccountRecords.h"

#include "runtime/core/Value.h"
#include "tools/server/Wire.h"

namespace practice {

// The password hash is the one account field left out. A field added to Account reaches the client
// only once it is listed here.
rt::Value AccountRecords::user(const Account& account) {
    return Wire::record("UserVO", {
                                      {"userName", account.name},
                                      {"userId", static_cast<int>(account.id)},
                                      {"diamond", account.diamond},
                                      {"defaultRoleId", account.defaultRoleId},
                                      {"isSVIP", account.isSVIP},
                                      {"rechargeSum", account.rechargeSum},
                                      {"firstRechargeGifts", account.firstRechargeGifts},
                                      {"svipRechargeFreediamond", account.svipRechargeFreediamond},
                                  });
}

rt::Value AccountRecords::loginResult(const Account& account, rt::Value roles) {
    return Wire::record("LoginResultVO", {{"userVO", user(account)}, {"roles", std::move(roles)}});
}

} // namespace practice
