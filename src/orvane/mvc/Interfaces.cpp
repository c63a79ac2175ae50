/*
 * Forwards to the shared registry with definition() as the key, so a push or a binding made
 * through one object counts for its whole class.
 */
#include "orvane/mvc/Interfaces.h"

#include "orvane/mvc/MVCCharge.h"

namespace orvane {

MVCCharge& IMVCObject::mvcCharge() const {
    return MVCCharge::Instance();
}

void IMVCObject::uploadBinding(std::string_view property) {
    mvcCharge().uploadBinding(definition(), property);
}

void IMVCObject::bind(std::string_view targetMember, const rt::ClassInfo& sourceClass,
                      std::string_view sourceProperty, BindingType type) {
    mvcCharge().bind(sourceClass, sourceProperty, definition(), targetMember, type);
}

} // namespace orvane
