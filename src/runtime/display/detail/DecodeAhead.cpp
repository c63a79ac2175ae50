/*
 * Decodes PNG bytes on one background thread, using the state of each job as the handshake with
 * its callers. A job goes from Waiting to Running to Done, or from Waiting to Dropped, and each of
 * these changes is made under the one mutex. The decoding itself runs without the lock, so a
 * caller may touch the job's pixels and error only after finishDecoding() answers true.
 */
#include "runtime/display/detail/DecodeAhead.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "runtime/display/PngCodec.h"

namespace rt::detail {
namespace {

// One worker, started with the first job. It is never stopped: at the end of the process it
// waits on its queue, and the jobs it may hold keep their own memory.
class Worker {
public:
    static Worker& instance() {
        static Worker* worker = new Worker;
        return *worker;
    }

    void add(std::shared_ptr<DecodeJob> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
            // Checked under the lock, so that two first callers cannot start two threads.
            if (!thread_)
                thread_ = std::make_unique<std::thread>([this] { run(); });
        }
        wake_.notify_one();
    }

    // A dropped job stays in the queue; run() discards it when it reaches the front.
    void drop(DecodeJob& job) {
        std::lock_guard lock(mutex_);
        if (job.state == DecodeJob::State::Waiting)
            job.state = DecodeJob::State::Dropped;
    }

    // Not to be called for a job already dropped: it never becomes Done, so the wait would not
    // end.
    bool finish(DecodeJob& job) {
        std::unique_lock lock(mutex_);
        if (job.state == DecodeJob::State::Waiting) {
            job.state = DecodeJob::State::Dropped;
            return false;
        }
        done_.wait(lock, [&] { return job.state == DecodeJob::State::Done; });
        return true;
    }

private:
    void run() {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
                if (job->state != DecodeJob::State::Waiting)
                    continue;
                job->state = DecodeJob::State::Running;
            }
            decode(*job);
            {
                std::lock_guard lock(mutex_);
                job->state = DecodeJob::State::Done;
            }
            // Wakes all waiters because each may wait for a different job and rechecks its own
            // state.
            done_.notify_all();
        }
    }

    // A std::exception that left the thread would end the process, so its text goes into the job
    // instead.
    static void decode(DecodeJob& job) {
        try {
            PngCodec::decodeInto(job.png, job.pixels.data());
        } catch (const std::exception& e) {
            job.error = e.what();
        }
        job.png = {};
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    std::unique_ptr<std::thread> thread_;
};

} // namespace

void decodeAhead(std::shared_ptr<DecodeJob> job) {
    Worker::instance().add(std::move(job));
}

void dropDecoding(DecodeJob& job) {
    Worker::instance().drop(job);
}

bool finishDecoding(DecodeJob& job) {
    return Worker::instance().finish(job);
}

} // namespace rt::detail
