#pragma once
// One request in flight between its call and its answer, as the request service sees it: it tells
// the service through HTTPServiceEvent when its answer has been handled or its transport failed,
// can be sent again, and says whether it shows the waiting overlay.

#include <string>

#include "runtime/event/EventDispatcher.h"

namespace game {

class ICommunicationCell : public rt::EventDispatcher {
public:
    /// Sends the same envelope again.
    virtual void retry() = 0;
    /// Closes the connection and lets go of the callback and the envelope.
    void dispose() override { rt::EventDispatcher::dispose(); }
    /// The layout of the waiting overlay; empty for a silent request, which neither shows the
    /// overlay nor raises the network alert.
    virtual const std::string& loadingType() const = 0;
    bool silent() const { return loadingType().empty(); }
};

} // namespace game
