#pragma once
// The rows of a role as the store keeps them: the role itself and what it holds. Ids are the
// store's row ids; a role's id is both its unit id and its role id on the wire.

#include <cstdint>
#include <string>

namespace practice {

struct Role {
    std::int64_t id = 0;
    std::int64_t accountId = 0;
    std::string name;
    int cunitId = 0;
    int level = 1;
    int exp = 0;
    int coins = 0;
    /// The energy as last counted, at energyCountedAt; it grows by itself from there.
    int energy = 0;
    double energyCountedAt = 0;
    int score = 0;
    /// The login gift to claim next, and from when.
    int loginGiftId = 0;
    double loginGiftDueAt = 0;
};

struct SkillRow {
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    /// 0 for the role's own skill.
    std::int64_t beastId = 0;
    int cid = 0;
    int level = 1;
};

struct BeastRow {
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    int cunitId = 0;
    std::string name;
    int quality = 1;
    int level = 1;
    bool inBattle = false;
    /// The experience gained within its level.
    int exp = 0;
};

/// One piece of equipment, or one stack of prop items or eggs.
struct ItemRow {
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    int cid = 0;
    int qty = 1;
    bool worn = false;
    int strengthenLevel = 0;
};

struct MailRow {
    static constexpr int rewardType = 3;
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    std::string subject;
    std::string description;
    int type = 1;
    /// For a reward mail: "cid:qty" pairs joined by ",".
    std::string typeDetail;
    double sentAt = 0;
    bool read = false;
    bool claimed = false;
};

struct TaskRow {
    static constexpr int doneState = 2;
    static constexpr int mainLine = 1;
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    int cid = 0;
    int type = mainLine;
    std::string progress;
    int state = 0;
    bool claimed = false;
};

} // namespace practice
