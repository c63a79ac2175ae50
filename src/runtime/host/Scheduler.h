#pragma once
// One-shot timers on the host's clock and completions posted for the next turn between frames.
// Nothing scheduled here ever runs inside the call that scheduled it, and the game's pause does
// not hold it. Work from another thread arrives through postFromThread() and touches no object
// until it runs on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/core/Callback.h"

namespace rt {

class Scheduler {
public:
    using Task = Callback<void()>;
    using TimerId = std::uint32_t;

    /// Runs the task once, at the first turn at or after now + ms. The id is never 0.
    TimerId setTimeout(double ms, Task task);
    void clearTimeout(TimerId id);
    bool hasTimeout(TimerId id) const;
    /// Runs the task at the next turn.
    void post(Task task);
    /// Thread-safe: runs the function on the main thread at the next turn.
    void postFromThread(std::function<void()> work);

    /// The host's turn between frames: posted work first, then due timers in order of due time.
    /// Errors are reported and do not stop the others.
    void runDue(double nowMillis);
    /// The due time of the earliest timer, or a negative number when none waits.
    double nextDue() const;
    /// Whether anything is posted or due by nowMillis.
    bool pending(double nowMillis) const;
    void clear();

    void setNow(double nowMillis) { now_ = nowMillis; }
    double now() const { return now_; }

private:
    struct Timer {
        double due;
        Task task;
    };
    double now_ = 0;
    TimerId nextId_ = 1;
    std::uint64_t sequence_ = 0;
    std::map<std::pair<double, std::uint64_t>, TimerId> order_;
    std::map<TimerId, std::pair<double, std::uint64_t>> timers_;
    std::map<TimerId, Task> tasks_;
    std::vector<Task> posted_;
    mutable std::mutex threadMutex_;
    std::vector<std::function<void()>> fromThreads_;
};

} // namespace rt
