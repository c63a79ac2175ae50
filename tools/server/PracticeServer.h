#pragma once
// The stand-in for the game server: takes the whole POST of the gateway, decodes its remote-call
// packet, hands each call to the handler of its command and writes the answer packet. State lives
// in the store, one transaction a call. Safe to call from several threads at once.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "runtime/net/AmfPacket.h"
#include "runtime/net/Transport.h"
#include "tools/server/CommandTable.h"
#include "tools/server/GameData.h"
#include "tools/server/Store.h"

namespace practice {

class PracticeServer {
public:
    struct Options {
        /// The built content folder, for gameres/config/total.bin.
        std::filesystem::path content;
        /// The SQLite file; ":memory:" for tests.
        std::filesystem::path store = ":memory:";
        /// Milliseconds since 1970; the system clock when not given.
        std::function<double()> clock;
    };

    static constexpr std::string_view contentType = "application/x-amf";
    /// The largest POST body that is read at all.
    static constexpr std::size_t maxBodyBytes = 4u << 20;

    /// Opens the store, reads the static data and registers every command's handler. The rival
    /// roles are made at the first call when the store has none yet.
    explicit PracticeServer(Options options);
    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;

    /// The whole answer to the whole POST: HTTP 200 with an answer packet, or HTTP 400 for a body
    /// that is no packet at all.
    rt::HttpResponse answer(const rt::HttpRequest& request);

    /// The handlers by command name; a test may add its own.
    CommandTable& commands() { return commands_; }
    Store& store() { return store_; }
    const GameData& gameData() const { return gameData_; }
    const Options& options() const { return options_; }

private:
    void ensureRivals();
    rt::HttpResponse answerPacket(const rt::AmfPacket& packet);
    rt::AmfMessage answerMessage(const rt::AmfMessage& message);
    Reply replyTo(const rt::AmfMessage& message);
    Reply runHandler(const CommandHandler& handler, CommandContext& context);
    double now() const;

    Options options_;
    Store store_;
    GameData gameData_;
    CommandTable commands_;
    std::mutex mutex_;
    bool rivalsReady_ = false;
};

} // namespace practice
