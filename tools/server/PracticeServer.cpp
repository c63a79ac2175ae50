/*
 * Answers gateway posts: it decodes the packet, runs its calls one after another and encodes their
 * replies into one packet. Faults of the transport get a plain HTTP error, while a call that is
 * refused still travels as a reply under status 200. One mutex covers the store and the rivals
 * flag for the whole packet, and each handler runs in a transaction of its own.
 */
#include "tools/server/PracticeServer.h"

#include <chrono>
#include <exception>

#include "runtime/core/Log.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr int httpOk = 200;
constexpr int httpBadRequest = 400;
constexpr int httpMethodNotAllowed = 405;
constexpr int httpServerError = 500;

rt::HttpResponse plainAnswer(int status, std::string_view reason) {
    rt::HttpResponse response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
    response.body.assign(reason.begin(), reason.end());
    response.body.push_back('\n');
    return response;
}

/// A data base that cannot be read leaves the rules without static data rather than the game
/// without a server: the client tells its player about the same file itself.
GameData readGameData(const std::filesystem::path& content) {
    try {
        return GameData(content);
    } catch (const std::exception& e) {
        rt::log("practice-server: the data base cannot be read, so the rules run without it:", e.what());
        return GameData();
    }
}

double systemMillis() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

// The store and the game data are built from options_, not from the moved argument, so options_
// must stay declared before both in the class: members are initialised in declaration order.
PracticeServer::PracticeServer(Options options)
    : options_(std::move(options)), store_(options_.store), gameData_(readGameData(options_.content)) {
    registerCommands(commands_);
}

// A clock given in the options replaces the system's and must also count in milliseconds.
double PracticeServer::now() const {
    return options_.clock ? options_.clock() : systemMillis();
}

rt::HttpResponse PracticeServer::answer(const rt::HttpRequest& request) {
    if (request.method != "POST")
        return plainAnswer(httpMethodNotAllowed, "the gateway takes POST only");
    // Checked here as well as in the HTTP front, because answer() can be called without it.
    if (request.body.size() > maxBodyBytes)
        return plainAnswer(httpBadRequest, "the body is too long");
    rt::AmfPacket packet;
    // Decoding touches only local data, so it runs before the lock and a malformed body never
    // holds up other callers.
    try {
        packet = rt::AmfPacket::decode(request.body);
    } catch (const std::exception& e) {
        return plainAnswer(httpBadRequest, std::string("the body is no remote-call packet: ") + e.what());
    }
    if (packet.messages.empty())
        return plainAnswer(httpBadRequest, "the packet holds no call");
    try {
        // Held until all the packet's calls are answered, so packets from several threads take
        // turns. An exception that gets this far turns the whole answer into a 500, though calls
        // earlier in the packet have already committed.
        std::lock_guard lock(mutex_);
        ensureRivals();
        return answerPacket(packet);
    } catch (const std::exception& e) {
        rt::log("practice-server: a call failed:", e.what());
        return plainAnswer(httpServerError, "the practice server failed");
    }
}

void PracticeServer::ensureRivals() {
    // At the first call rather than at construction, since the clock may not run before then.
    if (rivalsReady_)
        return;
    Store::Transaction transaction(store_);
    RoleMaker::ensureRivals(store_, gameData_, now());
    transaction.commit();
    // Set only after the commit: if making the rivals throws, the next request tries again.
    rivalsReady_ = true;
}

rt::HttpResponse PracticeServer::answerPacket(const rt::AmfPacket& packet) {
    rt::AmfPacket answers;
    for (const rt::AmfMessage& message : packet.messages)
        answers.messages.push_back(answerMessage(message));
    rt::HttpResponse response;
    response.status = httpOk;
    response.headers.emplace_back("Content-Type", std::string(contentType));
    response.body = answers.encode();
    return response;
}

rt::AmfMessage PracticeServer::answerMessage(const rt::AmfMessage& message) {
    // The reply goes under the response name that the call carried, which is how the client
    // matches the two. The helper builds a whole packet, of which only the message is kept.
    rt::AmfPacket answer = rt::AmfPacket::answer(message.response, Wire::response(replyTo(message)));
    return std::move(answer.messages.front());
}

Reply PracticeServer::replyTo(const rt::AmfMessage& message) {
    Request request;
    // Only UnreadableRequest becomes a refusal; other exceptions pass up to answer().
    try {
        request = Wire::readRequest(message);
    } catch (const UnreadableRequest&) {
        return Reply::refused(ServerState::unreadableRequest);
    }
    const CommandHandler* handler = commands_.find(request.command);
    if (!handler)
        return Reply::refused(ServerState::unknownCommand);
    // The clock is read for each call, so two calls of one packet may see different moments.
    CommandContext context(store_, gameData_, request, now());
    return runHandler(*handler, context);
}

Reply PracticeServer::runHandler(const CommandHandler& handler, CommandContext& context) {
    // Opened before the session lookup, so that the account and the handler's work belong to one
    // transaction. The early returns below leave without a commit.
    Store::Transaction transaction(store_);
    if (handler.needsAccount()) {
        std::optional<Account> account = store_.accountOfSession(context.token());
        if (!account)
            return Reply::refused(ServerState::signInInvalid);
        // The account must be set before the handler runs; handlers that need none run without the
        // lookup.
        context.setAccount(std::move(*account));
    }
    Reply reply;
    try {
        reply = handler.handle(context);
    } catch (const UnreadableRequest&) {
        return Reply::refused(ServerState::unreadableRequest);
    }
    // What a handler answers stands, whatever its state; only a handler that throws leaves the
    // store as it was, so a handler checks before it writes.
    transaction.commit();
    return reply;
}

} // namespace practice
