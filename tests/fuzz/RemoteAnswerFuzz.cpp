// Feeds a remote call's answer anything at all: whatever the gateway sends, the call ends in its
// result or its fault handler, exactly once.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "runtime/net/LocalTransport.h"
#include "runtime/net/RemoteCall.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::LocalTransport transport(
        [data, size](const rt::HttpRequest&) {
            rt::HttpResponse response;
            response.status = 200;
            response.body.assign(data, data + size);
            return std::optional<rt::HttpResponse>(response);
        },
        [] { return 0.0; });
    int ended = 0;
    {
        auto call = rt::make<rt::RemoteCall>(transport);
        call->connect("http://gateway.test/gateway.aspx");
        call->call("role.RoleService.getRoleInfo",
                   rt::RemoteCall::OnResult::fn([&](const rt::Value&) { ++ended; }),
                   rt::RemoteCall::OnFault::fn([&](const rt::Value&) { ++ended; }), 1.0);
        transport.poll();
        call->dispose();
    }
    if (ended != 1)
        std::abort();
    return 0;
}
