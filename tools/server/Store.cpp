/*
 * Opens the SQLite file, brings its tables up to date and then answers account and session queries
 * through short-lived Statements on one shared connection. The constructor turns foreign keys on
 * first and then runs the schema steps that the file lacks, each in a Transaction of its own.
 * Account lookups share one column list and one row reader, whichever key they search by. Methods
 * that write do not open a transaction themselves, so a caller that needs several writes to stand
 * or fall together holds a Transaction around them.
 */
#include "tools/server/Store.h"

#include <array>

#include <fmt/format.h>
#include <sqlite3.h>

#include "tools/server/Statement.h"

namespace practice {
namespace {

/// The steps of the schema, oldest first. A new step goes at the end; a step never changes once
/// a store may have run it.
constexpr std::array schemaSteps{
    R"sql(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    diamond INTEGER NOT NULL,
    default_role_id INTEGER NOT NULL DEFAULT 0,
    is_svip INTEGER NOT NULL DEFAULT 0,
    recharge_sum INTEGER NOT NULL DEFAULT 0,
    first_recharge_gifts INTEGER NOT NULL DEFAULT 0,
    svip_recharge_free_diamond INTEGER NOT NULL DEFAULT 0,
    created_at REAL NOT NULL);
CREATE TABLE sessions(
    token TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    bound_at REAL NOT NULL);
)sql",
    R"sql(
CREATE TABLE roles(
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL UNIQUE,
    cunit_id INTEGER NOT NULL,
    level INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    coins INTEGER NOT NULL,
    energy INTEGER NOT NULL,
    energy_counted_at REAL NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    login_gift_id INTEGER NOT NULL DEFAULT 0,
    login_gift_due_at REAL NOT NULL DEFAULT 0,
    created_at REAL NOT NULL);
CREATE INDEX roles_of_account ON roles(account_id);
CREATE TABLE skills(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    beast_id INTEGER NOT NULL DEFAULT 0,
    cid INTEGER NOT NULL,
    level INTEGER NOT NULL);
CREATE TABLE beasts(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    cunit_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    quality INTEGER NOT NULL,
    level INTEGER NOT NULL,
    in_battle INTEGER NOT NULL DEFAULT 0);
CREATE TABLE items(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    cid INTEGER NOT NULL,
    qty INTEGER NOT NULL,
    worn INTEGER NOT NULL DEFAULT 0,
    strengthen_level INTEGER NOT NULL DEFAULT 0);
CREATE INDEX items_of_role ON items(role_id);
CREATE TABLE mails(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    subject TEXT NOT NULL,
    description TEXT NOT NULL,
    type INTEGER NOT NULL,
    type_detail TEXT NOT NULL DEFAULT '',
    sent_at REAL NOT NULL,
    read INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER NOT NULL DEFAULT 0);
CREATE TABLE tasks(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    cid INTEGER NOT NULL,
    type INTEGER NOT NULL,
    progress TEXT NOT NULL,
    state INTEGER NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0);
CREATE TABLE key_points(
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    PRIMARY KEY(role_id, name));
ALTER TABLE sessions ADD COLUMN role_id INTEGER REFERENCES roles(id) ON DELETE SET NULL;
ALTER TABLE sessions ADD COLUMN heartbeats INTEGER NOT NULL DEFAULT 0;
)sql",
    R"sql(
CREATE TABLE channel_accounts(
    type TEXT NOT NULL,
    user_id TEXT NOT NULL,
    account_id INTEGER NOT NULL UNIQUE REFERENCES accounts(id),
    PRIMARY KEY(type, user_id));
)sql",
    R"sql(
CREATE TABLE stage_results(
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    stage_cid INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    PRIMARY KEY(role_id, stage_cid));
)sql",
    R"sql(
ALTER TABLE beasts ADD COLUMN exp INTEGER NOT NULL DEFAULT 0;
)sql",
    // Hero training: each role's opponents of the day, the next one's place and the last start.
    R"sql(
CREATE TABLE hero_training(
    role_id INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
    day INTEGER NOT NULL,
    opponents TEXT NOT NULL,
    fighting_index INTEGER NOT NULL,
    started_at REAL NOT NULL DEFAULT 0,
    started_opponent INTEGER NOT NULL DEFAULT 0);
)sql",
    // The arena: each ranked role's place, its ranked challenges of one day, and the challenge it
    // started and has not finished yet.
    R"sql(
CREATE TABLE arena_standings(
    role_id INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
    place INTEGER NOT NULL,
    day INTEGER NOT NULL DEFAULT 0,
    challenges INTEGER NOT NULL DEFAULT 0);
CREATE TABLE arena_challenges(
    role_id INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
    opponent_id INTEGER NOT NULL,
    type INTEGER NOT NULL);
)sql",
    // The beast cave: each role's open levels, and the run it has started.
    R"sql(
CREATE TABLE cave_levels(
    id INTEGER PRIMARY KEY,
    role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
    cid INTEGER NOT NULL,
    passed INTEGER NOT NULL DEFAULT 0,
    plays INTEGER NOT NULL DEFAULT 0,
    play_day INTEGER NOT NULL DEFAULT 0,
    UNIQUE(role_id, cid));
