/*
 * Queues each request as an exchange and moves it along only when poll() runs. A poll asks the
 * server or applies an armed fault, then checks the time limit, and hands finished answers to
 * their callbacks in a second pass. An exchange leaves the map when it is delivered or cancelled,
 * so until then the flags it carries decide what the next poll does with it. Faults are looked up
 * when a request is first polled, not when it is sent, so arming or healing between the two still
 * affects it.
 */
#include "tests/journeys/support/FaultyNetwork.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/net/AmfPacket.h"
#include "tools/server/Wire.h"

namespace journeys {
namespace {

/// A value of another type than the one given, so that a reader of the record meets the wrong kind.
rt::Value ofAnotherType(const rt::Value& value) {
    // A string becomes 7, a number, boolean or nothing becomes "rubbish", and whatever remains,
    // such as an object, becomes -1.
    if (value.isString())
        return rt::Value(7);
    if (value.isNumber() || value.isNothing() || value.type() == rt::Value::Type::Bool)
        return rt::Value("rubbish");
    return rt::Value(-1);
}

} // namespace

FaultyNetwork::FaultyNetwork(Server server, std::uint64_t seed) : server_(std::move(server)), random_(seed) {}

std::string_view FaultyNetwork::describe(Fault fault) {
    switch (fault) {
    case Fault::refusal: return "refusal";
    case Fault::gatewayFault: return "gatewayFault";
    case Fault::noConnection: return "noConnection";
    case Fault::timeOut: return "timeOut";
    case Fault::lateAnswer: return "lateAnswer";
    case Fault::randomBytes: return "randomBytes";
    case Fault::truncatedPacket: return "truncatedPacket";
    case Fault::wrongTypes: return "wrongTypes";
    case Fault::missingMembers: return "missingMembers";
    }
    return "?";
}

void FaultyNetwork::arm(std::string command, Fault fault, Reach reach) {
    // One fault is kept per command: arming it again replaces the earlier one, and two calls with
    // Reach::next still spoil a single request.
    armed_[std::move(command)] = Armed{fault, reach};
}

void FaultyNetwork::heal() {
    armed_.clear();
}

void FaultyNetwork::releaseLateAnswers() {
    for (auto& [id, exchange] : exchanges_)
        exchange.held = false;
}

std::size_t FaultyNetwork::lateAnswersHeld() const {
    std::size_t held = 0;
    for (const auto& [id, exchange] : exchanges_)
        held += exchange.held ? 1 : 0;
    return held;
}

std::size_t FaultyNetwork::answersOf(const std::string& command) const {
    auto found = cleanAnswers_.find(command);
    return found == cleanAnswers_.end() ? 0 : found->second;
}

double FaultyNetwork::now() {
    return rt::Host::hasCurrent() ? rt::Host::current().millis() : 0;
}

std::string FaultyNetwork::commandOf(const rt::HttpRequest& request) {
    if (request.method != "POST" || request.body.empty())
        return {};
    try {
        rt::AmfPacket packet = rt::AmfPacket::decode(request.body);
        if (packet.messages.empty())
            return {};
        return practice::Wire::commandOf(packet.messages.front().target).value_or(std::string());
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<FaultyNetwork::Fault> FaultyNetwork::faultFor(const std::string& command) {
    auto found = armed_.find(command);
    if (found == armed_.end())
        return std::nullopt;
    // Copied before the erase, which would leave the iterator dangling.
    Fault fault = found->second.fault;
    if (found->second.reach == Reach::next)
        armed_.erase(found);
    ++faultsMet_;
    return fault;
}

FaultyNetwork::Id FaultyNetwork::send(rt::HttpRequest request, OnDone done, OnProgress) {
    Id id = nextId_++;
    exchanges_.emplace(
        id, Exchange{std::move(request), std::move(done), false, now(), std::nullopt, false, false, false});
    return id;
}

void FaultyNetwork::cancel(Id id) {
    exchanges_.erase(id);
}

void FaultyNetwork::ask(Exchange& exchange) {
    // Set whatever the outcome, so that a request left without an answer is not put to the server
    // again at later polls.
    exchange.asked = true;
    if (std::optional<Fault> fault = faultFor(commandOf(exchange.request)))
        answerWith(exchange, *fault);
    else {
        exchange.answer = server_(exchange.request);
        exchange.clean = true;
    }
}

void FaultyNetwork::answerWith(Exchange& exchange, Fault fault) {
    switch (fault) {
    case Fault::refusal: exchange.answer = refusal(exchange.request, false); return;
    case Fault::gatewayFault: exchange.answer = refusal(exchange.request, true); return;
    case Fault::noConnection:
        exchange.answer =
            rt::HttpResponse{.error = fmt::format("could not connect to {}", exchange.request.url)};
        return;
    // The answer stays empty and checkTimeOut fills it in later. A request with no positive time
    // limit therefore waits until it is cancelled.
    case Fault::timeOut: return;
    case Fault::lateAnswer:
        exchange.answer = server_(exchange.request);
        // This mark outlasts the release: it exempts the exchange from the time-out and lets
        // deliver count it, while held alone blocks delivery.
        exchange.late = true;
        exchange.held = true;
        return;
    case Fault::randomBytes:
    case Fault::truncatedPacket:
    case Fault::wrongTypes:
    case Fault::missingMembers: exchange.answer = rubbish(server_(exchange.request), fault); return;
    }
}

rt::HttpResponse FaultyNetwork::refusal(const rt::HttpRequest& request, bool asGatewayFault) const {
    // The answer must carry the response id of the call it belongs to. front() needs a message in
    // the packet, which commandOf has already found for any command it could name.
    const std::string responseId = rt::AmfPacket::decode(request.body).messages.front().response;
    rt::Value body;
    if (asGatewayFault) {
        body = rt::Value::object();
        body.set("faultCode", "Server.Processing");
        body.set("faultString", "the gateway is out of order");
    } else {
        body = practice::Wire::response(practice::Reply::refused(REFUSAL_STATE));
    }
    return rt::HttpResponse{
        .status = 200,
        .headers = {{"Content-Type", "application/x-amf"}},
        .body = rt::AmfPacket::answer(responseId, std::move(body), asGatewayFault).encode(),
    };
}

rt::HttpResponse FaultyNetwork::rubbish(const rt::HttpResponse& real, Fault fault) {
    rt::HttpResponse answer = real;
    if (fault == Fault::randomBytes) {
        answer.body.resize(RANDOM_BYTES);
        // The generator is seeded in the constructor, so the same seed and the same order of
        // faults give the same bytes.
        for (std::uint8_t& byte : answer.body)
            byte = static_cast<std::uint8_t>(random_());
        return answer;
    }
    if (fault == Fault::truncatedPacket) {
        answer.body.resize(answer.body.size() / 2);
        return answer;
    }
    rt::AmfPacket packet = rt::AmfPacket::decode(real.body);
    rt::Value& envelope = packet.messages.front().body;
    // Points into the packet, so the changes below are made in place and go out with
    // packet.encode(). It is null when the answer has no data object.
    rt::ValueObject* data = envelope.isObject() ? envelope["data"].asObject() : nullptr;
    if (fault == Fault::wrongTypes) {
        if (data)
            for (auto& [name, value] : data->members)
                value = ofAnotherType(value);
        else if (envelope.isObject())
            envelope.set("state", "rubbish"); // an answer without a record: its state is what is read
    } else if (rt::ValueObject* whole = envelope.asObject()) {
        std::erase_if(whole->members, [](const auto& member) { return member.first == "state"; });
        // The sealed count must not exceed the members left: with three members, all sealed,
        // removing the state leaves two and the count drops from 3 to 2.
        whole->sealedCount = std::min(whole->sealedCount, whole->members.size());
    }
    answer.body = packet.encode();
    return answer;
}

void FaultyNetwork::checkTimeOut(Exchange& exchange) const {
    const double limit = exchange.request.timeoutMillis;
    // With a limit of 5000 ms and a request sent at 1000, nothing happens at 5999 and the time-out
    // answer is made at 6000. An answer that is already there wins, since ask runs first in the
    // same poll.
    if (exchange.late || exchange.answer || limit <= 0 || now() - exchange.sentAt < limit)
        return;
    exchange.answer =
        rt::HttpResponse{.error = fmt::format("no answer from {} within {} ms", exchange.request.url, limit),
                         .timedOut = true};
}

void FaultyNetwork::deliver(Id id) {
    auto found = exchanges_.find(id);
    // The handler of an answer delivered earlier in the same poll may have cancelled this one; it
    // is then neither counted nor called.
    if (found == exchanges_.end())
        return;
    // Taken out of the map before its handler runs, so the handler can send or cancel freely and
    // busy() no longer counts this exchange.
    Exchange exchange = std::move(found->second);
    exchanges_.erase(found);
    if (exchange.late)
        ++lateDelivered_;
    // Only answers passed on by ask without a fault are clean, so a late answer is not counted
    // here even though its content is the server's own.
    if (exchange.clean)
        ++cleanAnswers_[commandOf(exchange.request)];
    rt::guarded("a network answer", [&] { exchange.done(*exchange.answer); });
}

void FaultyNetwork::poll() {
    // Only what was sent before this poll moves on; what an answer's handler sends waits.
    std::vector<Id> ids;
    // The map is ordered by id and ids only grow, so requests are asked, and ready answers
    // delivered, in the order they were sent.
    for (const auto& entry : exchanges_)
        ids.push_back(entry.first);
    std::vector<Id> ready;
    for (Id id : ids) {
        auto found = exchanges_.find(id);
        if (found == exchanges_.end())
            continue;
        Exchange& exchange = found->second;
        if (!exchange.asked)
            ask(exchange);
        checkTimeOut(exchange);
        if (exchange.answer && !exchange.held)
            ready.push_back(id);
    }
    for (Id id : ready)
        deliver(id);
}

} // namespace journeys
