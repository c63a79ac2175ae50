#pragma once
// A remote-call connection: calls a method of the gateway by name, with AMF3 arguments, and hands
// the answer to the call's result or fault handler. Each call is its own HTTP POST of one packet
// (application/x-amf), sent through the running host's transport or one given at construction.
// Answers and faults arrive between frames only, never inside call().
//
// Every failure reaches the fault handler as an object with a `code`, a `description` and the
// HTTP `status` (0 when no answer came): the transport failed or timed out, the server answered
// with an HTTP error, or its answer does not decode. A fault that the server itself sends
// ("/onStatus") reaches the handler as the server sent it.
//
// While a call waits, the transport holds the connection, so an answer still arrives to a
// connection that nobody else holds; close() or dispose() drops every waiting call unanswered.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/net/Transport.h"

namespace rt {

class RemoteCall : public Object {
public:
    using OnResult = Callback<void(const Value& result)>;
    using OnFault = Callback<void(const Value& fault)>;

    static constexpr double defaultTimeoutMillis = 20000;
    static constexpr std::string_view contentType = "application/x-amf";
    // The codes of the faults that the connection itself reports.
    static constexpr std::string_view faultFailed = "Call.Failed";
    static constexpr std::string_view faultTimedOut = "Call.TimedOut";
    static constexpr std::string_view faultHttpStatus = "Call.HttpStatus";
    static constexpr std::string_view faultBadAnswer = "Call.BadAnswer";

    /// Sends through the running host's transport, looked up at each call.
    RemoteCall() = default;
    /// Sends through this transport, which must outlive the connection.
    explicit RemoteCall(Transport& transport) : transport_(&transport) {}

    /// Closes first, so calls still waiting on an earlier gateway are dropped.
    void connect(std::string gatewayUrl);
    /// Drops every waiting call (none of their handlers will run) and forgets the gateway.
    void close();
    bool connected() const { return !gatewayUrl_.empty(); }
    const std::string& gatewayUrl() const { return gatewayUrl_; }

    /// How long the transport may go without a byte before the call faults.
    double timeoutMillis() const { return timeoutMillis_; }
    void setTimeoutMillis(double millis) { timeoutMillis_ = millis; }

    /// Calls the method; throws std::logic_error when the connection is not connected.
    template <class... A>
    void call(std::string method, OnResult onResult, OnFault onFault, A&&... arguments) {
        callWith(std::move(method), std::move(onResult), std::move(onFault),
                 std::vector<Value>{Value(std::forward<A>(arguments))...});
    }
    void callWith(std::string method, OnResult onResult, OnFault onFault, std::vector<Value> arguments);

    std::size_t waitingCalls() const { return waiting_.size(); }

    void dispose() override;

    /// A fault object as the connection reports it.
    static Value makeFault(std::string_view code, std::string description, int status = 0);

private:
    struct Waiting {
        std::string method;
        OnResult onResult;
        OnFault onFault;
        Transport* transport = nullptr;
        Transport::Id exchange = 0;
    };
    struct Outcome {
        bool succeeded = false;
        Value value;
    };

    Transport& transport();
    void onAnswer(const std::string& responseId, const HttpResponse& response);
    /// What the answer means for the call: its result, or a fault.
    static Outcome readAnswer(const std::string& responseId, const HttpResponse& response);

    Transport* transport_ = nullptr;
    std::string gatewayUrl_;
    double timeoutMillis_ = defaultTimeoutMillis;
    std::uint64_t nextResponse_ = 1;
    std::map<std::string, Waiting> waiting_;
};

} // namespace rt
