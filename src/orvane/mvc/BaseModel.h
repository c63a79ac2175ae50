#pragma once
// The base of every model: a registry singleton that holds state, pushes its bound properties from
// their setters and may send events of its own.

#include <string>

#include "orvane/mvc/MVCObject.h"

namespace orvane {

class BaseModel : public MVCObject {
    RT_CLASS(BaseModel, MVCObject, "orvane.mvc")

public:
    /// Sends an MVCEvent of the type that carries the datum.
    void sendEvent(const std::string& type, const rt::Value& data = nullptr);

protected:
    void created() override;
    /// The model's own set-up. It runs before the registry registers and injects the model, so
    /// injected members are still empty and a push would fail.
    virtual void initModel() {}
};

} // namespace orvane
