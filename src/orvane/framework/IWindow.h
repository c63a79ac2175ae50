#pragma once
// What the game asks of every window: show it with a datum, hide it, move it, make an asset of its
// skin library, end it.

#include <string>

#include "orvane/mvc/Interfaces.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace rt {
class DisplayObject;
}

namespace orvane {

class IWindow : public virtual ISingletonCarrier {
public:
    virtual void show(bool center, const rt::Value& data = nullptr) = 0;
    virtual void hide() = 0;
    virtual void moveTo(double x, double y) = 0;
    /// A new instance of a symbol of the loaded skin libraries.
    virtual rt::Ref<rt::DisplayObject> getAssetByClassName(const std::string& className) = 0;
    virtual void dispose() = 0;
    /// The datum of the last show.
    virtual const rt::Value& dataFromShow() const = 0;
    virtual bool isModal() const = 0;
};

} // namespace orvane
