#pragma once
// Real HTTP: every exchange runs on one multi handle that poll() moves on without blocking, so
// bytes move and answers arrive only between frames, and no callback ever runs on another thread.
// An exchange fails when no byte moves for its time-out, or when its answer passes maxBytes.
// Only http and https are spoken; redirects are not followed.

#include <memory>

#include "runtime/net/Transport.h"

namespace rt {

class CurlTransport : public Transport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    Id send(HttpRequest request, OnDone done, OnProgress progress = {}) override;
    void cancel(Id id) override;
    void poll() override;
    bool busy() const override;

private:
    struct Exchange;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt
