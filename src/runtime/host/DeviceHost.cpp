#include "runtime/host/DeviceHost.h"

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

bool DeviceHost::runFrame(bool draw) {
    ++frames_;
    guarded("the transport", [&] { services_.transport->poll(); });
    scheduler().runDue(millis());
    guarded("a frame", [&] { stage_->enterFrame(); });
    bool drew = false;
    if (draw)
        guarded("drawing", [&] { drew = stage_->render(); });
    Object::collect();
    return drew;
}

} // namespace rt
