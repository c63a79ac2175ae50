#pragma once
// A network between the game and the practice server inside the process that goes wrong on
// purpose: for a chosen command, the next request or every one, it refuses (a refusal state, or a
// fault of the gateway), drops (no connection, or no answer until the request times out), holds
// the server's answer back until the journey lets it go (past a sign-out or a reset), or answers
// with rubbish (random bytes, a cut packet, the right packet with members of the wrong type or
// missing). Every other request goes to the server and its answer comes back at the next poll,
// as the plain in-process transport does. heal() brings the server back.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "runtime/net/Transport.h"

namespace journeys {

class FaultyNetwork : public rt::Transport {
public:
    enum class Fault {
        /// The server answers the refusal state and does nothing.
        refusal,
        /// The gateway answers "/onStatus" with a fault object and the server does nothing.
        gatewayFault,
        /// The connection fails; the request never reaches the server.
        noConnection,
        /// The request is lost on the way: nothing comes until its time-out.
        timeOut,
        /// The server acts at once, but its answer comes only after releaseLateAnswers().
        lateAnswer,
        /// The server acts; the game gets random bytes.
        randomBytes,
        /// The server acts; the game gets the first half of its packet.
        truncatedPacket,
        /// The server acts; every member of the answer's record changes its type, or the state
        /// does when the answer carries no record.
        wrongTypes,
        /// The server acts; the answer comes without its state.
        missingMembers,
    };
    enum class Reach { next, every };

    using Server = std::function<rt::HttpResponse(const rt::HttpRequest&)>;

    /// The state of a refusal: what the server answers for something the role does not have.
    static constexpr int REFUSAL_STATE = 31;
    static constexpr std::size_t RANDOM_BYTES = 96;

    explicit FaultyNetwork(Server server, std::uint64_t seed = 1);

    static std::string_view describe(Fault fault);

    /// From now on the next request of the command (the wire name, "ItemSale"), or every one,
    /// meets the fault.
    void arm(std::string command, Fault fault, Reach reach = Reach::next);
    /// Every request goes to the server again; held answers stay held.
    void heal();
    /// The answers held back arrive at the next poll, to the requests that still wait for them.
    void releaseLateAnswers();

    /// Requests that met a fault so far.
    std::size_t faultsMet() const { return faultsMet_; }
    /// Late answers that reached a request still waiting for them.
    std::size_t lateAnswersDelivered() const { return lateDelivered_; }
    /// Late answers still held back, of requests not cancelled.
    std::size_t lateAnswersHeld() const;
    /// The server's own answers to the command (the wire name) that reached the game untouched.
    std::size_t answersOf(const std::string& command) const;

    Id send(rt::HttpRequest request, OnDone done, OnProgress progress = {}) override;
    void cancel(Id id) override;
    void poll() override;
    bool busy() const override { return !exchanges_.empty(); }

private:
    struct Armed {
        Fault fault;
        Reach reach;
    };
    struct Exchange {
        rt::HttpRequest request;
        OnDone done;
        bool asked = false;
        double sentAt = 0;
        std::optional<rt::HttpResponse> answer;
        /// The server's answer, kept back from the game.
        bool late = false;
        /// Late and not let go yet.
        bool held = false;
        /// The answer is the server's own, untouched.
        bool clean = false;
    };

    static double now();
    /// The command of a gateway call, or empty for anything else.
    static std::string commandOf(const rt::HttpRequest& request);
    std::optional<Fault> faultFor(const std::string& command);
    void ask(Exchange& exchange);
    void answerWith(Exchange& exchange, Fault fault);
    rt::HttpResponse refusal(const rt::HttpRequest& request, bool asGatewayFault) const;
    rt::HttpResponse rubbish(const rt::HttpResponse& real, Fault fault);
    void checkTimeOut(Exchange& exchange) const;
    void deliver(Id id);

    Server server_;
    std::mt19937_64 random_;
    std::map<std::string, Armed> armed_;
    std::map<Id, Exchange> exchanges_;
    Id nextId_ = 1;
    std::size_t faultsMet_ = 0;
    std::size_t lateDelivered_ = 0;
    std::map<std::string, std::size_t> cleanAnswers_;
};

} // namespace journeys
