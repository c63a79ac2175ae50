#pragma once
// What every layout element is: a display object built from its own copy of a child descriptor,
// that gives back its shared resources when it is disposed.

namespace orvane {

class IKUIDisplayObject {
public:
    virtual ~IKUIDisplayObject() = default;
    virtual void dispose() = 0;
};

} // namespace orvane
