#pragma once
// The framework's base event: a type and one datum. Module, loading, drag and component events
// derive from it.

#include <string>

#include "runtime/core/Value.h"
#include "runtime/event/Event.h"

namespace orvane {

class MVCEvent : public rt::Event {
public:
    /// A model's data changed.
    static constexpr const char* DATA_UPDATE = "onModelDataUpdated";

    explicit MVCEvent(std::string type, rt::Value data = nullptr, bool bubbles = false,
                      bool cancelable = false);

    const rt::Value& data() const { return data_; }
    void setData(rt::Value data) { data_ = std::move(data); }

    /// The copy carries the same datum, not a copy of it.
    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;

private:
    rt::Value data_;
};

} // namespace orvane
