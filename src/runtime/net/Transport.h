#pragma once
// How bytes cross the network: one HTTP exchange at a time, answered between frames. The SDL host
// speaks real HTTP; a test host may answer in-process. An answer never arrives inside send().

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    /// Milliseconds without any byte before the exchange fails; 0 for none.
    double timeoutMillis = 0;
    /// The most that may arrive; a longer answer fails.
    std::size_t maxBytes = 64u << 20;
};

struct HttpResponse {
    /// 0 when no answer came (see `error`).
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    /// Empty on success; otherwise why the exchange failed (no connection, time-out, too large).
    std::string error;
    /// The failure was the request's time-out: no byte moved for that long.
    bool timedOut = false;
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpProgress {
    std::size_t loaded = 0;
    std::size_t total = 0; // 0 when unknown
};

class Transport {
public:
    using Id = std::uint64_t;
    using OnDone = Callback<void(const HttpResponse&)>;
    using OnProgress = Callback<void(const HttpProgress&)>;

    virtual ~Transport() = default;
    /// Starts the exchange; `done` runs once, in a later turn, unless it is cancelled first.
    virtual Id send(HttpRequest request, OnDone done, OnProgress progress = {}) = 0;
    /// Stops an exchange; its callbacks never run. Unknown ids are ignored.
    virtual void cancel(Id id) = 0;
    /// Moves finished exchanges on; the host calls it between frames.
    virtual void poll() = 0;
    /// Whether any exchange is under way.
    virtual bool busy() const = 0;
};

} // namespace rt
