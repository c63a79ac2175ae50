/*
 * Keeps roles and what belongs to them (sessions, skills, beasts, items, mails, tasks, key points)
 * as rows that are read and written through statements prepared on one shared store. Reads of
 * whole records pair a column list with a reader that takes the columns by position; readAll
 * collects lists and readOne takes single rows. The add methods return the id the store gave the
 * new row, while the setters write absolute values to the row of an id. Records handed out are
 * copies, so a changed Role reaches the table only through saveRole. Claimed mails and tasks stay
 * in their tables but drop out of the lists.
 */
#include "tools/server/RoleStore.h"

#include <fmt/format.h>

#include "tools/server/Store.h"

namespace practice {
namespace {

// The readers below index these lists from 0, so the order here is fixed: id is 0,
// energy_counted_at is 8, login_gift_due_at is 11. A column put in the middle shifts every index
// after it in the matching reader.
constexpr const char* roleColumns = "id, account_id, name, cunit_id, level, exp, coins, energy, "
                                    "energy_counted_at, score, login_gift_id, login_gift_due_at";
constexpr const char* skillColumns = "id, role_id, beast_id, cid, level";
constexpr const char* beastColumns = "id, role_id, cunit_id, name, quality, level, in_battle, exp";
constexpr const char* itemColumns = "id, role_id, cid, qty, worn, strengthen_level";
constexpr const char* mailColumns =
    "id, role_id, subject, description, type, type_detail, sent_at, read, claimed";
constexpr const char* taskColumns = "id, role_id, cid, type, progress, state, claimed";

// The braces fill Role by position too, so they must follow both roleColumns and the order in
// which Role takes its values. The two times are read as reals because they are held as doubles;
// RoleRules::energyAt subtracts energyCountedAt from a double of milliseconds.
Role readRole(const Statement& row) {
    return Role{row.integer(0), row.integer(1), row.text(2), row.number(3), row.number(4),  row.number(5),
                row.number(6),  row.number(7),  row.real(8), row.number(9), row.number(10), row.real(11)};
}
SkillRow readSkill(const Statement& row) {
    return SkillRow{row.integer(0), row.integer(1), row.integer(2), row.number(3), row.number(4)};
}
// in_battle is written as 0 or 1, and any value other than 0 reads back as true.
BeastRow readBeast(const Statement& row) {
    return BeastRow{row.integer(0), row.integer(1), row.number(2),      row.text(3),
                    row.number(4),  row.number(5),  row.number(6) != 0, row.number(7)};
}
ItemRow readItem(const Statement& row) {
    return ItemRow{row.integer(0), row.integer(1),     row.number(2),
                   row.number(3),  row.number(4) != 0, row.number(5)};
}
MailRow readMail(const Statement& row) {
    return MailRow{row.integer(0), row.integer(1), row.text(2),        row.text(3),       row.number(4),
                   row.text(5),    row.real(6),    row.number(7) != 0, row.number(8) != 0};
}
TaskRow readTask(const Statement& row) {
    return TaskRow{row.integer(0), row.integer(1), row.number(2),     row.number(3),
                   row.text(4),    row.number(5),  row.number(6) != 0};
}

// The query must be bound before it comes here. Each step moves the statement to its next row and
// the reader sees only that row; no rows give an empty vector. T stands only in the return type,
// so callers name it, while Read is deduced.
template <class T, class Read>
std::vector<T> readAll(Statement& query, Read read) {
    std::vector<T> out;
    while (query.step())
        out.push_back(read(query));
    return out;
}

// Takes the first row and ignores the rest, so where several rows can match, the query's ORDER BY
// decides which one is returned.
template <class T, class Read>
std::optional<T> readOne(Statement& query, Read read) {
    if (!query.step())
        return std::nullopt;
    return read(query);
}

/// The row of a table by its id; the table and its columns are this file's own names.
template <class T, class Read>
std::optional<T> readById(const Store& store, const char* table, const char* columns, Read read,
                          std::int64_t id) {
    // SQL placeholders stand for values only, so the table and columns are formatted into the text
    // and the id is bound. For skills the text becomes "SELECT id, role_id, beast_id, cid, level
    // FROM skills WHERE id = ?".
    Statement query = store.prepare(fmt::format("SELECT {} FROM {} WHERE id = ?", columns, table));
    query.bind(1, id);
    return readOne<T>(query, read);
}

} // namespace

// The id of the role passed in is not used; the returned copy carries the one the table gave. now
// goes only into created_at, which roleColumns does not read back.
Role RoleStore::createRole(const Role& role, double now) {
    store_
        .prepare(
            "INSERT INTO roles(account_id, name, cunit_id, level, exp, coins, energy, energy_counted_at, "
            "score, login_gift_id, login_gift_due_at, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, role.accountId)
        .bind(2, role.name)
        .bind(3, role.cunitId)
        .bind(4, role.level)
        .bind(5, role.exp)
        .bind(6, role.coins)
        .bind(7, role.energy)
        .bind(8, role.energyCountedAt)
        .bind(9, role.score)
        .bind(10, role.loginGiftId)
        .bind(11, role.loginGiftDueAt)
        .bind(12, now)
        .run();
    Role made = role;
    // Must come before any other insert on this store, which would replace the last id.
    made.id = store_.lastInsertId();
    return made;
}

std::optional<Role> RoleStore::role(std::int64_t id) const {
    return readById<Role>(store_, "roles", roleColumns, readRole, id);
}

std::vector<Role> RoleStore::rolesOf(std::int64_t accountId) const {
    Statement query =
        store_.prepare(fmt::format("SELECT {} FROM roles WHERE account_id = ? ORDER BY id", roleColumns));
    query.bind(1, accountId);
    return readAll<Role>(query, readRole);
}

// Lowest ids come first, so the same roles are returned until the table changes. A limit of 0
// gives none, and SQLite takes a negative one as no limit.
std::vector<Role> RoleStore::otherRoles(std::int64_t accountId, int limit) const {
    Statement query = store_.prepare(
        fmt::format("SELECT {} FROM roles WHERE account_id != ? ORDER BY id LIMIT ?", roleColumns));
    query.bind(1, accountId).bind(2, limit);
    return readAll<Role>(query, readRole);
}

// Looks through the roles of all accounts. Only the existence of a row matters, hence the constant
// in place of columns.
bool RoleStore::nameTaken(std::string_view name) const {
    Statement query = store_.prepare("SELECT 1 FROM roles WHERE name = ?");
    query.bind(1, name);
    return query.step();
}

// Writes all of these fields at once from the given copy, so it has to start from the current row
// or it puts older coins, energy or experience back. The name, account and cunit_id are not
// written. RoleRules::give changes its Role through the whole list of goods and saves once at the
// end.
void RoleStore::saveRole(const Role& role) {
    store_
        .prepare(
            "UPDATE roles SET level = ?, exp = ?, coins = ?, energy = ?, energy_counted_at = ?, score = ?, "
            "login_gift_id = ?, login_gift_due_at = ? WHERE id = ?")
        .bind(1, role.level)
        .bind(2, role.exp)
        .bind(3, role.coins)
        .bind(4, role.energy)
        .bind(5, role.energyCountedAt)
        .bind(6, role.score)
        .bind(7, role.loginGiftId)
        .bind(8, role.loginGiftDueAt)
        .bind(9, role.id)
        .run();
}

void RoleStore::deleteRole(std::int64_t id) {
    store_.prepare("DELETE FROM roles WHERE id = ?").bind(1, id).run();
}

// Updates an existing session; a token without a row changes nothing. Setting heartbeats to 0
// makes countHeartbeat start again for the role entered.
void RoleStore::enterWith(std::string_view token, std::int64_t roleId) {
    store_.prepare("UPDATE sessions SET role_id = ?, heartbeats = 0 WHERE token = ?")
        .bind(1, roleId)
        .bind(2, token)
        .run();
}

std::optional<std::int64_t> RoleStore::roleOfSession(std::string_view token) const {
    // The NULL test in the query gives an unknown token and a session with no role yet the same
    // empty answer, and keeps integer(0) from reading a NULL.
    Statement query = store_.prepare("SELECT role_id FROM sessions WHERE token = ? AND role_id IS NOT NULL");
    query.bind(1, token);
    if (!query.step())
        return std::nullopt;
    return query.integer(0);
}

// Adds one in the table and then reads the new count, so the first call after enterWith returns 1.
// An unknown token updates nothing and returns 0.
int RoleStore::countHeartbeat(std::string_view token) {
    store_.prepare("UPDATE sessions SET heartbeats = heartbeats + 1 WHERE token = ?").bind(1, token).run();
    Statement query = store_.prepare("SELECT heartbeats FROM sessions WHERE token = ?");
    query.bind(1, token);
    return query.step() ? query.number(0) : 0;
}

std::int64_t RoleStore::addSkill(const SkillRow& skill) {
    store_.prepare("INSERT INTO skills(role_id, beast_id, cid, level) VALUES(?, ?, ?, ?)")
        .bind(1, skill.roleId)
        .bind(2, skill.beastId)
        .bind(3, skill.cid)
        .bind(4, skill.level)
        .run();
    return store_.lastInsertId();
}

// Both ids must match, so one call gives the skills of a single holder and not those of a role and
// its beasts together.
std::vector<SkillRow> RoleStore::skillsOf(std::int64_t roleId, std::int64_t beastId) const {
    Statement query = store_.prepare(
        fmt::format("SELECT {} FROM skills WHERE role_id = ? AND beast_id = ? ORDER BY id", skillColumns));
    query.bind(1, roleId).bind(2, beastId);
    return readAll<SkillRow>(query, readSkill);
}

std::optional<SkillRow> RoleStore::skill(std::int64_t id) const {
    return readById<SkillRow>(store_, "skills", skillColumns, readSkill, id);
}

void RoleStore::setSkillLevel(std::int64_t id, int level) {
    store_.prepare("UPDATE skills SET level = ? WHERE id = ?").bind(1, level).bind(2, id).run();
}

std::int64_t RoleStore::addBeast(const BeastRow& beast) {
    store_
        .prepare("INSERT INTO beasts(role_id, cunit_id, name, quality, level, in_battle, exp) VALUES(?, ?, "
                 "?, ?, ?, ?, ?)")
        .bind(1, beast.roleId)
        .bind(2, beast.cunitId)
        .bind(3, beast.name)
        .bind(4, beast.quality)
        .bind(5, beast.level)
        .bind(6, beast.inBattle ? 1 : 0)
        .bind(7, beast.exp)
        .run();
    return store_.lastInsertId();
}

std::vector<BeastRow> RoleStore::beastsOf(std::int64_t roleId) const {
    Statement query =
        store_.prepare(fmt::format("SELECT {} FROM beasts WHERE role_id = ? ORDER BY id", beastColumns));
    query.bind(1, roleId);
    return readAll<BeastRow>(query, readBeast);
}

std::optional<BeastRow> RoleStore::beast(std::int64_t id) const {
    return readById<BeastRow>(store_, "beasts", beastColumns, readBeast, id);
}

// Touches this beast alone; the flags of the role's other beasts stay as they are.
void RoleStore::setBeastInBattle(std::int64_t id, bool inBattle) {
    store_.prepare("UPDATE beasts SET in_battle = ? WHERE id = ?")
        .bind(1, inBattle ? 1 : 0)
        .bind(2, id)
        .run();
}

// Level and experience go in one statement, so a raised level is never stored beside the
// experience from before it. Both are new totals, not gains.
void RoleStore::setBeastGrowth(std::int64_t id, int level, int exp) {
    store_.prepare("UPDATE beasts SET level = ?, exp = ? WHERE id = ?")
        .bind(1, level)
        .bind(2, exp)
        .bind(3, id)
        .run();
}

void RoleStore::setBeastQuality(std::int64_t id, int quality) {
    store_.prepare("UPDATE beasts SET quality = ? WHERE id = ?").bind(1, quality).bind(2, id).run();
}

void RoleStore::deleteBeast(std::int64_t id) {
    // The skills go first: if the second statement fails, a beast without skills is left, not
    // skills that point to a beast that is gone.
    store_.prepare("DELETE FROM skills WHERE beast_id = ?").bind(1, id).run();
    store_.prepare("DELETE FROM beasts WHERE id = ?").bind(1, id).run();
}

// Always makes a new row and merges nothing. RoleRules::give relies on this for equipment, where a
// gain of 3 makes three rows of quantity 1, and calls stackOf first for other items.
std::int64_t RoleStore::addItem(const ItemRow& item) {
    store_.prepare("INSERT INTO items(role_id, cid, qty, worn, strengthen_level) VALUES(?, ?, ?, ?, ?)")
        .bind(1, item.roleId)
        .bind(2, item.cid)
        .bind(3, item.qty)
        .bind(4, item.worn ? 1 : 0)
        .bind(5, item.strengthenLevel)
        .run();
    return store_.lastInsertId();
}

std::vector<ItemRow> RoleStore::itemsOf(std::int64_t roleId) const {
    Statement query =
        store_.prepare(fmt::format("SELECT {} FROM items WHERE role_id = ? ORDER BY id", itemColumns));
    query.bind(1, roleId);
    return readAll<ItemRow>(query, readItem);
}

std::optional<ItemRow> RoleStore::item(std::int64_t id) const {
    return readById<ItemRow>(store_, "items", itemColumns, readItem, id);
}

// If several rows share the cid, the oldest id is taken. Whether the row is worn plays no part.
std::optional<ItemRow> RoleStore::stackOf(std::int64_t roleId, int cid) const {
    Statement query = store_.prepare(
        fmt::format("SELECT {} FROM items WHERE role_id = ? AND cid = ? ORDER BY id", itemColumns));
    query.bind(1, roleId).bind(2, cid);
    return readOne<ItemRow>(query, readItem);
}

// qty is the new total: a stack of 5 that gains 3 is set to 8. Zero or less removes the row, so a
// stack that is used up leaves the bag.
void RoleStore::setItemQty(std::int64_t id, int qty) {
    if (qty <= 0)
        store_.prepare("DELETE FROM items WHERE id = ?").bind(1, id).run();
    else
        store_.prepare("UPDATE items SET qty = ? WHERE id = ?").bind(1, qty).bind(2, id).run();
}

void RoleStore::setWorn(std::int64_t id, bool worn) {
    store_.prepare("UPDATE items SET worn = ? WHERE id = ?").bind(1, worn ? 1 : 0).bind(2, id).run();
}

// Stores the level only; the values are worked out from it on reading. At level 3,
// RoleRules::advancedValues adds the gains of steps 0, 1 and 2, and a piece without advanced
// values gets 3 * 6 = 18 on its basic one.
void RoleStore::setStrengthenLevel(std::int64_t id, int level) {
    store_.prepare("UPDATE items SET strengthen_level = ? WHERE id = ?").bind(1, level).bind(2, id).run();
}

// read and claimed are left to the table's defaults, whatever the passed row says of them.
std::int64_t RoleStore::addMail(const MailRow& mail) {
    store_
        .prepare("INSERT INTO mails(role_id, subject, description, type, type_detail, sent_at) "
                 "VALUES(?, ?, ?, ?, ?, ?)")
        .bind(1, mail.roleId)
        .bind(2, mail.subject)
        .bind(3, mail.description)
        .bind(4, mail.type)
        .bind(5, mail.typeDetail)
        .bind(6, mail.sentAt)
        .run();
    return store_.lastInsertId();
}

std::vector<MailRow> RoleStore::mailsOf(std::int64_t roleId) const {
    // Newest first, with the lower id first among mails sent at the same time. mail() has no such
    // filter on claimed, so whoever fetches by id has to look at the flag.
    Statement query = store_.prepare(fmt::format(
        "SELECT {} FROM mails WHERE role_id = ? AND claimed = 0 ORDER BY sent_at DESC, id", mailColumns));
    query.bind(1, roleId);
    return readAll<MailRow>(query, readMail);
}

std::optional<MailRow> RoleStore::mail(std::int64_t id) const {
    return readById<MailRow>(store_, "mails", mailColumns, readMail, id);
}

void RoleStore::markMailsRead(std::int64_t roleId) {
    store_.prepare("UPDATE mails SET read = 1 WHERE role_id = ?").bind(1, roleId).run();
}

int RoleStore::unreadMails(std::int64_t roleId) const {
    Statement query =
        store_.prepare("SELECT COUNT(*) FROM mails WHERE role_id = ? AND read = 0 AND claimed = 0");
    query.bind(1, roleId);
    // COUNT without GROUP BY always yields one row, 0 when nothing matches, so there is no empty
    // case to handle.
    query.step();
    return query.number(0);
}

// Sets read as well, so a mail claimed without being opened does not remain marked unread.
void RoleStore::markMailClaimed(std::int64_t id) {
    store_.prepare("UPDATE mails SET claimed = 1, read = 1 WHERE id = ?").bind(1, id).run();
}

std::int64_t RoleStore::addTask(const TaskRow& task) {
    store_.prepare("INSERT INTO tasks(role_id, cid, type, progress, state) VALUES(?, ?, ?, ?, ?)")
        .bind(1, task.roleId)
        .bind(2, task.cid)
        .bind(3, task.type)
        .bind(4, task.progress)
        .bind(5, task.state)
        .run();
    return store_.lastInsertId();
}

// Leaves out claimed tasks, while task() still finds them by id with the flag set.
std::vector<TaskRow> RoleStore::tasksOf(std::int64_t roleId) const {
    Statement query = store_.prepare(
        fmt::format("SELECT {} FROM tasks WHERE role_id = ? AND claimed = 0 ORDER BY id", taskColumns));
    query.bind(1, roleId);
    return readAll<TaskRow>(query, readTask);
}

std::optional<TaskRow> RoleStore::task(std::int64_t id) const {
    return readById<TaskRow>(store_, "tasks", taskColumns, readTask, id);
}

void RoleStore::markTaskClaimed(std::int64_t id) {
    store_.prepare("UPDATE tasks SET claimed = 1 WHERE id = ?").bind(1, id).run();
}

void RoleStore::saveKeyPoint(std::int64_t roleId, std::string_view name) {
    // OR IGNORE skips a row that would break a uniqueness rule of the table, so saving the same
    // point again raises no error there.
    store_.prepare("INSERT OR IGNORE INTO key_points(role_id, name) VALUES(?, ?)")
        .bind(1, roleId)
        .bind(2, name)
        .run();
}

void RoleStore::forgetKeyPoint(std::int64_t roleId, std::string_view name) {
    store_.prepare("DELETE FROM key_points WHERE role_id = ? AND name = ?")
        .bind(1, roleId)
        .bind(2, name)
        .run();
}

std::vector<std::string> RoleStore::keyPointsOf(std::int64_t roleId) const {
    // Ordering by rowid gives the points in the order they were saved; one forgotten and saved
    // again is listed by its new row.
    Statement query = store_.prepare("SELECT name FROM key_points WHERE role_id = ? ORDER BY rowid");
    query.bind(1, roleId);
    return readAll<std::string>(query, [](const Statement& row) { return row.text(0); });
}

} // namespace practice
