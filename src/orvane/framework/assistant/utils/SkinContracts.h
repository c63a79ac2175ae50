#pragma once
// What the skin binder asks of the objects it meets: a controller that wraps a skin, a display
// element whose built children are reachable by name beyond its display children, and a clip
// that can be stopped.

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace orvane {

/// A controller of a skin: a component that binds the skin's named children to its own fields.
class ISkinnable {
public:
    virtual ~ISkinnable() = default;
    virtual rt::DisplayObjectContainer* skin() const = 0;
    /// Takes the skin and binds its named children in turn.
    virtual void setSkin(const rt::Ref<rt::DisplayObjectContainer>& skin) = 0;
};

/// A display element that keeps each built child under its name.
class INamedChildren {
public:
    virtual ~INamedChildren() = default;
    /// The child kept under the name, or empty.
    virtual rt::Ref<rt::DisplayObject> namedChild(std::string_view name) const = 0;
};

/// A display object that plays frames by itself and can be stopped.
class IClip {
public:
    virtual ~IClip() = default;
    virtual void stop() = 0;
};

} // namespace orvane
