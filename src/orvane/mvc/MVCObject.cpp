#include "orvane/mvc/MVCObject.h"

namespace orvane {

MVCCharge& MVCObject::mvcCharge() const {
    return MVCCharge::Instance();
}

const rt::ClassInfo& MVCObject::definition() const {
    return classInfo();
}

const rt::ClassInfo& MVCObject::description() const {
    return mvcCharge().getDescription(*this);
}

void MVCObject::uploadBinding(std::string_view property) {
    mvcCharge().uploadBinding(definition(), property);
}

void MVCObject::bind(std::string_view targetMember, const rt::ClassInfo& sourceClass,
                     std::string_view sourceProperty, BindingType type) {
    mvcCharge().bind(sourceClass, sourceProperty, definition(), targetMember, type);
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
