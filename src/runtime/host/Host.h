#pragma once
// What a device offers the game: its clock, random source, transport, storage, secret store,
// sound and stage. The SDL host and the headless host each supply one; the game reaches the one
// running through Host::current(). Nothing in the game reads a clock or a random number of its own.

#include <cstdint>
#include <string>

#include "runtime/host/Random.h"
#include "runtime/host/Scheduler.h"

namespace rt {

class Transport;
class Storage;
class SecretStore;
class AudioDevice;
class Stage;
class AccountService;

class Host {
public:
    virtual ~Host();

    /// Milliseconds since the host started, in whole milliseconds.
    virtual double millis() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual double epochMillis() const = 0;
    virtual Transport& transport() = 0;
    virtual Storage& storage() = 0;
    virtual SecretStore& secrets() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Stage& stage() = 0;
    /// The store channel's account service, or none (the desktop has none).
    virtual AccountService* accountService() { return nullptr; }
    /// The processor family: "x86_64", "x86", "ARM" (any ARM, 32 or 64 bits) or what the machine
    /// calls itself.
    virtual std::string processorName() const;
    /// The operating system's name and version, as the machine reports them ("Linux 6.1.0").
    virtual std::string systemName() const;

    /// Uniform in [0, 1).
    double random() { return random_.next(); }
    Random& randomSource() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    /// The running host; throws when there is none.
    static Host& current();
    static bool hasCurrent();

protected:
    /// Makes this the running host (a host does so while it runs).
    void makeCurrent();
    void resign();

private:
    Random random_;
    Scheduler scheduler_;
};

} // namespace rt
