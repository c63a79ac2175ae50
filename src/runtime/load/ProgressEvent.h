#pragma once
// How far a load has come: the bytes that arrived and the bytes expected (0 while unknown).

#include <cstddef>

#include "runtime/event/Event.h"

namespace rt {

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(std::string type, std::size_t bytesLoaded, std::size_t bytesTotal);

    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    std::size_t bytesLoaded_;
    std::size_t bytesTotal_;
};

} // namespace rt
