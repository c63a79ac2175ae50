#pragma once
// A millisecond timer with no clock of its own: once a frame the timer manager hands every running
// timer the time since its previous pass, so a timer ticks at most once a frame, stops with the
// frame loop and pauses with everything else. It announces itself both through its listener
// record (handlers with their arguments) and through events.
//
// The part of a pass beyond the delay is dropped: a late frame does not make up for itself.

#include <cstdint>

#include "orvane/framework/Handler.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {

class GTimerManager;

/// What a timer calls, each handler with its own arguments; any may be left empty.
struct TimerListeners {
    Handler onStart;
    Arguments varsStart;
    Handler onRunning;
    Arguments varsRunning;
    Handler onEnd;
    Arguments varsEnd;
    Handler onStop;
    Arguments varsStop;
    Handler onReset;
    Arguments varsReset;
};

class GTimer : public rt::EventDispatcher {
public:
    static constexpr const char* START = "timerStart";
    static constexpr const char* RUNNING = "timerRunning";
    static constexpr const char* END = "timerEnd";
    static constexpr const char* STOP = "timerStop";
    static constexpr const char* RESET = "timerReset";

    static constexpr std::uint32_t DEFAULT_DELAY = 1000;

    /// A repeat count of 0 never ends. With autoStart the timer starts as soon as it is made.
    explicit GTimer(std::uint32_t delay = DEFAULT_DELAY, std::uint32_t repeatCount = 0,
                    bool autoStart = false, TimerListeners listeners = {});

    bool running() const { return running_; }
    std::uint32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(std::uint32_t count) { repeatCount_ = count; }
    std::int64_t currentCount() const { return currentCount_; }
    /// A change counts from the next comparison.
    std::uint32_t delay() const { return delay_; }
    void setDelay(std::uint32_t ms) { delay_ = ms; }

    /// Resumes where it stopped: the count and the time gathered since the last tick stay.
    void start();
    /// Runs in full even when the timer is not running.
    void stop();
    /// Stops, clears the count and the gathered time, starts again.
    void reset();
    /// Stops it and drops the listener record, so that nothing is called any more. Events still
    /// reach whoever listens on the timer.
    void dispose() override;

protected:
    void created() override;

private:
    friend class GTimerManager;
    /// The manager's step: hands the timer the milliseconds of a pass.
    void wentBy(std::int64_t ms);
    void tick();
    void end();
    /// A running timer keeps the objects of its handlers alive: they wait on it.
    void holdHandlers();
    static void call(const Handler& handler, const Arguments& arguments);

    bool running_ = false;
    bool autoStart_;
    std::uint32_t repeatCount_;
    std::uint32_t delay_;
    std::int64_t currentCount_ = 0;
    std::int64_t currentTime_ = 0;
    TimerListeners listeners_;
    std::vector<rt::Ref<rt::Object>> held_;
};

} // namespace orvane
