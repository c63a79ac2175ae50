/*
 * Rewrites the address of remote calls to the gateway and hands each exchange to the inner
 * transport, whose ids are returned as they are, so cancel() needs no translation.
 */
#include "runtime/net/GatewayTransport.h"

#include <algorithm>

#include "runtime/net/RemoteCall.h"

namespace rt {

GatewayTransport::GatewayTransport(std::unique_ptr<Transport> inner, std::string gatewayUrl)
    : inner_(std::move(inner)), gatewayUrl_(std::move(gatewayUrl)) {}

bool GatewayTransport::isRemoteCall(const HttpRequest& request) {
    if (request.method != "POST")
        return false;
    // Name and value must match exactly, letter case included.
    return std::ranges::any_of(request.headers, [](const auto& header) {
        return header.first == "Content-Type" && header.second == RemoteCall::contentType;
    });
}

Transport::Id GatewayTransport::send(HttpRequest request, OnDone done, OnProgress progress) {
    if (isRemoteCall(request))
        request.url = gatewayUrl_;
    return inner_->send(std::move(request), std::move(done), std::move(progress));
}

} // namespace rt
