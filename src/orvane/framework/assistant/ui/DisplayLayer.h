#pragma once
// One full-screen layer of the framework's stack, as its static facade keeps it: the container
// that the root hands over once, and the rules by which objects are put on it. The layer holds
// its container weakly (the stage owns it) and owns nothing that is put on it.

#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class DisplayLayer {
public:
    /// The facade's name, for the message when it is used before it has a container.
    explicit DisplayLayer(std::string facade) : facade_(std::move(facade)) {}

    void init(const rt::Ref<rt::DisplayObjectContainer>& container) { container_ = container; }
    bool hasContainer() const { return static_cast<bool>(container_); }
    /// Throws Error when init() has not run (or the container is gone).
    rt::DisplayObjectContainer& container() const;

    /// On top for a negative index or one past the end, else inserted there.
    void addOnTopOutOfRange(const rt::Ref<rt::DisplayObject>& child, int index);
    /// On top for `top`; any other index out of range puts it at the bottom.
    void addAtBottomOutOfRange(const rt::Ref<rt::DisplayObject>& child, int index, int top);
    /// Answers whether the object stood on this layer and was taken off.
    bool remove(rt::DisplayObject& child);
    /// Takes off every object, the bottom one first.
    void clear();

    double mouseX() const { return container().mouseX(); }
    double mouseY() const { return container().mouseY(); }
    int numChildren() const { return container().numChildren(); }

private:
    std::string facade_;
    rt::Weak<rt::DisplayObjectContainer> container_;
};

} // namespace orvane
