#include "tools/server/Store.h"

#include <array>

#include <fmt/format.h>
#include <sqlite3.h>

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
};

constexpr const char* accountColumns = "id, name, password_hash, diamond, default_role_id, is_svip, "
                                       "recharge_sum, first_recharge_gifts, svip_recharge_free_diamond";

/// One prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
            SQLITE_OK)
            fail("prepare");
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text) {
        check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT),
              "bind");
        return *this;
    }
    Statement& bind(int index, std::int64_t number) {
        check(sqlite3_bind_int64(statement_, index, number), "bind");
        return *this;
    }
    Statement& bind(int index, int number) { return bind(index, std::int64_t(number)); }
    Statement& bind(int index, double number) {
        check(sqlite3_bind_double(statement_, index, number), "bind");
        return *this;
    }

    /// Answers whether a row came.
    bool step() {
        int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail("run");
        return false;
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    int number(int column) const { return sqlite3_column_int(statement_, column); }
    std::string text(int column) const {
        const unsigned char* chars = sqlite3_column_text(statement_, column);
        return chars ? std::string(reinterpret_cast<const char*>(chars),
                                   static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                     : std::string();
    }

private:
    void check(int result, std::string_view step) const {
        if (result != SQLITE_OK)
            fail(step);
    }
    [[noreturn]] void fail(std::string_view step) const {
        throw StoreError(fmt::format("the store could not {} a statement: {}", step, sqlite3_errmsg(db_)));
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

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
    ~Impl() { sqlite3_close(db); }
};

Store::Store(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    int result =
        sqlite3_open_v2(file.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK)
        throw StoreError(fmt::format("the store {} cannot be opened: {}", file.string(),
                                     impl_->db ? sqlite3_errmsg(impl_->db) : sqlite3_errstr(result)));
    execute("PRAGMA foreign_keys = ON");
    upgradeSchema();
}

Store::~Store() = default;

void Store::execute(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(impl_->db, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(impl_->db);
        sqlite3_free(message);
        throw StoreError("the store failed: " + reason);
    }
}

int Store::schemaVersion() const {
    Statement version(impl_->db, "PRAGMA user_version");
    version.step();
    return version.number(0);
}

void Store::upgradeSchema() {
    for (int step = schemaVersion(); step < static_cast<int>(schemaSteps.size()); ++step) {
        Transaction transaction(*this);
        execute(schemaSteps[static_cast<std::size_t>(step)]);
        execute(fmt::format("PRAGMA user_version = {}", step + 1));
        transaction.commit();
    }
}

Store::Transaction::Transaction(Store& store) : store_(store) {
    store_.execute("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
    if (!open_)
        return;
    // A rollback that fails leaves nothing to do better; the store is closed or broken anyway.
    sqlite3_exec(store_.impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::commit() {
    store_.execute("COMMIT");
    open_ = false;
}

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

void Store::bindSession(std::string_view token, std::int64_t accountId, double now) {
    Statement upsert(impl_->db, "INSERT INTO sessions(token, account_id, bound_at) VALUES(?, ?, ?) "
                                "ON CONFLICT(token) DO UPDATE SET account_id = excluded.account_id, "
                                "bound_at = excluded.bound_at");
    upsert.bind(1, token).bind(2, accountId).bind(3, now);
    upsert.step();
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