CREATE TABLE cave_runs(
    role_id INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
    cid INTEGER NOT NULL,
    mid_granted INTEGER NOT NULL DEFAULT 0);
)sql",
    // Treasure digging and the gifts of a recharge and of the super-VIP.
    R"sql(
CREATE TABLE role_gifts(
    role_id INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
    coin_digs_today INTEGER NOT NULL DEFAULT 0,
    coin_dig_day INTEGER NOT NULL DEFAULT -1,
    coin_dig_at REAL NOT NULL DEFAULT 0,
    diamond_dig_at REAL NOT NULL DEFAULT 0,
    svip_daily_due_at REAL NOT NULL DEFAULT 0,
    svip_egg_claimed INTEGER NOT NULL DEFAULT 0,
    svip_weapon_level INTEGER NOT NULL DEFAULT 0);
)sql",
};

// The order here is the contract with readAccount, which reads by position. The names are
// unqualified even in the joins with sessions and channel_accounts, so a column added to either of
// those tables under one of these names would make the joined queries ambiguous.
constexpr const char* accountColumns = "id, name, password_hash, diamond, default_role_id, is_svip, "
                                       "recharge_sum, first_recharge_gifts, svip_recharge_free_diamond";

// Expects a statement whose last step() gave a row and whose select list is accountColumns. A new
// column goes at the end of both, or the later positions shift.
Account readAccount(const Statement& row) {
    Account account;
    account.id = row.integer(0);
    account.name = row.text(1);
    account.passwordHash = row.text(2);
    account.diamond = row.number(3);
    account.defaultRoleId = row.number(4);
    account.isSVIP = row.number(5);
    account.rechargeSum = row.number(6);
    account.firstRechargeGifts = row.number(7);
    account.svipRechargeFreediamond = row.number(8);
    return account;
}

} // namespace

struct Store::Impl {
    sqlite3* db = nullptr;
    // sqlite3_close refuses to close while a statement is still unfinalised, so Statements from
    // prepare() must end before the store does. Closing a null handle does nothing.
    ~Impl() { sqlite3_close(db); }
};

