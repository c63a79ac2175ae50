/*
 * Checks which requests GatewayTransport redirects to its fixed gateway URL and which it passes on
 * untouched. It wraps a LocalTransport whose handler notes the URL that reaches it, so each check
 * compares the URL sent with the URL noted. Nothing arrives until poll(), which the wrapper hands
 * on to the inner transport.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/net/GatewayTransport.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/net/RemoteCall.h"

namespace rt {
namespace {

struct Answers : Object {
    int count = 0;
    void onDone(const HttpResponse&) { ++count; }
    Transport::OnDone done() { return Transport::OnDone::of(this, &Answers::onDone); }
};

constexpr const char* kGateway = "http://127.0.0.1:9000/gateway.aspx";
const std::pair<std::string, std::string> kRemoteCallType{"Content-Type",
                                                          std::string(RemoteCall::contentType)};

// Each test frees what it made, so that the next one starts from the same live count.
class GatewayTransportTest : public ::testing::Test {
protected:
    void TearDown() override {
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    std::size_t before_ = Object::liveCount();
};

TEST_F(GatewayTransportTest, SendsOnlyRemoteCallsToTheNamedGateway) {
    struct Case {
        HttpRequest request;
        std::string reaches;
    };
    // A request is redirected when it is a POST whose Content-Type is that of a remote call. Its
    // own path does not matter, nor does the header's position, and the gateway URL replaces the
    // whole address: "/gateway.aspx?v=1" loses its query. A GET with the right type, or a POST
    // with another type, keeps its URL even if the path looks like a gateway's.
    const std::vector<Case> cases = {
        {{.method = "POST", .url = "http://zone:80/gateway.aspx?v=1", .headers = {kRemoteCallType}},
         kGateway},
        {{.method = "POST", .url = "http://zone:80/other", .headers = {{"Accept", "*/*"}, kRemoteCallType}},
         kGateway},
        {{.method = "GET", .url = "http://zone:80/gateway.aspx", .headers = {kRemoteCallType}},
         "http://zone:80/gateway.aspx"},
        {{.method = "POST",
          .url = "http://zone:80/gateway.aspx",
          .headers = {{"Content-Type", "text/plain"}}},
         "http://zone:80/gateway.aspx"},
        {{.method = "GET", .url = "http://cdn/ui/hub.pkg"}, "http://cdn/ui/hub.pkg"},
    };
    for (const Case& c : cases) {
        // Declared ahead of the transport because the handler writes to it by reference and must
        // not outlive it.
        std::vector<std::string> reached;
        auto inner = std::make_unique<LocalTransport>([&](const HttpRequest& request) {
            reached.push_back(request.url);
            return std::optional<HttpResponse>(HttpResponse{.status = 200});
        });
        GatewayTransport transport(std::move(inner), kGateway);
        auto answers = make<Answers>();
        transport.send(c.request, answers->done());
        EXPECT_TRUE(transport.busy());
        transport.poll();
        EXPECT_FALSE(transport.busy());
        EXPECT_EQ(answers->count, 1) << c.request.url;
        ASSERT_EQ(reached.size(), 1u);
        EXPECT_EQ(reached[0], c.reaches) << c.request.method << " " << c.request.url;
    }
}

// The connection is given a different host and port from kGateway, yet the packet must arrive at
// kGateway. Both handlers are left empty and the status is 500, since just the address reached is
// of interest.
TEST_F(GatewayTransportTest, CarriesARemoteCallConnectionToTheGateway) {
    std::vector<std::string> reached;
    auto inner = std::make_unique<LocalTransport>([&](const HttpRequest& request) {
        reached.push_back(request.url);
        return std::optional<HttpResponse>(HttpResponse{.status = 500});
    });
    GatewayTransport transport(std::move(inner), kGateway);
    auto connection = make<RemoteCall>(transport);
    connection->connect("http://configured-zone:18591/gateway.aspx");
    connection->call("Login", {}, {});
    transport.poll();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], kGateway);
    // Disposed while the transport, a local of this test, still exists.
    connection->dispose();
}

} // namespace
} // namespace rt
