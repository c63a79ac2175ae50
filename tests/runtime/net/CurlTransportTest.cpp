/*
 * Runs CurlTransport, both directly and underneath RemoteCall, against a live HTTP server on the
 * loopback interface. A test registers its handlers on the server, sends requests that report to
 * the shared Seen object, then keeps polling the transport until the expected outcome has arrived
 * or a deadline passes. The server works on its own threads, while the transport is polled from
 * the test's thread. Teardown has a fixed order: the recorder and the transport go first, then the
 * live object count is compared with its starting value, and the server stops last.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "runtime/net/AmfPacket.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/RemoteCall.h"

namespace rt {
namespace {

using namespace std::chrono_literals;

/// An HTTP server on 127.0.0.1 in a thread of its own, for as long as the test runs.
class LoopbackServer {
public:
    // The port is bound here, before the thread starts, so url() has the real port number as soon
    // as the constructor returns, even if the accept loop is not yet running.
    LoopbackServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Held handlers are released first because stopping the server waits for its workers, and one
    // still inside holdForever would delay that until its own wait ran out. The join comes last,
    // since destroying a joinable std::thread ends the program.
    ~LoopbackServer() {
        release();
        // Stopping before the accept loop runs would leave it running for good.
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
        server_.stop();
        thread_.join();
    }

    httplib::Server& server() { return server_; }
    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    /// A handler that keeps its request unanswered until the test ends.
    void holdForever(const std::string& path) {
        server_.Post(path, [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // The wait ends at release() or after ten seconds, whichever is first. That cap is
            // longer than the five seconds pollUntil allows, so a test cannot see "late" while it
            // is still polling. The predicate also covers a release() that came before the wait
            // began.
            released_.wait_for(lock, 10s, [this] { return done_; });
            response.set_content("late", "text/plain");
        });
    }

private:
    void release() {
        std::lock_guard lock(mutex_);
        done_ = true;
        released_.notify_all();
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
};

// One recorder serves both layers: onDone and onProgress take what the transport reports, onResult
// and onFault what a RemoteCall reports. It keeps copies, so tests can inspect them after polling.
struct Seen : Object {
    std::vector<HttpResponse> answers;
    std::vector<HttpProgress> progress;
    std::vector<Value> results;
    std::vector<Value> faults;
    void onDone(const HttpResponse& r) { answers.push_back(r); }
    void onProgress(const HttpProgress& p) { progress.push_back(p); }
    void onResult(const Value& v) { results.push_back(v); }
    void onFault(const Value& v) { faults.push_back(v); }
};

class CurlTransportTest : public ::testing::Test {
protected:
    // The recorder's reference is dropped before collect(), otherwise it would still count as
    // live. A handler or connection that the transport failed to let go of shows up here as a
    // count above before_.
    void TearDown() override {
        seen_ = nullptr;
        transport_.reset(); // closes its connections before the server stops
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }

    /// Polls as a host would between frames, until the condition holds or five seconds pass.
    template <class F>
    bool pollUntil(F&& condition) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            transport_->poll();
            std::this_thread::sleep_for(1ms);
        }
        // The condition is asked once more, so an outcome that arrived during the last poll before
        // the deadline still counts.
        return condition();
    }

    Transport::OnDone done() { return Transport::OnDone::of(seen_.get(), &Seen::onDone); }

    // Members initialise in declaration order, so this count is taken before seen_ exists. Reverse
    // destruction also puts server_ after transport_, though TearDown has already reset the
    // latter.
    std::size_t before_ = Object::liveCount();
    LoopbackServer server_;
    std::unique_ptr<CurlTransport> transport_ = std::make_unique<CurlTransport>();
    Ref<Seen> seen_ = make<Seen>();
};

// The handler decodes the posted packet and sends back its target and the token from its first
// argument. Finding both at data[0] and data[1] shows that the request and the answer each
// survived encoding, HTTP and decoding.
TEST_F(CurlTransportTest, ARemoteCallCrossesARealSocket) {
    std::string contentType;
    server_.server().Post("/gateway.aspx", [&](const httplib::Request& request, httplib::Response& response) {
        contentType = request.get_header_value("Content-Type");
        AmfPacket call = AmfPacket::decode(Bytes(request.body.begin(), request.body.end()));
        const AmfMessage& message = call.messages.at(0);
        Value answer = Value::object("game.service.vo.HTTPResponseVO");
        answer.set("state", 0);
        answer.set("data", Value::array({message.target, message.body[0]["token"]}));
        Bytes bytes = AmfPacket::answer(message.response, answer).encode();
        response.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    });
    Ref<RemoteCall> connection = make<RemoteCall>(*transport_);
    connection->connect(server_.url("/gateway.aspx"));
    Value request = Value::object("game.service.vo.HTTPRequestVO");
    request.set("token", "abc,v1");
    connection->call("game.service.responders.HeartbeatResponder.request",
                     RemoteCall::OnResult::of(seen_.get(), &Seen::onResult),
                     RemoteCall::OnFault::of(seen_.get(), &Seen::onFault), request);
    EXPECT_TRUE(seen_->results.empty());

    // A fault ends the wait too, so a failed call is reported at once by the size check below
    // instead of after five seconds.
    ASSERT_TRUE(pollUntil([&] { return !seen_->results.empty() || !seen_->faults.empty(); }));
    ASSERT_EQ(seen_->results.size(), 1u);
    const Value& answer = seen_->results[0];
    EXPECT_EQ(answer.asObject()->className, "game.service.vo.HTTPResponseVO");
    EXPECT_EQ(answer["state"].toInt(), 0);
    EXPECT_EQ(answer["data"][0].toString(), "game.service.responders.HeartbeatResponder.request");
    EXPECT_EQ(answer["data"][1].toString(), "abc,v1");
    EXPECT_EQ(contentType, "application/x-amf");
}

TEST_F(CurlTransportTest, ACallToAServerThatNeverAnswersTimesOut) {
    server_.holdForever("/gateway.aspx");
    Ref<RemoteCall> connection = make<RemoteCall>(*transport_);
    connection->connect(server_.url("/gateway.aspx"));
    connection->setTimeoutMillis(200);
    // Taken before call(), so the measured time cannot come out shorter than the timeout itself.
    // The server holds its answer far longer than 200 ms, which leaves the call's own timeout as
    // the source of the fault.
    auto start = std::chrono::steady_clock::now();
    connection->call("m", RemoteCall::OnResult::of(seen_.get(), &Seen::onResult),
                     RemoteCall::OnFault::of(seen_.get(), &Seen::onFault));
    ASSERT_TRUE(pollUntil([&] { return !seen_->faults.empty(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_EQ(seen_->faults[0]["code"].toString(), RemoteCall::faultTimedOut);
    EXPECT_TRUE(seen_->results.empty());
}

TEST_F(CurlTransportTest, ReportsStatusHeadersBodyAndProgress) {
    server_.server().Get("/file", [](const httplib::Request&, httplib::Response& response) {
        // A status other than the usual 200 shows that the server's own code is passed on, and
        // that ok() accepts it.
        response.status = 203;
        response.set_header("X-Kind", "sample");
        response.set_content(std::string(100'000, 'z'), "application/octet-stream");
    });
    transport_->send({.url = server_.url("/file")}, done(),
                     Transport::OnProgress::of(seen_.get(), &Seen::onProgress));
    ASSERT_TRUE(pollUntil([&] { return !seen_->answers.empty(); }));
    const HttpResponse& answer = seen_->answers[0];
    EXPECT_TRUE(answer.ok()) << answer.error;
    EXPECT_EQ(answer.status, 203);
    EXPECT_EQ(answer.body.size(), 100'000u);
    EXPECT_NE(std::find(answer.headers.begin(), answer.headers.end(),
                        std::pair<std::string, std::string>{"X-Kind", "sample"}),
              answer.headers.end());
    ASSERT_FALSE(seen_->progress.empty());
    EXPECT_EQ(seen_->progress.back().total, 100'000u);
    EXPECT_FALSE(transport_->busy());
}

TEST_F(CurlTransportTest, FailsAnAnswerLargerThanItsLimitAndAnAddressWithoutAServer) {
    server_.server().Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(5000, 'z'), "text/plain");
    });
    server_.server().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        // No length announced ahead: the limit must hold as the bytes come.
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            // Five parts of 1000 bytes make 5000. The first four, 4000 in all, still fit the limit
            // of 4096, and the fifth crosses it.
            std::string part(1000, 'y');
            for (int i = 0; i < 5; ++i)
                sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    transport_->send({.url = server_.url("/big"), .maxBytes = 4096}, done());
    transport_->send({.url = server_.url("/chunked"), .maxBytes = 4096}, done());
    transport_->send({.url = "http://127.0.0.1:1/"}, done());
    // A URL of another scheme must end as a failed exchange with an error, not deliver the
    // contents of a local file.
    transport_->send({.url = "file:///etc/hostname"}, done());
    // The four exchanges may finish in any order, so the test waits for their number and then asks
    // the same of each.
    ASSERT_TRUE(pollUntil([&] { return seen_->answers.size() == 4; }));
    for (const HttpResponse& answer : seen_->answers) {
        EXPECT_FALSE(answer.ok());
        EXPECT_FALSE(answer.error.empty());
        EXPECT_TRUE(answer.body.empty());
    }
}

TEST_F(CurlTransportTest, ACancelledExchangeNeverCallsBack) {
    server_.holdForever("/slow");
    server_.server().Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    Transport::Id slow = transport_->send({.method = "POST", .url = server_.url("/slow")}, done());
    Transport::Id quick = transport_->send({.url = server_.url("/quick")}, done());
    // One poll before the cancel gives the slow exchange a chance to get under way, so the cancel
    // is not limited to a request still waiting to start.
    transport_->poll();
    transport_->cancel(slow);
    // Waiting for busy() to turn false, not for an answer, also proves that the cancelled exchange
    // no longer counts as open.
    ASSERT_TRUE(pollUntil([&] { return !transport_->busy(); }));
    ASSERT_EQ(seen_->answers.size(), 1u);
    EXPECT_EQ(std::string(seen_->answers[0].body.begin(), seen_->answers[0].body.end()), "ok");
    transport_->cancel(quick); // over already: ignored
}

} // namespace
} // namespace rt
