/*
 * Exercises LocalTransport, which answers requests from a handler function instead of a network.
 * send() only queues; poll() asks the handler, which may answer, throw, or return nullopt to leave
 * the request held. A held request then ends by respond(), cancel() or its timeout, measured on a
 * clock the test can set by hand.
 */
#include <gtest/gtest.h>

#include "runtime/net/LocalTransport.h"

namespace rt {
namespace {

struct LocalSeen : Object {
    std::vector<HttpResponse> answers;
    std::vector<HttpProgress> progress;
    void onDone(const HttpResponse& r) { answers.push_back(r); }
    void onProgress(const HttpProgress& p) { progress.push_back(p); }
    Transport::OnDone done() { return Transport::OnDone::of(this, &LocalSeen::onDone); }
    Transport::OnProgress progressed() { return Transport::OnProgress::of(this, &LocalSeen::onProgress); }
};

// Each test builds its own transport as a local, so it is gone before TearDown counts the live
// objects. The clock stands at 0 until a test moves it.
class LocalTransportTest : public ::testing::Test {
protected:
    void TearDown() override {
        seen_ = nullptr;
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    std::size_t before_ = Object::liveCount();
    double clock_ = 0;
    Ref<LocalSeen> seen_ = make<LocalSeen>();
};

TEST_F(LocalTransportTest, AnswersAtTheNextPollNeverInsideSend) {
    int asked = 0;
    LocalTransport transport([&](const HttpRequest& request) -> std::optional<HttpResponse> {
        ++asked;
        return HttpResponse{.status = 200, .body = request.body};
    });
    transport.send({.url = "x", .body = {1, 2, 3}}, seen_->done(), seen_->progressed());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(transport.busy());
    transport.poll();
    ASSERT_EQ(seen_->answers.size(), 1u);
    EXPECT_EQ(seen_->answers[0].body, (Bytes{1, 2, 3}));
    ASSERT_EQ(seen_->progress.size(), 1u);
    EXPECT_EQ(seen_->progress[0].loaded, 3u);
    EXPECT_FALSE(transport.busy());
}

TEST_F(LocalTransportTest, HeldRequestsWaitForAnAnswerACancelOrTheirTimeOut) {
    LocalTransport transport([](const HttpRequest&) { return std::nullopt; }, [this] { return clock_; });
    Transport::Id answered = transport.send({.url = "a"}, seen_->done());
    Transport::Id cancelled = transport.send({.url = "b"}, seen_->done());
    transport.send({.url = "c", .timeoutMillis = 100}, seen_->done());
    transport.poll();
    // Returning nullopt is no failure: all three requests stay open, and no time has passed yet
    // for "c".
    EXPECT_EQ(transport.held().size(), 3u);
    transport.respond(answered, HttpResponse{.status = 204});
    transport.cancel(cancelled);
    // Exactly the timeout of "c", which was sent at 0, so reaching the limit is enough. Of the
    // three requests two report back: "a" with 204 and "c" as timed out, while the cancelled "b"
    // stays silent.
    clock_ = 100;
    transport.poll();
    ASSERT_EQ(seen_->answers.size(), 2u);
    EXPECT_EQ(seen_->answers[0].status, 204);
    EXPECT_TRUE(seen_->answers[1].timedOut);
    EXPECT_FALSE(transport.busy());
}

// Both requests go through the same poll, so the exception from the first must not keep the second
// from being handled. The second answer has 10 bytes against a limit of 9, and its body is
// dropped, not cut to fit.
TEST_F(LocalTransportTest, TurnsAFailingHandlerOrAnOversizedAnswerIntoAnError) {
    LocalTransport transport([](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url == "throws")
            throw std::runtime_error("boom");
        return HttpResponse{.status = 200, .body = Bytes(10)};
    });
    transport.send({.url = "throws"}, seen_->done());
    transport.send({.url = "big", .maxBytes = 9}, seen_->done());
    transport.poll();
    ASSERT_EQ(seen_->answers.size(), 2u);
    EXPECT_NE(seen_->answers[0].error.find("boom"), std::string::npos);
    EXPECT_FALSE(seen_->answers[1].error.empty());
    EXPECT_TRUE(seen_->answers[1].body.empty());
}

} // namespace
} // namespace rt
