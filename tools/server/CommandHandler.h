#pragma once
// The base of every command's handler, and what a handler is given and gives back. A handler
// reads the request record from its context, works on the store and answers with a state and an
// answer record. Throwing UnreadableRequest answers that the request cannot be read.

#include <optional>
#include <string>

#include "runtime/core/Value.h"
#include "tools/server/Account.h"
#include "tools/server/ServerState.h"

namespace practice {

class Store;
class GameData;

/// One call as the client sent it.
struct Request {
    std::string command;
    /// The request record, or null.
    rt::Value data = nullptr;
    std::string token;
};

/// What the answer envelope carries.
struct Reply {
    int state = ServerState::success;
    rt::Value data = nullptr;
    /// The role's tasks, or null.
    rt::Value taskList = nullptr;

    static Reply of(rt::Value data) { return Reply{ServerState::success, std::move(data)}; }
    static Reply refused(int state) { return Reply{state}; }
};

class CommandContext {
public:
    CommandContext(Store& store, const GameData& gameData, const Request& request, double now)
        : store_(store), gameData_(gameData), request_(request), now_(now) {}

    const Request& request() const { return request_; }
    const rt::Value& data() const { return request_.data; }
    const std::string& token() const { return request_.token; }
    /// Milliseconds since 1970 on the server's clock.
    double now() const { return now_; }
    Store& store() { return store_; }
    /// The static data base that the rules read.
    const GameData& gameData() const { return gameData_; }

    /// The account that the request's token is bound to; only for commands that need one.
    const Account& account() const;
    void setAccount(Account account) { account_ = std::move(account); }

private:
    Store& store_;
    const GameData& gameData_;
    const Request& request_;
    double now_;
    std::optional<Account> account_;
};

class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    /// Whether the request's token must be bound to an account. Only the sign-in does without.
    virtual bool needsAccount() const { return true; }
    virtual Reply handle(CommandContext& context) const = 0;
};

} // namespace practice
