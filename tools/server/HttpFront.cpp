/*
 * Carries HTTP posts on the gateway path to a PracticeServer by copying each request into the
 * runtime's own type and the answer back out. The constructor binds on the caller's thread, so a
 * failure throws there, and then starts the accept loop on a second thread that runs until stop().
 * The handler keeps a reference to the server, which must outlive this object.
 */
#include "tools/server/HttpFront.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <sys/socket.h>

#include <fmt/format.h>
#include <httplib.h>

#include "tools/server/PracticeServer.h"

namespace practice {
namespace {

constexpr time_t keepAliveSeconds = 1;

rt::HttpRequest toRequest(const httplib::Request& incoming) {
    rt::HttpRequest request;
    request.method = incoming.method;
    request.url = incoming.path;
    for (const auto& [name, value] : incoming.headers)
        request.headers.emplace_back(name, value);
    request.body.assign(incoming.body.begin(), incoming.body.end());
    return request;
}

void fillResponse(const rt::HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    std::string type = "application/octet-stream";
    for (const auto& [name, value] : answer.headers) {
        // The type is held back because set_content sets that header itself. The name is compared
        // with its exact spelling.
        if (name == "Content-Type")
            type = value;
        else
            response.set_header(name, value);
    }
    response.set_content(std::string(answer.body.begin(), answer.body.end()), type);
}

/// Reuses an address that a stopped server left waiting, but never shares a port with a running one.
void exclusiveAddress(int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

struct HttpFront::Impl {
    httplib::Server http;
    std::string host;
    int port = 0;
    std::thread thread;
    // Set by the serving thread when the accept loop returns, so that stop() does not wait for a
    // loop that has already ended.
    std::atomic<bool> finished = false;
};

HttpFront::HttpFront(PracticeServer& server, std::string host, int port) : impl_(std::make_unique<Impl>()) {
    impl_->host = std::move(host);
    impl_->http.set_payload_max_length(PracticeServer::maxBodyBytes);
    // Has to come before the bind, since the library applies the options while it creates the
    // socket.
    impl_->http.set_socket_options(exclusiveAddress);
    // A connection kept open waits this long before stop() can end it.
    impl_->http.set_keep_alive_timeout(keepAliveSeconds);
    impl_->http.Post(gatewayPath, [&server](const httplib::Request& request, httplib::Response& response) {
        fillResponse(server.answer(toRequest(request)), response);
    });
    // Both ways of binding report failure as a value that is not positive, so one check below
    // covers them.
    impl_->port = port == 0 ? impl_->http.bind_to_any_port(impl_->host)
                            : (impl_->http.bind_to_port(impl_->host, port) ? port : -1);
    if (impl_->port <= 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", impl_->host, port));
    // Started last, when the route and the port are in place. The thread uses this object, so
    // stop() must join it before the members go.
    impl_->thread = std::thread([this] {
        impl_->http.listen_after_bind();
        impl_->finished = true;
    });
}

HttpFront::~HttpFront() {
    stop();
}

int HttpFront::port() const {
    return impl_->port;
}

const std::string& HttpFront::host() const {
    return impl_->host;
}

std::string HttpFront::url() const {
    return fmt::format("http://{}:{}{}", impl_->host, impl_->port, gatewayPath);
}

void HttpFront::stop() {
    // After the first stop the thread is joined, so a second call, such as the destructor's, ends
    // here.
    if (!impl_->thread.joinable())
        return;
    // A stop that comes before the accept loop runs would leave the loop running for good.
    while (!impl_->http.is_running() && !impl_->finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl_->http.stop();
    impl_->thread.join();
}

} // namespace practice
