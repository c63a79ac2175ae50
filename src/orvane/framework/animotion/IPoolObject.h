#pragma once
// What the animation pool asks of an object it keeps: the key of the pool it belongs to, and an
// end that can take the shared resources of the whole key with it.

#include <string>

namespace orvane {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    /// The pool key, shared by every object made from one animation.
    virtual const std::string& gcId() const = 0;
    /// Ends the object; with `all`, the resources shared under its key end too.
    virtual void dispose(bool all) = 0;
};

} // namespace orvane
