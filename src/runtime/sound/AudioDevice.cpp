/*
 * Keeps a set of the AudioDevice objects that exist now, so that alive() can judge a pointer
 * without ever dereferencing it.
 */
#include "runtime/sound/AudioDevice.h"

#include <set>

namespace rt {
namespace {
std::set<const AudioDevice*>& liveDevices() {
    static std::set<const AudioDevice*> devices;
    return devices;
}
} // namespace

AudioDevice::AudioDevice() {
    liveDevices().insert(this);
}

AudioDevice::~AudioDevice() {
    liveDevices().erase(this);
}

bool AudioDevice::alive(const AudioDevice* device) {
    return device && liveDevices().count(device) != 0;
}

} // namespace rt
