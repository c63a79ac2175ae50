/*
 * Sends remote calls as AMF packets over HTTP and matches each answer to its waiting call.
 * callWith() gives the call a response id, files its handlers in waiting_ under that id and hands
 * the request to a transport. When the transport finishes, onAnswer() takes the entry out, lets
 * readAnswer() turn the response into a result or a fault, and runs one of the two handlers.
 * close() empties the same map, so an answer with no entry left is dropped.
 */
#include "runtime/net/RemoteCall.h"

#include <stdexcept>

#include <fmt/format.h>

#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/net/AmfPacket.h"

namespace rt {

Value RemoteCall::makeFault(std::string_view code, std::string description, int status) {
    Value fault = Value::object();
    fault.set("code", std::string(code));
    fault.set("description", std::move(description));
    fault.set("status", status);
    return fault;
}

void RemoteCall::connect(std::string gatewayUrl) {
    // close() clears gatewayUrl_, so the new address can only be stored after it.
    close();
    gatewayUrl_ = std::move(gatewayUrl);
}

void RemoteCall::close() {
    gatewayUrl_.clear();
    // The loop runs over a local map, so waiting_ is already empty when the transport gets its
    // first cancel().
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [id, call] : waiting)
        call.transport->cancel(call.exchange);
}

void RemoteCall::dispose() {
    close();
    Object::dispose();
}

Transport& RemoteCall::transport() {
    return transport_ ? *transport_ : Host::current().transport();
}

void RemoteCall::callWith(std::string method, OnResult onResult, OnFault onFault,
                          std::vector<Value> arguments) {
    if (!connected())
        throw std::logic_error(fmt::format("calling {} on a connection that is not connected", method));
    // The counter is not reset by close(), so calls get "/1", "/2" and so on across reconnects.
    std::string responseId = fmt::format("/{}", nextResponse_++);
    HttpRequest request{.method = "POST",
                        .url = gatewayUrl_,
                        .headers = {{"Content-Type", std::string(contentType)}},
                        .body = AmfPacket::call(method, responseId, std::move(arguments)).encode(),
                        .timeoutMillis = timeoutMillis_};
    // Held strongly by the transport while it waits, so that the answer finds the connection.
    auto done = Transport::OnDone::fn(this, [this, responseId](const HttpResponse& response) {
                    onAnswer(responseId, response);
                }).strong();
    // The entry keeps this pointer, because close() must cancel on the transport that took the
    // call, even if the host's transport is another one by then.
    Transport& via = transport();
    Waiting& call = waiting_[responseId];
    call = Waiting{std::move(method), std::move(onResult), std::move(onFault), &via};
    // The id is known only after send() returns. Filling it in here works because no answer
    // arrives inside send() and map references survive later inserts.
    call.exchange = via.send(std::move(request), done);
}

void RemoteCall::onAnswer(const std::string& responseId, const HttpResponse& response) {
    auto found = waiting_.find(responseId);
    if (found == waiting_.end())
        return;
    // The entry leaves the map before a handler runs, so a handler may start new calls or close
    // the connection without disturbing this one.
    Waiting call = std::move(found->second);
    waiting_.erase(found);
    Outcome outcome = readAnswer(responseId, response);
    if (!outcome.succeeded) {
        const Value& description = outcome.value["description"];
        log("remote call", call.method,
            "failed:", description.isString() ? description.toString() : outcome.value.describe());
    }
    (outcome.succeeded ? call.onResult : call.onFault)(outcome.value);
}

RemoteCall::Outcome RemoteCall::readAnswer(const std::string& responseId, const HttpResponse& response) {
    // Tested before ok(), which is also false for transport errors: a time-out would otherwise be
    // reported as an HTTP status fault.
    if (!response.error.empty())
        return {false,
                makeFault(response.timedOut ? faultTimedOut : faultFailed, response.error, response.status)};
    if (!response.ok())
        return {false,
                makeFault(faultHttpStatus, fmt::format("the gateway answered with HTTP {}", response.status),
                          response.status)};
    AmfPacket packet;
    try {
        packet = AmfPacket::decode(response.body);
    } catch (const std::exception& e) {
        return {false, makeFault(faultBadAnswer, fmt::format("the answer does not decode: {}", e.what()),
                                 response.status)};
    }
    // For the id "/3" only "/3" plus one of the two suffixes matches; messages for other targets
    // are passed over.
    const std::string result = responseId + std::string(AmfPacket::resultSuffix);
    const std::string status = responseId + std::string(AmfPacket::statusSuffix);
    for (AmfMessage& message : packet.messages) {
        if (message.target == result)
            return {true, std::move(message.body)};
        if (message.target == status)
            return {false, std::move(message.body)};
    }
    return {false, makeFault(faultBadAnswer, fmt::format("the answer holds nothing for {}", responseId),
                             response.status)};
}

} // namespace rt
