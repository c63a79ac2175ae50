#pragma once
// The roles of the store and everything a role holds: skills, beasts, bag, mails, tasks and key
// points, and which role a token has entered the game with. Works inside the caller's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/server/Role.h"

namespace practice {

class Store;

class RoleStore {
public:
    explicit RoleStore(Store& store) : store_(store) {}

    Role createRole(const Role& role, double now);
    std::optional<Role> role(std::int64_t id) const;
    std::vector<Role> rolesOf(std::int64_t accountId) const;
    /// Up to limit roles of other accounts, oldest first.
    std::vector<Role> otherRoles(std::int64_t accountId, int limit) const;
    bool nameTaken(std::string_view name) const;
    /// Writes the role's own columns back.
    void saveRole(const Role& role);
    /// The role and everything it holds.
    void deleteRole(std::int64_t id);

    void enterWith(std::string_view token, std::int64_t roleId);
    /// The role that the token entered the game with, or nothing.
    std::optional<std::int64_t> roleOfSession(std::string_view token) const;
    /// Counts one more heartbeat of the token and answers how many there have been.
    int countHeartbeat(std::string_view token);

    std::int64_t addSkill(const SkillRow& skill);
    /// The skills of the role (beastId 0) or of one of its beasts.
    std::vector<SkillRow> skillsOf(std::int64_t roleId, std::int64_t beastId) const;
    std::optional<SkillRow> skill(std::int64_t id) const;
    void setSkillLevel(std::int64_t id, int level);

    std::int64_t addBeast(const BeastRow& beast);
    std::vector<BeastRow> beastsOf(std::int64_t roleId) const;
    std::optional<BeastRow> beast(std::int64_t id) const;
    // A beast's place in battle, and its leaving the role.
    void setBeastInBattle(std::int64_t id, bool inBattle);
    // A beast's growth by feeding, and its evolution.
    void setBeastGrowth(std::int64_t id, int level, int exp);
    void setBeastQuality(std::int64_t id, int quality);
    /// The beast and its skills.
    void deleteBeast(std::int64_t id);

    std::int64_t addItem(const ItemRow& item);
    std::vector<ItemRow> itemsOf(std::int64_t roleId) const;
    std::optional<ItemRow> item(std::int64_t id) const;
    /// The role's stack of that cid (never a piece of equipment).
    std::optional<ItemRow> stackOf(std::int64_t roleId, int cid) const;
    /// A quantity of 0 takes the row out.
    void setItemQty(std::int64_t id, int qty);
    void setWorn(std::int64_t id, bool worn);
    void setStrengthenLevel(std::int64_t id, int level);

    std::int64_t addMail(const MailRow& mail);
    /// The mails the role still has: every plain mail and the reward mails not yet claimed.
    std::vector<MailRow> mailsOf(std::int64_t roleId) const;
    std::optional<MailRow> mail(std::int64_t id) const;
    void markMailsRead(std::int64_t roleId);
    int unreadMails(std::int64_t roleId) const;
    void markMailClaimed(std::int64_t id);

    std::int64_t addTask(const TaskRow& task);
    /// The tasks not yet claimed.
    std::vector<TaskRow> tasksOf(std::int64_t roleId) const;
    std::optional<TaskRow> task(std::int64_t id) const;
    void markTaskClaimed(std::int64_t id);

    /// Saving a key point twice keeps one.
    void saveKeyPoint(std::int64_t roleId, std::string_view name);
    /// Takes a key point back, so that its part of the tutorial comes again.
    void forgetKeyPoint(std::int64_t roleId, std::string_view name);
    std::vector<std::string> keyPointsOf(std::int64_t roleId) const;

    /// The store it works on, for the stores of other records.
    Store& store() const { return store_; }

private:
    Store& store_;
};

} // namespace practice
