#pragma once
// A transport in front of another that sends every remote call to one gateway, whatever address
// the caller gave it, and lets every other exchange (a picture, a package) through unchanged. It
// is how a client is pointed at a server other than the one its configuration names.

#include <memory>
#include <string>

#include "runtime/net/Transport.h"

namespace rt {

class GatewayTransport : public Transport {
public:
    GatewayTransport(std::unique_ptr<Transport> inner, std::string gatewayUrl);

    /// A POST of the remote-call type, which is what a remote-call connection sends.
    static bool isRemoteCall(const HttpRequest& request);

    Id send(HttpRequest request, OnDone done, OnProgress progress = {}) override;
    void cancel(Id id) override { inner_->cancel(id); }
    void poll() override { inner_->poll(); }
    bool busy() const override { return inner_->busy(); }

private:
    std::unique_ptr<Transport> inner_;
    std::string gatewayUrl_;
};

} // namespace rt
