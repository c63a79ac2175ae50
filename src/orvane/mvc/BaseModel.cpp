/*
 * Finishes the base class's creation step before initModel() runs, and wraps sent data in an
 * MVCEvent.
 */
#include "orvane/mvc/BaseModel.h"

#include "orvane/mvc/MVCEvent.h"

namespace orvane {

void BaseModel::created() {
    MVCObject::created();
    initModel();
}

void BaseModel::sendEvent(const std::string& type, const rt::Value& data) {
    dispatchEvent(rt::make<MVCEvent>(type, data));
}

} // namespace orvane
