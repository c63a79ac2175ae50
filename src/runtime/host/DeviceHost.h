#pragma once
// What the two hosts share: they own the stage and the services, and run a frame the same way,
// so that a game on the headless host draws the same pixels as in a window. A frame is: answers
// and timers that are due, the frame broadcast, drawing when something changed, and the freeing
// of objects that nobody holds any more. Input comes before it, presenting after.

#include <cstdint>
#include <memory>

#include "runtime/core/Object.h"
#include "runtime/host/Host.h"

namespace rt {

class DeviceHost : public Host {
public:
    /// The services a host hands the game; the host owns them.
    struct Services {
        std::unique_ptr<Transport> transport;
        std::unique_ptr<Storage> storage;
        std::unique_ptr<SecretStore> secrets;
        std::unique_ptr<AudioDevice> audio;
    };

    ~DeviceHost() override;

    Transport& transport() override;
    Storage& storage() override;
    SecretStore& secrets() override;
    AudioDevice& audio() override;
    Stage& stage() override;

    /// Frames run so far.
    std::uint64_t frameCount() const { return frames_; }

    /// How long the last frame took, in milliseconds of the processor time of the thread that ran
    /// it (so that other programs on the machine do not count): its logic (answers, timers, the
    /// frame broadcast and the freeing of objects) and its drawing, with the time on the wall clock
    /// that the drawing waited for the threads that share its painting. For measuring only;
    /// nothing in the game reads it, so the host's clock stays the game's one time.
    struct FrameTimes {
        double logicMs = 0;
        double drawMs = 0;
    };
    const FrameTimes& lastFrameTimes() const { return lastFrameTimes_; }

protected:
    /// Makes the host the running one, with a stage of the design size.
    DeviceHost(int designWidth, int designHeight, std::uint64_t seed);
    /// Hands over the services; the host builds them once the scheduler exists, so call it in
    /// the subclass's constructor.
    void install(Services services);
    /// One frame; answers whether the stage was drawn anew. Without `draw` the stage stays as
    /// it was last drawn.
    bool runFrame(bool draw = true);
    /// A turn without a frame, while frames are stopped: answers and timers still arrive.
    void runIdleTurn();
    /// Ends the game's objects before the services they use: the stage is disposed and every
    /// object that nobody holds is freed. Subclasses call it first in their destructors.
    void shutDown();

private:
    Services services_;
    Ref<Stage> stage_;
    std::uint64_t frames_ = 0;
    FrameTimes lastFrameTimes_;
    bool shutDown_ = false;
};

} // namespace rt
