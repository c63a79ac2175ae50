/*
 * Keeps each timer in three maps that must change together: order_ sorts by due time, timers_
 * leads from an id to its sort key, and tasks_ holds the callback. runDue() sets the clock, then
 * drains thread work, posted tasks and due timers. A queue is swapped out before it runs, so a
 * task that posts another leaves it for the next turn.
 */
#include "runtime/host/Scheduler.h"

#include "runtime/core/Log.h"

namespace rt {

Scheduler::TimerId Scheduler::setTimeout(double ms, Task task) {
    TimerId id = nextId_++;
    // The unsigned counter wraps to 0 after 4294967295, and 0 is never handed out.
    if (nextId_ == 0)
        nextId_ = 1;
    // A negative delay counts as 0. The sequence number keeps equal due times in the order they
    // were set: (105, 0) runs before (105, 1).
    auto key = std::make_pair(now_ + (ms > 0 ? ms : 0), sequence_++);
    order_[key] = id;
    timers_[id] = key;
    tasks_[id] = std::move(task);
    return id;
}

void Scheduler::clearTimeout(TimerId id) {
    auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    order_.erase(found->second);
    timers_.erase(found);
    tasks_.erase(id);
}

bool Scheduler::hasTimeout(TimerId id) const {
    return timers_.count(id) != 0;
}

void Scheduler::post(Task task) {
    posted_.push_back(std::move(task));
}

void Scheduler::postFromThread(std::function<void()> work) {
    std::lock_guard lock(threadMutex_);
    fromThreads_.push_back(std::move(work));
}

void Scheduler::runDue(double nowMillis) {
    now_ = nowMillis;
    std::vector<std::function<void()>> incoming;
    {
        // Held only for the swap, so the work itself may call postFromThread() without deadlock.
        std::lock_guard lock(threadMutex_);
        incoming.swap(fromThreads_);
    }
    for (auto& work : incoming)
        guarded("a completion", work);

    std::vector<Task> posted;
    posted.swap(posted_);
    for (auto& task : posted)
        guarded("a completion", [&] { task(); });

    // Only timers due now run in this turn; one that a timer sets waits for a later turn.
    std::vector<TimerId> due;
    // Ids are copied first because the tasks may change order_ while they run.
    for (auto it = order_.begin(); it != order_.end() && it->first.first <= nowMillis; ++it)
        due.push_back(it->second);
    for (TimerId id : due) {
        auto found = tasks_.find(id);
        if (found == tasks_.end())
            continue; // cleared by an earlier one
        Task task = std::move(found->second);
        // Removed before it runs, so hasTimeout() is already false inside the task.
        clearTimeout(id);
        guarded("a timer", [&] { task(); });
    }
}

double Scheduler::nextDue() const {
    return order_.empty() ? -1 : order_.begin()->first.first;
}

bool Scheduler::pending(double nowMillis) const {
    if (!posted_.empty())
        return true;
    {
        std::lock_guard lock(threadMutex_);
        if (!fromThreads_.empty())
            return true;
    }
    return !order_.empty() && order_.begin()->first.first <= nowMillis;
}

void Scheduler::clear() {
    order_.clear();
    timers_.clear();
    tasks_.clear();
    posted_.clear();
}

} // namespace rt
