#include "runtime/host/DeviceHost.h"

#include <chrono>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/net/Transport.h"
#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/store/SecretStore.h"
#include "runtime/store/Storage.h"
#include "runtime/tween/TweenManager.h"

namespace rt {

DeviceHost::DeviceHost(int designWidth, int designHeight, std::uint64_t seed) {
    randomSource().reseed(seed);
    makeCurrent();
    stage_ = make<Stage>(designWidth, designHeight);
    stage_->setClock([this] { return millis(); });
}

DeviceHost::~DeviceHost() {
    shutDown();
}

void DeviceHost::install(Services services) {
    services_ = std::move(services);
}

void DeviceHost::shutDown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    guarded("shutting down", [&] {
        // What the process keeps on the host's behalf goes with the host.
        TweenManager::shared().killAll();
        SoundMixer::stopAll();
        PackageDomain::clear();
        stage_->removeChildren();
        stage_->dispose();
    });
    stage_ = nullptr;
    scheduler().clear();
    Object::collect();
}

Transport& DeviceHost::transport() {
    return *services_.transport;
}
Storage& DeviceHost::storage() {
    return *services_.storage;
}
SecretStore& DeviceHost::secrets() {
    return *services_.secrets;
}
AudioDevice& DeviceHost::audio() {
    return *services_.audio;
}
Stage& DeviceHost::stage() {
    return *stage_;
}

void DeviceHost::runIdleTurn() {
    guarded("the transport", [&] { services_.transport->poll(); });
    scheduler().runDue(millis());
    Object::collect();
}

bool DeviceHost::runFrame() {
    using Clock = std::chrono::steady_clock;
    using Millis = std::chrono::duration<double, std::milli>;
    ++frames_;
    Clock::time_point start = Clock::now();
    guarded("the transport", [&] { services_.transport->poll(); });
    scheduler().runDue(millis());
    guarded("a frame", [&] { stage_->enterFrame(); });
    Clock::time_point drawing = Clock::now();
    bool drew = false;
    guarded("drawing", [&] { drew = stage_->render(); });
    Clock::time_point drawn = Clock::now();
    Object::collect();
    Clock::time_point end = Clock::now();
    lastFrameTimes_.drawMs = Millis(drawn - drawing).count();
    lastFrameTimes_.logicMs = Millis(drawing - start).count() + Millis(end - drawn).count();
    return drew;
}

} // namespace rt
