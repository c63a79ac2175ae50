#pragma once
// What a request in flight tells the request service: its answer has been handled, or its
// transport failed. It carries nothing; the request that sent it is its target.

#include "runtime/event/Event.h"

namespace game {

class HTTPServiceEvent : public rt::Event {
public:
    static constexpr const char* RESULT = "onResult";
    static constexpr const char* FAULT = "onFault";

    explicit HTTPServiceEvent(std::string type, bool bubbles = false, bool cancelable = false);

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;
};

} // namespace game
