#pragma once
// The practice server's state in one SQLite file: accounts (with the store channel's users that
// own some of them) and the sessions bound to them here, roles and what they hold in RoleStore.
// The schema is created in numbered steps, so a file made by an older server is brought up to
// date when it opens. Every failure of the data base throws StoreError.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/server/Account.h"
#include "tools/server/Statement.h"

namespace practice {

class Store {
public:
    /// What a new account starts with.
    static constexpr int startingDiamonds = 100;

    /// Opens the file (":memory:" for one that lives as long as the store) and brings its schema
    /// up to date.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// One transaction: rolled back when it ends without commit().
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        Store& store_;
        bool open_ = true;
    };

    /// The version that the schema has reached.
    int schemaVersion() const;
    /// The version that a store has once every schema step is taken.
    static int latestSchemaVersion();

    std::optional<Account> findAccount(std::string_view name) const;
    std::optional<Account> accountById(std::int64_t id) const;
    /// A new account with the starting values; the name must be free.
    Account createAccount(std::string_view name, std::string_view passwordHash, double now);

    /// The account of a store channel's user, keyed by the channel's platform type and user id.
    std::optional<Account> findChannelAccount(std::string_view type, std::string_view userId) const;
    /// A new account for the channel's user, with the starting values and no password at all. Run it
    /// inside a transaction: it writes two rows.
    Account createChannelAccount(std::string_view type, std::string_view userId, double now);

    /// The role that the account's role choice preselects.
    void setDefaultRole(std::int64_t accountId, std::int64_t roleId);
    void setDiamond(std::int64_t accountId, int diamond);

    /// Binds the token to the account, replacing whatever it was bound to.
    void bindSession(std::string_view token, std::int64_t accountId, double now);
    /// The account that the token is bound to.
    std::optional<Account> accountOfSession(std::string_view token) const;

    /// A statement on the file, for the stores of the parts that build on it.
    Statement prepare(std::string_view sql) const;
    /// The row id of the last row inserted.
    std::int64_t lastInsertId() const;

private:
    void execute(std::string_view sql);
    void upgradeSchema();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace practice
