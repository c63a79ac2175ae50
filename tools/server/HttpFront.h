#pragma once
// Serves a practice server over real HTTP: POST /gateway.aspx on a thread of its own, from the
// moment it is built until stop(). Listens on the loopback interface unless given another host.

#include <memory>
#include <string>

namespace practice {

class PracticeServer;

class HttpFront {
public:
    static constexpr const char* gatewayPath = "/gateway.aspx";
    static constexpr const char* loopback = "127.0.0.1";

    /// Binds and starts serving; port 0 asks for a free port. Throws std::runtime_error when the
    /// address cannot be bound.
    HttpFront(PracticeServer& server, std::string host = loopback, int port = 0);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    /// The port that it listens on.
    int port() const;
    const std::string& host() const;
    /// "http://HOST:PORT/gateway.aspx".
    std::string url() const;
    /// Stops serving and waits for the thread; safe to call twice.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace practice