Store::Store(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    int result =
        sqlite3_open_v2(file.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails; it carries the message, and
    // impl_, already built, closes it as the exception leaves. Without a handle, the text comes
    // from the result code alone.
    if (result != SQLITE_OK)
        throw StoreError(fmt::format("the store {} cannot be opened: {}", file.string(),
                                     impl_->db ? sqlite3_errmsg(impl_->db) : sqlite3_errstr(result)));
    // SQLite keeps this setting per connection and ignores the change inside a transaction, so it
    // comes before the upgrade opens one. Without it, deleting a role would not cascade to its
    // skills, items and other rows, nor clear it from sessions.
    execute("PRAGMA foreign_keys = ON");
    upgradeSchema();
}

Store::~Store() = default;

// Unlike a Statement, which compiles only the first statement of its text, sqlite3_exec runs a
// whole script, as the schema steps need. It wants a terminated string, hence the copy of the
// view.
void Store::execute(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(impl_->db, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(impl_->db);
        // SQLite allocated the message, so it is freed here, after its text has been copied into
        // reason.
        sqlite3_free(message);
        throw StoreError("the store failed: " + reason);
    }
}

int Store::latestSchemaVersion() {
    // A version counts the steps taken, so appending a step to schemaSteps raises this number by
    // itself.
    return static_cast<int>(schemaSteps.size());
}

// The version is kept in the file's own user_version field, which is 0 in a new file, so a new
// file starts from the first step.
int Store::schemaVersion() const {
    Statement version(impl_->db, "PRAGMA user_version");
    version.step();
    return version.number(0);
}

// The stored version is also the index of the next step: a file at version 7 runs schemaSteps[7]
// and schemaSteps[8] and ends at 9. A file at or beyond the latest version runs none.
void Store::upgradeSchema() {
    for (int step = schemaVersion(); step < static_cast<int>(schemaSteps.size()); ++step) {
        // The step and its new version number commit together. If a step fails, both roll back,
        // the earlier steps stay, and the next opening resumes at the same step.
        Transaction transaction(*this);
        execute(schemaSteps[static_cast<std::size_t>(step)]);
        execute(fmt::format("PRAGMA user_version = {}", step + 1));
        transaction.commit();
    }
}

// The Statement holds the raw connection, so it must not outlive this store.
Statement Store::prepare(std::string_view sql) const {
    return Statement(impl_->db, sql);
}

// SQLite keeps this id per connection, so read it straight after the insert, before another insert
// replaces it.
std::int64_t Store::lastInsertId() const {
    return sqlite3_last_insert_rowid(impl_->db);
}

Store::Transaction::Transaction(Store& store) : store_(store) {
    // IMMEDIATE takes the write lock at the start, so a transaction that reads first cannot later
    // be refused the change from reader to writer. SQLite does not nest BEGIN: a second
    // Transaction on a store that has one open throws.
    store_.execute("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
    if (!open_)
        return;
    // A rollback that fails leaves nothing to do better; the store is closed or broken anyway.
    sqlite3_exec(store_.impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The flag falls only after COMMIT has succeeded. When COMMIT throws, open_ is still true and the
// destructor rolls the work back.
void Store::Transaction::commit() {
    store_.execute("COMMIT");
    open_ = false;
}

// The name is unique in the table, so one step is enough. SQLite compares it byte for byte by
// default, so names differing only in case are different accounts.
std::optional<Account> Store::findAccount(std::string_view name) const {
    Statement query(impl_->db, fmt::format("SELECT {} FROM accounts WHERE name = ?", accountColumns));
    query.bind(1, name);
    if (!query.step())
        return std::nullopt;
    return readAccount(query);
}

std::optional<Account> Store::accountById(std::int64_t id) const {
    Statement query(impl_->db, fmt::format("SELECT {} FROM accounts WHERE id = ?", accountColumns));
    query.bind(1, id);
    if (!query.step())
        return std::nullopt;
    return readAccount(query);
}

// A name already in use breaks the UNIQUE rule and throws from step(). The columns left out of the
// insert take their schema defaults, and reading the row back gives the caller those values too.
Account Store::createAccount(std::string_view name, std::string_view passwordHash, double now) {
    Statement insert(impl_->db,
                     "INSERT INTO accounts(name, password_hash, diamond, created_at) VALUES(?, ?, ?, ?)");
    insert.bind(1, name).bind(2, passwordHash).bind(3, startingDiamonds).bind(4, now);
    insert.step();
    std::optional<Account> made = accountById(sqlite3_last_insert_rowid(impl_->db));
    if (!made)
        throw StoreError("a new account could not be read back");
    return *made;
}

std::optional<Account> Store::findChannelAccount(std::string_view type, std::string_view userId) const {
    Statement query(impl_->db, fmt::format("SELECT {} FROM accounts JOIN channel_accounts ON "
                                           "channel_accounts.account_id = accounts.id WHERE "
                                           "channel_accounts.type = ? AND channel_accounts.user_id = ?",
                                           accountColumns));
    query.bind(1, type).bind(2, userId);
    if (!query.step())
        return std::nullopt;
    return readAccount(query);
}

// The caller looks for the user with findChannelAccount first: a second call for the same type and
// user id breaks the primary key of channel_accounts and throws after the account row has been
// written, which only a surrounding transaction undoes.
Account Store::createChannelAccount(std::string_view type, std::string_view userId, double now) {
    // The name only has to be free: the account is found by its channel key, never by its name.
    std::string base = fmt::format("{}:{}", type, userId);
    // With type "a" and user id "7" the name is "a:7"; if that is taken, "a:7#2" is tried, then
    // "a:7#3", until one is free.
    std::string name = base;
    for (int suffix = 2; findAccount(name); ++suffix)
        name = fmt::format("{}#{}", base, suffix);
    // An empty hash matches no password, so no account sign-in opens this account.
    Account made = createAccount(name, "", now);
    prepare("INSERT INTO channel_accounts(type, user_id, account_id) VALUES(?, ?, ?)")
        .bind(1, type)
        .bind(2, userId)
        .bind(3, made.id)
        .run();
    return made;
}

void Store::bindSession(std::string_view token, std::int64_t accountId, double now) {
    // The token is the primary key, so binding it again updates its row instead of adding one. An
    // account id that does not exist fails the foreign key and throws.
    Statement upsert(impl_->db, "INSERT INTO sessions(token, account_id, bound_at) VALUES(?, ?, ?) "
                                "ON CONFLICT(token) DO UPDATE SET account_id = excluded.account_id, "
                                "bound_at = excluded.bound_at");
    upsert.bind(1, token).bind(2, accountId).bind(3, now);
    upsert.step();
}

// default_role_id has no foreign key, so the data base does not check that the role exists or
// belongs to the account. An unknown account id changes no row and raises no error.
void Store::setDefaultRole(std::int64_t accountId, std::int64_t roleId) {
    prepare("UPDATE accounts SET default_role_id = ? WHERE id = ?").bind(1, roleId).bind(2, accountId).run();
}

// Writes the new balance, not a difference. A caller that works it out from a balance it has read
// keeps the read and this write in one transaction, or a change between them is lost.
void Store::setDiamond(std::int64_t accountId, int diamond) {
    prepare("UPDATE accounts SET diamond = ? WHERE id = ?").bind(1, diamond).bind(2, accountId).run();
}

std::optional<Account> Store::accountOfSession(std::string_view token) const {
    Statement query(impl_->db, fmt::format("SELECT {} FROM accounts JOIN sessions ON sessions.account_id = "
                                           "accounts.id WHERE sessions.token = ?",
                                           accountColumns));
    query.bind(1, token);
    if (!query.step())
        return std::nullopt;
    return readAccount(query);
}

} // namespace practice
