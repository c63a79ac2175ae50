#pragma once
// Loads one data file (text or bytes) and guards the load with time-outs: when nothing arrives
// within a while of the start, or of the last progress, the same request is loaded again, without
// end and without telling the caller. Callers see a loaded byte count that only grows, across
// reloads too. The time-outs run on the host's own timer, so the game's pause does not hold them.
//
// The loader's own listeners run before any caller's; the completion's target is the loader,
// whose text() or bytes() hold the data.

#include <optional>
#include <string>

#include "runtime/host/Scheduler.h"
#include "runtime/load/DataLoader.h"

namespace orvane {

class GBaseLoader : public rt::DataLoader {
public:
    /// Milliseconds allowed from a start (and from each reload) to the first event.
    static constexpr int _C_TIME_OUT = 20000;
    /// Milliseconds allowed after each progress event.
    static constexpr int _P_TIME_OUT = 10000;

    explicit GBaseLoader(std::string version = {}, std::optional<std::string> request = {});
    ~GBaseLoader() override;

    /// Arms the time-out, rewrites the address and starts the load.
    void load(const std::string& request);
    /// Starts the load with the address as it is: no version, no time-out.
    void superLoad(const std::string& request);
    /// Disarms the time-out and stops the load.
    void close();

    /// The last address as rewritten; a time-out reloads it.
    const std::optional<std::string>& request() const { return request_; }
    /// The highest byte count reported so far.
    std::size_t highestLoaded() const { return loaded_; }
    /// How many times a time-out started the load again.
    int reloads() const { return reloads_; }

    void dispose() override;

protected:
    void created() override;
    /// Appends the version to the address; keeps and returns it.
    virtual std::string _resetRequest(const std::string& request);
    void keepRequest(std::string request) { request_ = std::move(request); }

private:
    void listenToSelf();
    void stopListeningToSelf();
    void arm(int ms);
    void disarm();
    void onTimeout();
    void onProgress(rt::Event& event);
    void onComplete(rt::Event& event);
    void onError(rt::Event& event);

    std::string version_;
    std::optional<std::string> initialRequest_;
    std::optional<std::string> request_;
    rt::Scheduler::TimerId timeout_ = 0;
    std::size_t loaded_ = 0;
    int reloads_ = 0;
};

} // namespace orvane
