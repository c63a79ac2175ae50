#pragma once
// A transport that answers in-process, for tests and for a server that runs inside the program.
// A handler answers each request at the first poll() after it was sent, never inside send(). A
// handler may also hold a request without an answer: it then waits for respond(), cancel() or its
// time-out, measured on the given clock.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "runtime/net/Transport.h"

namespace rt {

class LocalTransport : public Transport {
public:
    /// The answer to a request, or nothing to hold it open.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest& request)>;
    /// Milliseconds; held requests time out on it. Without one, the running host's clock.
    using Clock = std::function<double()>;

    explicit LocalTransport(Handler handler = {}, Clock clock = {});

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    Id send(HttpRequest request, OnDone done, OnProgress progress = {}) override;
    void cancel(Id id) override;
    void poll() override;
    bool busy() const override { return !exchanges_.empty(); }

    /// The exchanges that the handler held, in the order they were sent.
    std::vector<Id> held() const;
    /// Answers a held exchange; the answer arrives at the next poll().
    void respond(Id id, HttpResponse response);

private:
    struct Exchange {
        HttpRequest request;
        OnDone done;
        OnProgress progress;
        bool asked = false;
        double heldSince = 0;
        std::optional<HttpResponse> answer;
    };

    double now() const;
    void ask(Exchange& exchange);
    void checkTimeOut(Exchange& exchange) const;
    void deliver(Id id);

    Handler handler_;
    Clock clock_;
    Id nextId_ = 1;
    std::map<Id, Exchange> exchanges_;
};

} // namespace rt
