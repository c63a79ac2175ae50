/*
 * Runs the turns of a game and ends it in order. A subclass constructs this part first, then calls
 * install, and only after that may a turn run or a service be asked for. Each turn polls the
 * transport before the timers and frees unheld objects last; a frame puts the stage's work between
 * them. Steps run through guarded are separate, so an error in one does not keep the next from
 * running.
 */
#include "runtime/host/DeviceHost.h"

#include "runtime/core/Log.h"
#include "runtime/core/ThreadTime.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/net/Transport.h"
#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/store/SecretStore.h"
#include "runtime/store/Storage.h"
#include "runtime/tween/TweenManager.h"

namespace rt {

// The host becomes current before the stage is made, so Host::current() already answers during the
// stage's construction. The clock calls millis(), which a subclass supplies, so it must not be
// read until that subclass is under construction.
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
    // Set before the work, so the base destructor's call does nothing after a subclass has already
    // shut down.
    shutDown_ = true;
    guarded("shutting down", [&] {
        // What the process keeps on the host's behalf goes with the host.
        TweenManager::shared().killAll();
        SoundMixer::stopAll();
        PackageDomain::clear();
        stage_->removeChildren();
        stage_->dispose();
    });
    // Stands outside the guarded block, so the stage is let go even when a step above failed. The
    // services are still there while collect() frees what is left.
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
    double start = threadMillis();
    guarded("the transport", [&] { services_.transport->poll(); });
    scheduler().runDue(millis());
    guarded("a frame", [&] { stage_->enterFrame(); });
    double drawing = threadMillis();
    double waitedBefore = Renderer::waitedForPaintWorkersMs();
    // Stays false when drawing is skipped or fails.
    bool drew = false;
    if (draw)
        guarded("drawing", [&] { drew = stage_->render(); });
    double drawn = threadMillis();
    // The drawing also waits for the threads that paint with it; that wait is not this
    // thread's processor time, so it counts apart and only with the drawing.
    double waited = Renderer::waitedForPaintWorkersMs() - waitedBefore;
    Object::collect();
    double end = threadMillis();
    // With readings of 0, 4, 9 and 10 ms and a wait of 3, drawing is 5 + 3 = 8 and logic is 4 + 1
    // = 5.
    lastFrameTimes_.drawMs = (drawn - drawing) + waited;
    lastFrameTimes_.logicMs = (drawing - start) + (end - drawn);
    return drew;
}

} // namespace rt
