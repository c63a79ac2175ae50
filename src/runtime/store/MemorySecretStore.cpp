#include "runtime/store/MemorySecretStore.h"

namespace rt {

void MemorySecretStore::load(const std::string& key, OnLoad done) {
    std::optional<std::string> answer;
    if (auto found = secrets_.find(key); found != secrets_.end())
        answer = found->second;
    // The value is taken now: a save made before the answer arrives does not change it.
    scheduler_.post(Scheduler::Task::fn([done, answer] { done(answer); }));
}

void MemorySecretStore::save(const std::string& key, const std::string& secret) {
    secrets_[key] = secret;
}

void MemorySecretStore::erase(const std::string& key) {
    secrets_.erase(key);
}

} // namespace rt
