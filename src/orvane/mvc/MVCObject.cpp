#include "orvane/mvc/MVCObject.h"

namespace orvane {

const rt::ClassInfo& MVCObject::definition() const {
    return classInfo();
}

const rt::ClassInfo& MVCObject::description() const {
    return mvcCharge().getDescription(*this);
}

void MVCObject::dispose() {
    // Without a registry there is nothing to leave; building one just for that would be waste.
    if (MVCCharge::exists()) {
        MVCCharge& registry = MVCCharge::Instance();
        const rt::ClassInfo& own = definition();
        registry.clearBindings(own);
        if (registry.registeredInstance(own).get() == this)
            registry.delSingleton(own);
    }
    EventDispatcher::dispose();
}

} // namespace orvane
