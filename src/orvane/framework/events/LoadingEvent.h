#pragma once
// The names of the three events that drive the loading panel. The events themselves travel on the
// global bus as GBCEvents; this class exists for the names and for code that sends one directly.

#include "orvane/mvc/MVCEvent.h"

namespace orvane {

class LoadingEvent : public MVCEvent {
public:
    static constexpr const char* SHOW_LOADING_PANE = "showLoadingPane";
    static constexpr const char* SET_LOADING_PROGRESS = "setLoadingProgress";
    static constexpr const char* HIDE_LOADING_PANE = "hideLoadingPane";

    using MVCEvent::MVCEvent;

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;
};

} // namespace orvane
