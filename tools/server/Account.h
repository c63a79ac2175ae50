#pragma once
// One account of the store: its name, its password hash and the fields that the client's user
// record shows.

#include <cstdint>
#include <string>

namespace practice {

struct Account {
    std::int64_t id = 0;
    std::string name;
    /// Argon2id, in the self-describing text form; never the password itself.
    std::string passwordHash;
    int diamond = 0;
    int defaultRoleId = 0;
    int isSVIP = 0;
    int rechargeSum = 0;
    int firstRechargeGifts = 0;
    int svipRechargeFreediamond = 0;
};

} // namespace practice
