#pragma once
// The secret store of a desktop: the session's keyring, reached over D-Bus. Every call runs on a
// worker thread of its own and answers through the scheduler, so a frame never waits for the
// keyring (which may be slow to start, or ask the user to unlock it). Without a session bus, or
// when the keyring answers with an error, secrets are simply not remembered: one line goes to
// the log, never a secret, and the store goes on answering nothing.

#include <memory>
#include <string>

#include "runtime/host/Scheduler.h"
#include "runtime/store/SecretStore.h"

namespace rt {

class KeyringSecretStore : public SecretStore {
public:
    /// Secrets are filed under the application's name, so two programs do not see each other's.
    KeyringSecretStore(Scheduler& scheduler, std::string application);
    /// Finishes the calls asked for so far; the scheduler must outlive the store.
    ~KeyringSecretStore() override;

    void load(const std::string& key, OnLoad done) override;
    void save(const std::string& key, const std::string& secret) override;
    void erase(const std::string& key) override;

    /// Whether the keyring still seems reachable: false from the first failure on.
    bool available() const;

private:
    struct Worker;
    struct Answers;
    void tellNoBus();

    Scheduler& scheduler_;
    std::string application_;
    std::shared_ptr<Answers> answers_;
    std::unique_ptr<Worker> worker_;
};

} // namespace rt
