#pragma once
// The notice on the global bus that the game starts afresh (the relogin, or a sign-in that the
// server no longer accepts): the entry class then disposes everything and runs the start-up again.

#include "orvane/framework/events/GBCEvent.h"

namespace game {

class ResetGameEvent : public orvane::GBCEvent {
public:
    static constexpr const char* RESET = "onGameReset";

    explicit ResetGameEvent(std::string type, std::string sender = {}, rt::Value data = nullptr,
                            bool bubbles = false, bool cancelable = false);

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;
};

} // namespace game
