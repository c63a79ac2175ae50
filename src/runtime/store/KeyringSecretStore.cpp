/*
 * Keeps secrets in the desktop keyring through libsecret without blocking the main thread. Each
 * request becomes a job for one worker thread, which makes the blocking call and posts the outcome
 * back through the scheduler. Callbacks stay in Answers, where only the main thread finds them by
 * number, and jobs and posted tasks share its ownership. The first error marks the keyring
 * unavailable for the rest of the store's life, and later requests no longer reach it. The
 * scheduler must outlive the store, since queued jobs still post to it while the store is being
 * destroyed.
 */
#include "runtime/store/KeyringSecretStore.h"

#include <libsecret/secret.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "runtime/core/Log.h"

namespace rt {
namespace {

// Load, save and erase all pass this schema with the same two attributes, application and key, so
// they address the same item.
const SecretSchema* secretSchema() {
    static const SecretSchema schema = {"org.tovalquist.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

/// Without an address and without the usual socket there is no session bus to ask; asking anyway
/// could start a bus of its own or wait on one that never comes.
bool sessionBusExpected() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir)
        return false;
    std::error_code error;
    // With the error argument a missing or unreadable path gives false and does not throw.
    return std::filesystem::is_socket(std::filesystem::path(runtimeDir) / "bus", error);
}

/// Takes the message of a failed call and frees the error.
std::string takeError(GError* error) {
    // The text is copied before the error that owns it is freed; a null error gives "unknown
    // error".
    std::string message = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

} // namespace

/// The callbacks waiting for an answer. Only the main thread touches it; the worker refers to an
/// entry by its number.
struct KeyringSecretStore::Answers {
    std::map<std::uint64_t, OnLoad> waiting;
    std::uint64_t nextId = 1;
    // Keeps the log to one message per store, however many requests fail.
    bool toldUnavailable = false;

    void answer(std::uint64_t id, std::optional<std::string> secret) {
        auto found = waiting.find(id);
        if (found == waiting.end())
            return;
        OnLoad done = std::move(found->second);
        // The entry is taken out before the callback runs, so the callback may call load() again
        // and change the map, and no callback is run twice.
        waiting.erase(found);
        done(std::move(secret));
    }
    void tellUnavailable(const std::string& why) {
        if (toldUnavailable)
            return;
        toldUnavailable = true;
        log("The keyring cannot be reached (" + why + "); the sign-in will not be remembered.");
    }
};

/// One thread that runs keyring calls in the order they were asked for.
struct KeyringSecretStore::Worker {
    using Job = std::function<void()>;

    // Guards jobs and stopping, the two things both threads touch under a lock.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    // Read by both threads without the mutex, hence atomic. It only goes from true to false.
    std::atomic<bool> available{true};
    std::thread thread;

    // Set under the lock, stopping cannot slip in between the worker's test and its sleep, which
    // would lose the wake-up. The join then waits for the queue to drain, so the Worker pointers
    // held by the jobs stay valid to the end.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }

    void add(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        // The thread starts with the first job, so a store that is never used, or has no session
        // bus, has none.
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
        wake.notify_one();
    }

    void run() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // What was asked for before the end still runs, so a last save is not lost.
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs outside the lock, so add() does not make the main thread wait for a slow
            // keyring call.
            job();
        }
    }
};

KeyringSecretStore::KeyringSecretStore(Scheduler& scheduler, std::string application)
    : scheduler_(scheduler), application_(std::move(application)), answers_(std::make_shared<Answers>()),
      worker_(std::make_unique<Worker>()) {
    if (!sessionBusExpected())
        worker_->available = false;
}

// Defined here, where Worker is a complete type, as unique_ptr needs for deleting it.
KeyringSecretStore::~KeyringSecretStore() = default;

bool KeyringSecretStore::available() const {
    return worker_->available;
}

void KeyringSecretStore::tellNoBus() {
    answers_->tellUnavailable("there is no session bus");
}

void KeyringSecretStore::load(const std::string& key, OnLoad done) {
    std::uint64_t id = answers_->nextId++;
    answers_->waiting[id] = std::move(done);
    if (!available()) {
        tellNoBus();
        // Posted even though the answer is known, so done is never called from inside load().
        scheduler_.post(Scheduler::Task::fn([answers = answers_, id] { answers->answer(id, std::nullopt); }));
        return;
    }
    Worker* worker = worker_.get();
    Scheduler* scheduler = &scheduler_;
    worker_->add([worker, scheduler, answers = answers_, id, application = application_, key] {
        std::optional<std::string> secret;
        std::string failure;
        // Asked again on the worker, because an earlier job may have failed since this one was
        // queued. If two loads are queued and the first fails, the second skips the keyring and
        // answers nullopt.
        if (worker->available) {
            GError* error = nullptr;
            gchar* found = secret_password_lookup_sync(secretSchema(), nullptr, &error, "application",
                                                       application.c_str(), "key", key.c_str(), nullptr);
            if (error) {
                worker->available = false;
                failure = takeError(error);
            } else if (found) {
                secret = std::string(found);
                secret_password_free(found);
            }
        }
        // Answers belongs to the main thread, so the worker hands the result over and does not
        // touch it here.
        scheduler->postFromThread([answers, id, secret = std::move(secret), failure] {
            if (!failure.empty())
                answers->tellUnavailable(failure);
            answers->answer(id, secret);
        });
    });
}

void KeyringSecretStore::save(const std::string& key, const std::string& secret) {
    if (!available()) {
        tellNoBus();
        return;
    }
    Worker* worker = worker_.get();
    Scheduler* scheduler = &scheduler_;
    // The label is the text shown to people, such as "game: token"; lookups go by the attributes.
    std::string label = application_ + ": " + key;
    worker_->add([worker, scheduler, answers = answers_, application = application_, key, secret, label] {
        if (!worker->available)
            return;
        GError* error = nullptr;
        secret_password_store_sync(secretSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, &error, "application", application.c_str(), "key", key.c_str(),
                                   nullptr);
        if (error) {
            // The caller of save() is not told of a failure; it shows only in the log and in
            // available().
            worker->available = false;
            scheduler->postFromThread(
                [answers, failure = takeError(error)] { answers->tellUnavailable(failure); });
        }
    });
}

void KeyringSecretStore::erase(const std::string& key) {
    if (!available()) {
        tellNoBus();
        return;
    }
    Worker* worker = worker_.get();
    Scheduler* scheduler = &scheduler_;
    // The queue keeps the order of requests, so an erase asked for after a save also removes what
    // that save stored.
    worker_->add([worker, scheduler, answers = answers_, application = application_, key] {
        if (!worker->available)
            return;
        GError* error = nullptr;
        secret_password_clear_sync(secretSchema(), nullptr, &error, "application", application.c_str(), "key",
                                   key.c_str(), nullptr);
        if (error) {
            worker->available = false;
            scheduler->postFromThread(
                [answers, failure = takeError(error)] { answers->tellUnavailable(failure); });
        }
    });
}

} // namespace rt
