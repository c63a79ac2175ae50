#pragma once
// A secret store in memory, for tests and the headless host; it answers through the scheduler, in
// a later turn, as a real one does.

#include <map>

#include "runtime/host/Scheduler.h"
#include "runtime/store/SecretStore.h"

namespace rt {

class MemorySecretStore : public SecretStore {
public:
    explicit MemorySecretStore(Scheduler& scheduler) : scheduler_(scheduler) {}

    void load(const std::string& key, OnLoad done) override;
    void save(const std::string& key, const std::string& secret) override;
    void erase(const std::string& key) override;

private:
    Scheduler& scheduler_;
    std::map<std::string, std::string> secrets_;
};

} // namespace rt
