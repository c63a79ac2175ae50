/*
 * Runs the server behind a real HTTP listener on the loopback address and calls it with the
 * runtime's own client. Calls are asynchronous: a test sends one, then polls the transport until
 * the callbacks have stored a result, a fault or a raw response in a shared recorder. The cases
 * cover a full sign-in, the HTTP statuses for bad requests, stopping and reopening on the same
 * port, and a port already taken. Teardown has to release the client before the front.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/core/Object.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/RemoteCall.h"
#include "tests/tools/server/ServerFixture.h"
#include "tools/server/HttpFront.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

// Collects what the callbacks deliver: results and faults come from remote calls, answers from
// requests sent straight through the transport.
struct Seen : rt::Object {
    std::vector<rt::Value> results;
    std::vector<rt::Value> faults;
    std::vector<rt::HttpResponse> answers;
    void onResult(const rt::Value& v) { results.push_back(v); }
    void onFault(const rt::Value& v) { faults.push_back(v); }
    void onDone(const rt::HttpResponse& r) { answers.push_back(r); }
};

class HttpFrontTest : public ServerFixture {
protected:
    void TearDown() override {
        // The connection was built on *transport_, so it is let go before the transport is
        // destroyed.
        seen_ = nullptr;
        connection_ = nullptr;
        // The client's connections close first, so that the front need not wait for them.
        transport_.reset();
        front_.reset();
        rt::Object::collect();
    }

    template <class F>
    bool pollUntil(F&& condition) {
        // The deadline makes a lost answer fail the test after ten seconds instead of hanging it.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            transport_->poll();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so an answer that came with the very last poll still counts.
        return condition();
    }

    void callOverHttp(const std::string& url, std::string_view command, rt::Value data) {
        connection_->connect(url);
        connection_->call(Wire::methodOf(command), rt::RemoteCall::OnResult::of(seen_.get(), &Seen::onResult),
                          rt::RemoteCall::OnFault::of(seen_.get(), &Seen::onFault),
                          envelope(std::move(data)));
    }

    std::unique_ptr<HttpFront> front_ = std::make_unique<HttpFront>(server_);
    std::unique_ptr<rt::CurlTransport> transport_ = std::make_unique<rt::CurlTransport>();
    rt::Ref<Seen> seen_ = rt::make<Seen>();
    // Built from *transport_, so it must stay declared after it; members are initialised in the
    // order of declaration.
    rt::Ref<rt::RemoteCall> connection_ = rt::make<rt::RemoteCall>(*transport_);
};

TEST_F(HttpFrontTest, ASignInCrossesRealHttp) {
    EXPECT_GT(front_->port(), 0);
    EXPECT_EQ(front_->url(), "http://127.0.0.1:" + std::to_string(front_->port()) + "/gateway.aspx");
    callOverHttp(front_->url(), "UserLogin", regUser("mira", "s3cret"));
    // Waits for a fault as well, so a failed call ends the wait at once and its text can be shown
    // below.
    ASSERT_TRUE(pollUntil([&] { return !seen_->results.empty() || !seen_->faults.empty(); }));
    ASSERT_EQ(seen_->results.size(), 1u) << seen_->faults[0].describe();
    const rt::Value& answer = seen_->results[0];
    EXPECT_EQ(answer.asObject()->className, "game.service.vo.HTTPResponseVO");
    EXPECT_EQ(answer["state"].toInt(), ServerState::success);
    EXPECT_EQ(answer["data"]["userVO"]["userName"].toString(), "mira");
    // The sign-in over HTTP has bound the session token in the same store that the test holds.
    EXPECT_TRUE(server_.store().accountOfSession(token));
}

TEST_F(HttpFrontTest, RubbishOverHttpGets400AndOtherPathsAreNotServed) {
    rt::HttpRequest rubbish = post({'n', 'o', 'p', 'e'});
    rubbish.url = front_->url();
    // A well-formed call, so only its path can be the reason for the refusal.
    rt::HttpRequest elsewhere = post(callBytes("UserLogin", envelope(regUser("mira", "pw"))));
    elsewhere.url = "http://127.0.0.1:" + std::to_string(front_->port()) + "/other.aspx";
    transport_->send(rubbish, rt::Transport::OnDone::of(seen_.get(), &Seen::onDone));
    transport_->send(elsewhere, rt::Transport::OnDone::of(seen_.get(), &Seen::onDone));
    ASSERT_TRUE(pollUntil([&] { return seen_->answers.size() == 2; }));
    std::vector<int> statuses{seen_->answers[0].status, seen_->answers[1].status};
    // The two requests may finish in either order, so the statuses are sorted before they are
    // compared.
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<int>{400, 404}));
}

TEST_F(HttpFrontTest, AfterStopACallFailsAndANewFrontOnThePortAnswersIt) {
    // Port and address are noted before the stop, because the second front must open on the same
    // ones.
    int port = front_->port();
    std::string url = front_->url();
    front_->stop();
    // A second stop must do no harm.
    front_->stop();
    callOverHttp(url, "UserLogin", regUser("mira", "s3cret"));
    ASSERT_TRUE(pollUntil([&] { return !seen_->faults.empty(); }));
    EXPECT_TRUE(seen_->results.empty());

    // The new front is constructed before the assignment destroys the old one, so this works only
    // if stop() has already given up the port.
    front_ = std::make_unique<HttpFront>(server_, HttpFront::loopback, port);
    callOverHttp(url, "UserLogin", regUser("mira", "s3cret"));
    ASSERT_TRUE(pollUntil([&] { return !seen_->results.empty(); }));
    EXPECT_EQ(seen_->results[0]["state"].toInt(), ServerState::success);
}

TEST_F(HttpFrontTest, APortInUseIsRefused) {
    // front_ still listens on this port, so the constructor of a second front must throw.
    EXPECT_THROW(HttpFront(server_, HttpFront::loopback, front_->port()), std::runtime_error);
}

} // namespace
} // namespace practice
