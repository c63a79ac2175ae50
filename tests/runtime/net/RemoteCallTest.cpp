/*
 * Tests RemoteCall on top of a LocalTransport, with no network and a clock set by hand. call()
 * encodes an AMF packet and queues it; at the next poll the handler installed by serve() decodes
 * it and builds a reply, and the connection passes the matching message to the result or the fault
 * handler. The tests cover matching by response id, the fault codes, timeouts, closing, and how
 * long a connection lives.
 */
#include <gtest/gtest.h>

#include "runtime/net/AmfPacket.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/net/RemoteCall.h"

namespace rt {
namespace {

/// Records what a call's handlers receive.
struct Outcomes : Object {
    std::vector<Value> results;
    std::vector<Value> faults;
    void onResult(const Value& v) { results.push_back(v); }
    void onFault(const Value& v) { faults.push_back(v); }
    RemoteCall::OnResult result() { return RemoteCall::OnResult::of(this, &Outcomes::onResult); }
    RemoteCall::OnFault fault() { return RemoteCall::OnFault::of(this, &Outcomes::onFault); }
};

// The status can be set apart from the packet, so a test can send a well-formed answer under an
// HTTP error.
HttpResponse amf(const AmfPacket& packet, int status = 200) {
    return HttpResponse{.status = status, .body = packet.encode()};
}

class RemoteCallTest : public ::testing::Test {
protected:
    // The connection was built on a reference to the transport, so it is let go before the
    // transport is destroyed. Collecting comes after all three, when nothing in the fixture holds
    // an object any more.
    void TearDown() override {
        connection_ = nullptr;
        outcomes_ = nullptr;
        transport_.reset();
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }

    /// A gateway that answers each call by its method name.
    void serve(std::function<HttpResponse(const AmfMessage& call)> answer) {
        // The handler keeps its own copy of answer, so the argument may be a temporary, and
        // calling serve() again replaces the earlier handler. The request is recorded before
        // decoding, so it is kept even if its body turns out not to be a packet.
        transport_->setHandler([this, answer](const HttpRequest& request) -> std::optional<HttpResponse> {
            requests_.push_back(request);
            AmfPacket packet = AmfPacket::decode(request.body);
            return answer(packet.messages.at(0));
        });
    }

