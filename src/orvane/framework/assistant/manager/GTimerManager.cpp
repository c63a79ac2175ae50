/*
 * Hands the time between frames to the running timers and keeps a second map from handler to
 * time-out timer. A starting timer enters through addTimer(), which hooks run() into the frame
 * loop when needed; the last one to leave unhooks it. A time-out is an ordinary timer with a
 * repeat count of 1, so it sits in both maps while it runs.
 */
#include "orvane/framework/assistant/manager/GTimerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace orvane {
namespace {

rt::Ref<GTimerManager>& sharedTimerManager() {
    // Never destroyed, like the frame loop's: nothing may run after the runtime's statics are gone.
    static auto* slot = new rt::Ref<GTimerManager>();
    return *slot;
}

/// The delay of a time-out in whole milliseconds; one already past is due at the next pass.
std::uint32_t wholeDelay(double ms) {
    // NaN fails this test as well and gives 0. Further down fractions are cut off, so 16.9 becomes
    // 16.
    if (!(ms > 0))
        return 0;
    if (ms >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(ms);
}

/// Past this a double no longer holds every whole millisecond; no host clock gets near it.
constexpr double kLargestClockReading = 9007199254740992.0;

} // namespace

GTimerManager& GTimerManager::Instance() {
    rt::Ref<GTimerManager>& slot = sharedTimerManager();
    if (!slot)
        slot = rt::Ref<GTimerManager>(new GTimerManager());
    return *slot;
}

void GTimerManager::setPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    // Resuming goes through attach(), which reads the clock afresh; the part of a frame that had
    // gone by before the pause is dropped too.
    if (paused_)
        detach();
    else if (!timers_.isEmpty())
        attach();
}

rt::Ref<GTimer> GTimerManager::createTimer(std::uint32_t delay, std::uint32_t repeatCount, bool autoStart,
                                           TimerListeners listeners) {
    return rt::make<GTimer>(delay, repeatCount, autoStart, std::move(listeners));
}

void GTimerManager::addTimer(GTimer& timer) {
    if (timers_.hasKey(&timer))
        return;
    timers_.add(&timer, rt::Ref<GTimer>(&timer));
    // attach() resets lastTime_, so calling it while attached would take the time since the last
    // pass from the timers already running.
    if (!paused_ && !attached())
        attach();
}

bool GTimerManager::hasTimer(const GTimer& timer) const {
    return timers_.hasKey(&timer);
}

void GTimerManager::removeTimer(GTimer& timer) {
    timers_.remove(&timer);
    if (timers_.isEmpty())
        detach();
}

void GTimerManager::addTimeoutWith(const Handler& callback, double delay, Arguments arguments) {
    if (!callback)
        return;
    if (hasTimeout(callback)) {
        rt::log("GTimerManager.addTimeout，closure未被添加，因为方法已经存在！");
        return;
    }
    rt::Ref<GTimer> timer =
        createTimer(wholeDelay(delay), 1, false, {.onEnd = callback, .varsEnd = std::move(arguments)});
    // The entry has to be there when the timer ends, as end() looks the handler up to remove it;
    // hence it precedes start().
    timeouts_.add(callback, timer);
    timer->start();
}

bool GTimerManager::hasTimeout(const Handler& callback) const {
    return timeouts_.hasKey(callback);
}

void GTimerManager::removeTimeout(const Handler& callback) {
    if (rt::Ref<GTimer> timer = timeouts_.remove(callback))
        timer->dispose();
}

void GTimerManager::removeAllTimeout() {
    std::vector<rt::Ref<GTimer>> timers = timeouts_.values();
    timeouts_.clear();
    for (const auto& timer : timers)
        timer->dispose();
}

void GTimerManager::stopAll() {
    // Each stop() takes its timer out of timers_, so the loop goes over the separate list from
    // values().
    for (const auto& timer : timers_.values())
        timer->stop();
    timers_.clear();
    detach();
}

void GTimerManager::disposeAll() {
    rt::Ref<GTimerManager> keep(this);
    for (const auto& timer : timers_.values())
        timer->dispose();
    detach();
    timers_.clear();
    timeouts_.clear();
    if (sharedTimerManager().get() == this)
        sharedTimerManager() = nullptr;
}

void GTimerManager::run() {
    std::int64_t current = now();
    std::int64_t elapsed = current - lastTime_;
    // Stored before the timers are called: a handler may pause and resume the manager, and the
    // start point that attach() then sets must stand.
    lastTime_ = current;
    // Timers started during the pass wait for the next one; stopped ones ignore what they get.
    for (const auto& timer : timers_.values())
        timer->wentBy(elapsed);
}

void GTimerManager::attach() {
    lastTime_ = now();
    EnterFrame::Instance().add(driver());
}

void GTimerManager::detach() {
    EnterFrame::Instance().remove(driver());
}

bool GTimerManager::attached() {
    // Asked of the loop and not kept as a flag, since EnterFrame::removeAll() drops the driver
    // without telling this manager.
    return EnterFrame::Instance().hasListener(driver());
}

Handler GTimerManager::driver() {
    return handler(this, &GTimerManager::run);
}

std::int64_t GTimerManager::now() {
    double millis = rt::Host::current().millis();
    if (!std::isfinite(millis))
        return 0;
    return static_cast<std::int64_t>(std::clamp(millis, -kLargestClockReading, kLargestClockReading));
}

} // namespace orvane
