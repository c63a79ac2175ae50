#pragma once
// The single driver of every running timer, and one-shot time-outs keyed by their handler. Once a
// frame, while at least one timer runs and the manager is not paused, it reads the host's clock and
// hands the time since its previous pass to every running timer in the order in which they
// started. The time spent paused is not counted.
//
// A second time-out of the same handler is refused while the first waits: the first keeps its due
// time and its arguments.

#include <cstdint>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/framework/assistant/manager/GTimer.h"

namespace orvane {

class GTimerManager final : public rt::Object {
public:
    /// The single manager, built on first use and again after disposeAll().
    static GTimerManager& Instance();

    bool paused() const { return paused_; }
    void setPaused(bool paused);

    rt::Ref<GTimer> createTimer(std::uint32_t delay = GTimer::DEFAULT_DELAY, std::uint32_t repeatCount = 0,
                                bool autoStart = false, TimerListeners listeners = {});
    /// Registers a running timer; GTimer::start() does.
    void addTimer(GTimer& timer);
    bool hasTimer(const GTimer& timer) const;
    /// Unregisters it, and leaves the frame loop when no timer is left; GTimer::stop() does.
    void removeTimer(GTimer& timer);

    /// Calls the handler once with the arguments, after the delay (whole milliseconds).
    template <class... A>
    void addTimeout(const Handler& callback, double delay, A&&... arguments) {
        addTimeoutWith(callback, delay, argumentsOf(std::forward<A>(arguments)...));
    }
    void addTimeoutWith(const Handler& callback, double delay, Arguments arguments);
    bool hasTimeout(const Handler& callback) const;
    /// The handler is not called.
    void removeTimeout(const Handler& callback);
    void removeAllTimeout();

    /// Stops every running timer (each calls its stop handler). Waiting time-outs keep their
    /// entries, with their timers stopped, until removeTimeout().
    void stopAll();
    /// Disposes every running timer and retires this manager: the next Instance() is a new one.
    void disposeAll();

private:
    GTimerManager() = default;
    /// The pass, once a frame while attached.
    void run();
    void attach();
    void detach();
    bool attached();
    Handler driver();
    static std::int64_t now();

    /// Running timers in the order they started, each held while it runs.
    HashMap<const GTimer*, rt::Ref<GTimer>> timers_;
    HashMap<Handler, rt::Ref<GTimer>> timeouts_;
    std::int64_t lastTime_ = 0;
    bool paused_ = false;
};

} // namespace orvane
