#pragma once
// The event of the global bus: what one part of the game tells the others, with the name of the
// part that sent it.

#include <string>

#include "orvane/framework/events/OrvaneEvent.h"

namespace orvane {

class GBCEvent : public OrvaneEvent {
public:
    explicit GBCEvent(std::string type, std::string sender = {}, rt::Value data = nullptr,
                      bool bubbles = false, bool cancelable = false);

    const std::string& sender() const { return sender_; }

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;

private:
    std::string sender_;
};

} // namespace orvane