    std::size_t before_ = Object::liveCount();
    double clock_ = 0;
    // Starts with an empty handler, so a test has to install one through serve() or setHandler()
    // before it polls.
    std::unique_ptr<LocalTransport> transport_ =
        std::make_unique<LocalTransport>(LocalTransport::Handler{}, [this] { return clock_; });
    std::vector<HttpRequest> requests_;
    Ref<Outcomes> outcomes_ = make<Outcomes>();
    Ref<RemoteCall> connection_ = make<RemoteCall>(*transport_);
};

TEST_F(RemoteCallTest, PostsOnePacketAndHandsTheResultOverAtTheNextPoll) {
    serve([](const AmfMessage& call) {
        return amf(AmfPacket::answer(call.response, Value::array({call.target, call.body[0], call.body[1]})));
    });
    connection_->connect("http://127.0.0.1:8/gateway");
    connection_->call("svc.echo", outcomes_->result(), outcomes_->fault(), 7, "seven");
    EXPECT_TRUE(outcomes_->results.empty()); // never inside call()
    EXPECT_EQ(connection_->waitingCalls(), 1u);

    transport_->poll();
    ASSERT_EQ(outcomes_->results.size(), 1u);
    EXPECT_TRUE(outcomes_->results[0].deepEquals(Value::array({"svc.echo", 7, "seven"})));
    EXPECT_TRUE(outcomes_->faults.empty());
    EXPECT_EQ(connection_->waitingCalls(), 0u);

    const HttpRequest& request = requests_.at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://127.0.0.1:8/gateway");
    EXPECT_EQ(request.headers, (decltype(request.headers){{"Content-Type", "application/x-amf"}}));
    EXPECT_EQ(request.timeoutMillis, RemoteCall::defaultTimeoutMillis);
}

// Response ids count up from "/1" on one connection. Each reply puts a stray message for "/99"
// first, so a connection that simply took the first message would deliver "wrong" instead of the
// numbers 1 and 2.
TEST_F(RemoteCallTest, EachCallHasItsOwnResponseIdAndFindsItsOwnAnswer) {
    std::vector<std::string> ids;
    serve([&](const AmfMessage& call) {
        ids.push_back(call.response);
        // The answer to the second call also carries an answer for another id, which must not be taken.
        AmfPacket packet = AmfPacket::answer("/99", "wrong");
        packet.messages.push_back(AmfPacket::answer(call.response, call.body[0]).messages[0]);
        return amf(packet);
    });
    connection_->connect("http://gateway");
    connection_->call("a", outcomes_->result(), outcomes_->fault(), 1);
    connection_->call("b", outcomes_->result(), outcomes_->fault(), 2);
    transport_->poll();
    EXPECT_EQ(ids, (std::vector<std::string>{"/1", "/2"}));
    ASSERT_EQ(outcomes_->results.size(), 2u);
    EXPECT_EQ(outcomes_->results[0].toInt(), 1);
    EXPECT_EQ(outcomes_->results[1].toInt(), 2);
}

// The cases fail at successive stages: the exchange itself, the HTTP status, decoding, and finding
// the answer. The 500 case carries a valid answer with the right id, which shows that the status
// is judged before the body.
TEST_F(RemoteCallTest, EveryKindOfFailureReachesTheFaultHandler) {
    struct Case {
        const char* name;
        std::function<HttpResponse(const AmfMessage&)> answer;
        std::string_view code;
    };
    std::vector<Case> cases = {
        {"no connection", [](const AmfMessage&) { return HttpResponse{.error = "refused"}; },
         RemoteCall::faultFailed},
        {"an HTTP error", [](const AmfMessage& c) { return amf(AmfPacket::answer(c.response, 1), 500); },
         RemoteCall::faultHttpStatus},
        {"bytes that are no packet",
         [](const AmfMessage&) {
             // The same three bytes that a whole packet starts with, ending before the packet is
             // complete, so decoding fails.
             return HttpResponse{.status = 200, .body = {0x00, 0x03, 0x00}};
         },
         RemoteCall::faultBadAnswer},
        {"a packet without this call's answer",
         [](const AmfMessage&) { return amf(AmfPacket::answer("/77", 1)); }, RemoteCall::faultBadAnswer},
    };
    connection_->connect("http://gateway");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder and the connection are shared by all cases, so earlier faults are cleared
        // to let the size check count this case alone.
        outcomes_->faults.clear();
        serve(c.answer);
        connection_->call("m", outcomes_->result(), outcomes_->fault());
        transport_->poll();
        ASSERT_EQ(outcomes_->faults.size(), 1u);
        EXPECT_EQ(outcomes_->faults[0]["code"].toString(), c.code);
        EXPECT_FALSE(outcomes_->faults[0]["description"].toString().empty());
    }
    EXPECT_TRUE(outcomes_->results.empty());
}

TEST_F(RemoteCallTest, AServerFaultReachesTheFaultHandlerAsSent) {
    serve([](const AmfMessage& call) {
        Value fault = Value::object();
        fault.set("faultCode", "Server.Error");
        // The last argument marks the answer as a fault, which changes its target from onResult to
        // onStatus. The body arrives as the server built it, with its own faultCode field, unlike
        // the code and description of faults raised on this side.
        return amf(AmfPacket::answer(call.response, fault, true));
    });
    connection_->connect("http://gateway");
    connection_->call("m", outcomes_->result(), outcomes_->fault());
    transport_->poll();
    ASSERT_EQ(outcomes_->faults.size(), 1u);
    EXPECT_EQ(outcomes_->faults[0]["faultCode"].toString(), "Server.Error");
}

TEST_F(RemoteCallTest, AnUnansweredCallTimesOutAsAFault) {
    transport_->setHandler([](const HttpRequest&) { return std::nullopt; });
    connection_->connect("http://gateway");
    connection_->setTimeoutMillis(500);
    connection_->call("m", outcomes_->result(), outcomes_->fault());
    // This poll hands the request to the handler, which leaves it held. With the clock starting at
    // 0 and a timeout of 500, nothing may happen at 499 and the fault must come at 500.
    transport_->poll();
    clock_ = 499;
    transport_->poll();
    EXPECT_TRUE(outcomes_->faults.empty());
    clock_ = 500;
    transport_->poll();
    ASSERT_EQ(outcomes_->faults.size(), 1u);
    EXPECT_EQ(outcomes_->faults[0]["code"].toString(), RemoteCall::faultTimedOut);
}

TEST_F(RemoteCallTest, ClosingDropsWaitingCallsUnanswered) {
    serve([](const AmfMessage& call) { return amf(AmfPacket::answer(call.response, 1)); });
    connection_->connect("http://gateway");
    connection_->call("m", outcomes_->result(), outcomes_->fault());
    // Closing also withdraws the request from the transport, which is why busy() is false before
    // any poll. Neither handler hears of it, so code that waits for an outcome gets none after
    // close().
    connection_->close();
    EXPECT_FALSE(transport_->busy());
    transport_->poll();
    EXPECT_TRUE(outcomes_->results.empty());
    EXPECT_TRUE(outcomes_->faults.empty());
    // A closed connection refuses a new call at once with an exception, not through the fault
    // handler.
    EXPECT_THROW(connection_->call("m", outcomes_->result(), outcomes_->fault()), std::logic_error);
}

TEST_F(RemoteCallTest, AWaitingCallKeepsItsConnectionAlive) {
    serve([](const AmfMessage& call) { return amf(AmfPacket::answer(call.response, "late")); });
    connection_->connect("http://gateway");
    connection_->call("m", outcomes_->result(), outcomes_->fault());
    // The fixture gives up its reference while the call is still waiting. The collection must not
    // take the connection, or the answer would have nobody to deliver it. TearDown's count then
    // shows that it is freed once the call is over.
    connection_ = nullptr;
    Object::collect();
    transport_->poll();
    ASSERT_EQ(outcomes_->results.size(), 1u);
    EXPECT_EQ(outcomes_->results[0].toString(), "late");
}

} // namespace
} // namespace rt
