// Feeds the practice server anything at all as the body of a POST to its gateway: the packet
// reader, the token check, the dispatch and each command's reading of its arguments, with the
// veteran signed in on the token that the corpus's requests carry. The server answers rubbish
// with a refusal or HTTP 400; an answer of HTTP 500 means a command failed inside, and is a find.
// The store lives in memory and is made anew now and then, so that what one input changed (a
// deleted role, say) does not shut the next ones out for long.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "runtime/core/Log.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ServerSession.h"

namespace {

constexpr int INPUTS_PER_STORE = 256;

std::unique_ptr<fuzz::ServerSession> session;
int inputs = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    if (!session || ++inputs % INPUTS_PER_STORE == 0) {
        rt::setLogSink([](std::string_view) {});
        session = std::make_unique<fuzz::ServerSession>(TQ_BUILT_CONTENT);
        session->enterAsVeteran();
    }
    std::string failure;
    rt::LogSink quiet = rt::setLogSink([&](std::string_view line) { failure = line; });
    rt::HttpResponse response = session->post(rt::Bytes(data, data + size));
    rt::setLogSink(std::move(quiet));
    if (response.status == 500) {
        std::fprintf(stderr, "the practice server failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
