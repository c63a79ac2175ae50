/*
 * Answers requests inside the process through a handler instead of a network. send() only stores
 * the exchange; poll() asks the handler about each new one, times out those held too long and then
 * delivers the answers that are ready. A handler may leave an exchange without an answer, which
 * held() then lists until respond() supplies one or its time runs out.
 */
#include "runtime/net/LocalTransport.h"

#include <fmt/format.h>

#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace rt {

LocalTransport::LocalTransport(Handler handler, Clock clock)
    : handler_(std::move(handler)), clock_(std::move(clock)) {}

Transport::Id LocalTransport::send(HttpRequest request, OnDone done, OnProgress progress) {
    Id id = nextId_++;
    exchanges_.emplace(id, Exchange{std::move(request), std::move(done), std::move(progress)});
    return id;
}

void LocalTransport::cancel(Id id) {
    exchanges_.erase(id);
}

// With neither a clock nor a current host the time stays 0, so nothing ever times out.
double LocalTransport::now() const {
    if (clock_)
        return clock_();
    return Host::hasCurrent() ? Host::current().millis() : 0;
}

std::vector<Transport::Id> LocalTransport::held() const {
    std::vector<Id> ids;
    for (const auto& [id, exchange] : exchanges_)
        if (exchange.asked && !exchange.answer)
            ids.push_back(id);
    return ids;
}

// Ids that are unknown or not yet asked are ignored. The answer is only stored here; poll()
// delivers it.
void LocalTransport::respond(Id id, HttpResponse response) {
    auto found = exchanges_.find(id);
    if (found != exchanges_.end() && found->second.asked)
        found->second.answer = std::move(response);
}

void LocalTransport::ask(Exchange& exchange) {
    exchange.asked = true;
    // The time-out counts from the asking, not from send().
    exchange.heldSince = now();
    if (!handler_) {
        exchange.answer = HttpResponse{.error = "nobody answers " + exchange.request.url};
        return;
    }
    try {
        exchange.answer = handler_(exchange.request);
    } catch (const std::exception& e) {
        exchange.answer = HttpResponse{
            .error = fmt::format("the handler of {} failed: {}", exchange.request.url, e.what())};
    }
}

// With a limit of 5000 and held since 1000, it fails from 6000 on. An answer already there wins
// over the time-out, and a limit of 0 or less means none.
void LocalTransport::checkTimeOut(Exchange& exchange) const {
    double limit = exchange.request.timeoutMillis;
    if (exchange.answer || limit <= 0 || now() - exchange.heldSince < limit)
        return;
    exchange.answer =
        HttpResponse{.error = fmt::format("no answer from {} within {} ms", exchange.request.url, limit),
                     .timedOut = true};
}

// An earlier callback in the same poll may have cancelled this id, hence the lookup.
void LocalTransport::deliver(Id id) {
    auto found = exchanges_.find(id);
    if (found == exchanges_.end())
        return;
    // Taken out of the map before any callback runs, so a callback that sends or cancels cannot
    // disturb the exchange in use.
    Exchange exchange = std::move(found->second);
    exchanges_.erase(found);
    HttpResponse& answer = *exchange.answer;
    // Keeps the status but drops the body, and the error then suppresses the progress report.
    if (answer.body.size() > exchange.request.maxBytes)
        answer = HttpResponse{.status = answer.status,
                              .error = fmt::format("the answer of {} bytes passes the limit of {}",
                                                   answer.body.size(), exchange.request.maxBytes)};
    if (answer.error.empty())
        guarded("a network progress", [&] {
            exchange.progress(HttpProgress{answer.body.size(), answer.body.size()});
        });
    guarded("a network answer", [&] { exchange.done(answer); });
}

void LocalTransport::poll() {
    // Only what was sent before this poll moves on; what a callback sends waits for the next.
    std::vector<Id> ids;
    for (const auto& entry : exchanges_)
        ids.push_back(entry.first);
    // Delivery waits until every exchange has been looked at, so no answer callback runs in the
    // middle of the asking.
    std::vector<Id> ready;
    for (Id id : ids) {
        // Looked up each time: a handler may send or cancel.
        if (auto found = exchanges_.find(id); found != exchanges_.end() && !found->second.asked)
            ask(found->second);
        if (auto found = exchanges_.find(id); found != exchanges_.end()) {
            checkTimeOut(found->second);
            if (found->second.answer)
                ready.push_back(id);
        }
    }
    for (Id id : ready)
        deliver(id);
}

} // namespace rt
