#pragma once
// A host for tests on a clock that only moves when the test says so. Each turn polls the transport,
// runs what the scheduler has due and frees what nobody holds, as a real host does between frames.

#include <functional>
#include <memory>

#include "runtime/core/Object.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/sound/SilentAudioDevice.h"
#include "runtime/store/MemorySecretStore.h"
#include "runtime/store/MemoryStorage.h"

namespace rt::test {

class ManualHost : public Host {
public:
    static constexpr double frameMillis = 1000.0 / 24;

    ManualHost()
        : transport_({}, [this] { return now_; }), secrets_(scheduler()), audio_([this] { return now_; }),
          stage_(make<Stage>()) {
        makeCurrent();
    }
    ~ManualHost() override {
        scheduler().clear();
        stage_->dispose();
        stage_ = nullptr;
        Object::collect();
        resign();
    }

    double millis() const override { return now_; }
    double epochMillis() const override { return 1.7e12 + now_; }
    Transport& transport() override { return transport_; }
    Storage& storage() override { return storage_; }
    SecretStore& secrets() override { return secrets_; }
    AudioDevice& audio() override { return audio_; }
    Stage& stage() override { return *stage_; }

    LocalTransport& local() { return transport_; }
    SilentAudioDevice& silentAudio() { return audio_; }

    /// One turn between frames at the present time.
    void turn() {
        transport_.poll();
        scheduler().runDue(now_);
        Object::collect();
    }
    /// Moves the clock on frame by frame, with a turn after each frame.
    void advance(double ms) {
        double end = now_ + ms;
        while (now_ < end) {
            now_ = std::min(end, now_ + frameMillis);
            turn();
        }
    }

private:
    double now_ = 0;
    LocalTransport transport_;
    MemoryStorage storage_;
    MemorySecretStore secrets_;
    SilentAudioDevice audio_;
    Ref<Stage> stage_;
};

} // namespace rt::test
