/*
 * Adds up the milliseconds handed in by the timer manager and turns them into ticks. start()
 * registers the timer with the manager, whose passes reach wentBy(), then tick() and, once the
 * repeat count is met, end(). At each of these announcements the handler from the record is called
 * before the event is dispatched.
 */
#include "orvane/framework/assistant/manager/GTimer.h"

#include "orvane/framework/assistant/manager/GTimerManager.h"

namespace orvane {

GTimer::GTimer(std::uint32_t delay, std::uint32_t repeatCount, bool autoStart, TimerListeners listeners)
    : autoStart_(autoStart), repeatCount_(repeatCount), delay_(delay), listeners_(std::move(listeners)) {}

void GTimer::created() {
    EventDispatcher::created();
    // Starting gives the manager a counted reference to this timer, so it waits for this hook and
    // does not run in the constructor.
    if (autoStart_)
        start();
}

void GTimer::start() {
    if (running_)
        return;
    running_ = true;
    holdHandlers();
    GTimerManager::Instance().addTimer(*this);
    call(listeners_.onStart, listeners_.varsStart);
    dispatch(START);
}

void GTimer::stop() {
    GTimerManager::Instance().removeTimer(*this);
    running_ = false;
    held_.clear();
    call(listeners_.onStop, listeners_.varsStop);
    dispatch(STOP);
}

void GTimer::reset() {
    stop();
    currentCount_ = 0;
    currentTime_ = 0;
    start();
    call(listeners_.onReset, listeners_.varsReset);
    dispatch(RESET);
}

void GTimer::dispose() {
    if (running_)
        stop();
    listeners_ = {};
    held_.clear();
    // Not the dispatcher's own disposal: that would take the timer's event listeners away too.
    Object::dispose();
}

void GTimer::wentBy(std::int64_t ms) {
    if (!running_)
        return;
    currentTime_ += ms;
    // With a delay of 1000 and passes of 400 ms the sum goes 400, 800, 1200, and the third pass
    // ticks.
    if (currentTime_ >= static_cast<std::int64_t>(delay_))
        tick();
}

void GTimer::tick() {
    currentTime_ = 0;
    ++currentCount_;
    call(listeners_.onRunning, listeners_.varsRunning);
    dispatch(RUNNING);
    // The comparison also ends a timer whose repeat count was lowered below the ticks already
    // made.
    if (repeatCount_ > 0 && currentCount_ >= static_cast<std::int64_t>(repeatCount_))
        end();
}

void GTimer::end() {
    // stop() and removeTimeout() give up the manager's references; without this one the timer
    // could be gone before END is dispatched.
    rt::Ref<GTimer> keep(this);
    stop();
    if (listeners_.onEnd) {
        // Copies: removing a time-out disposes its timer, which may be this one.
        Handler onEnd = listeners_.onEnd;
        Arguments varsEnd = listeners_.varsEnd;
        GTimerManager& manager = GTimerManager::Instance();
        // The entry goes before the call, so the handler can set a new time-out of itself without
        // being refused.
        if (manager.hasTimeout(onEnd))
            manager.removeTimeout(onEnd);
        onEnd(varsEnd);
    }
    dispatch(END);
}

void GTimer::holdHandlers() {
    held_.clear();
    for (const Handler* h : {&listeners_.onStart, &listeners_.onRunning, &listeners_.onEnd,
                             &listeners_.onStop, &listeners_.onReset})
        if (rt::Object* owner = h->object())
            held_.emplace_back(owner);
}

void GTimer::call(const Handler& handler, const Arguments& arguments) {
    if (!handler)
        return;
    // The handler may dispose the timer and so drop the very record these come from.
    Handler h = handler;
    Arguments a = arguments;
    h(a);
}

} // namespace orvane
