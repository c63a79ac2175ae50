#include "runtime/display/detail/PaintWorkers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/core/ThreadTime.h"

namespace rt::detail {
namespace {

// Beyond a few, more threads only wait on the memory.
constexpr unsigned MAX_WORKERS = 3;

// Started with the first batch, and never stopped: at the end of the process they wait for work.
class Workers {
public:
    static Workers& instance() {
        static Workers* workers = new Workers;
        return *workers;
    }

    void run(int count, const std::function<void(int)>& work) {
        if (count <= 0)
            return;
        startOnce();
        if (threads_.empty() || count == 1) {
            for (int i = 0; i < count; ++i)
                work(i);
            return;
        }
        auto wallStart = std::chrono::steady_clock::now();
        double ownStart = threadMillis();
        {
            std::lock_guard lock(mutex_);
            work_ = &work;
            count_ = count;
            next_.store(0);
            ++generation_;
        }
        wake_.notify_all();
        take(work, count);
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] { return running_ == 0; });
            // A worker that wakes only now finds nothing to take.
            work_ = nullptr;
        }
        // Whatever of the batch's time on the wall clock was not this thread's own processor
        // time: the wait for the workers, and also, where the threads outnumber the free cores,
        // the time the workers painted while this thread was set aside.
        double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        waitedMs_ += std::max(0.0, wall - (threadMillis() - ownStart));
    }

    double waitedMs() const { return waitedMs_; }

private:
    void startOnce() {
        if (started_)
            return;
        started_ = true;
        unsigned cores = std::thread::hardware_concurrency();
        unsigned count = std::min(MAX_WORKERS, cores > 1 ? cores - 1 : 0);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { serve(); });
    }

    void take(const std::function<void(int)>& work, int count) {
        for (int i = next_.fetch_add(1); i < count; i = next_.fetch_add(1))
            work(i);
    }

    void serve() {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* work = nullptr;
            int count = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (!work_)
                    continue;
                work = work_;
                count = count_;
                ++running_;
            }
            take(*work, count);
            {
                std::lock_guard lock(mutex_);
                --running_;
            }
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    std::uint64_t generation_ = 0;
    int running_ = 0;
    bool started_ = false;
    std::vector<std::thread> threads_;
    double waitedMs_ = 0;
};

} // namespace

void runOnPaintWorkers(int count, const std::function<void(int)>& work) {
    Workers::instance().run(count, work);
}

double paintWorkersWaitedMs() {
    return Workers::instance().waitedMs();
}

} // namespace rt::detail
