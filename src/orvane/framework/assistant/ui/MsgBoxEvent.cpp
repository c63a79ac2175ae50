#include "orvane/framework/assistant/ui/MsgBoxEvent.h"

namespace orvane {

MsgBoxEvent::MsgBoxEvent(std::string type, int button, Arguments params, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), button_(button), params_(std::move(params)) {}

rt::Ref<rt::Event> MsgBoxEvent::clone() const {
    return rt::make<MsgBoxEvent>(type(), button_, params_, bubbles(), cancelable());
}

std::string MsgBoxEvent::describe() const {
    return formatEvent("MsgBoxEvent");
}

} // namespace orvane
