/*
 * Lets a test run code that asks the current host for the time, without frames or devices: both
 * clocks read one number that moves only through setMillis and advance.
 */
#pragma once
// A host with nothing but a clock that the test sets, made current while it lives.

#include <stdexcept>

#include "runtime/host/Host.h"

namespace orvane::test {

class ClockHost : public rt::Host {
public:
    ClockHost() { makeCurrent(); }
    ~ClockHost() override { resign(); }

    double millis() const override { return now_; }
    double epochMillis() const override { return now_; }
    rt::Transport& transport() override { throw absent("transport"); }
    rt::Storage& storage() override { throw absent("storage"); }
    rt::SecretStore& secrets() override { throw absent("secret store"); }
    rt::AudioDevice& audio() override { throw absent("audio device"); }
    rt::Stage& stage() override { throw absent("stage"); }

    void setMillis(double now) { now_ = now; }
    void advance(double ms) { now_ += ms; }

private:
    // Builds the error for the caller to throw, so a test that strays to a device stops with its
    // name.
    static std::logic_error absent(const char* what) {
        return std::logic_error(std::string("this host has no ") + what);
    }
    double now_ = 0;
};

} // namespace orvane::test
