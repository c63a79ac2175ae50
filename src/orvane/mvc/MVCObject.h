#pragma once
// The common base of the framework's non-visual objects: models, commands, modules, controller
// components and the game's battle controls. An event dispatcher that knows its own class, reaches
// the registry, sends commands and pushes the bindings of its own properties. Listeners registered
// on it are held weakly unless the caller asks otherwise.

#include <string_view>

#include "orvane/mvc/Interfaces.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {

class MVCObject : public rt::EventDispatcher, public virtual IMVCObject {
    RT_CLASS(MVCObject, rt::EventDispatcher, "orvane.mvc")

public:
    const rt::ClassInfo& definition() const final;
    const rt::ClassInfo& description() const final;

    /// Clears every binding of this class and, when this is the registered instance of its class,
    /// unregisters it. Injected members are left as they are.
    void dispose() override;
};

} // namespace orvane
