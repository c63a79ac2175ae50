/*
 * Puts objects on one container and takes them off, turning an index out of range into the top or
 * the bottom, whichever the method called stands for. Apart from remove, which answers false
 * without a container, these methods go through container() and throw when there is none.
 */
#include "orvane/framework/assistant/ui/DisplayLayer.h"

#include <algorithm>

#include "orvane/framework/Error.h"

namespace orvane {
namespace {

/// An index one past the end means the top, also for a child that stands on the layer already.
void insertAt(rt::DisplayObjectContainer& layer, const rt::Ref<rt::DisplayObject>& child, int index) {
    // Moving a child does not raise the count, so its highest place is one lower. With three
    // children, index 3 becomes 2 for one of them but stays 3 for a newcomer.
    if (child && child->parent() == &layer)
        index = std::min(index, layer.numChildren() - 1);
    layer.addChildAt(child, index);
}

} // namespace

rt::DisplayObjectContainer& DisplayLayer::container() const {
    rt::DisplayObjectContainer* layer = container_.get();
    if (!layer)
        throw Error(facade_ + " has no layer: call " + facade_ + "::INIT with its container first");
    return *layer;
}

void DisplayLayer::addOnTopOutOfRange(const rt::Ref<rt::DisplayObject>& child, int index) {
    rt::DisplayObjectContainer& layer = container();
    if (index < 0 || index > layer.numChildren())
        layer.addChild(child);
    else
        insertAt(layer, child, index);
}

void DisplayLayer::addAtBottomOutOfRange(const rt::Ref<rt::DisplayObject>& child, int index, int top) {
    rt::DisplayObjectContainer& layer = container();
    // Tested before the range check, which would send an out-of-range `top` to the bottom.
    if (index == top) {
        layer.addChild(child);
        return;
    }
    insertAt(layer, child, index < 0 || index > layer.numChildren() ? 0 : index);
}

bool DisplayLayer::remove(rt::DisplayObject& child) {
    rt::DisplayObjectContainer* layer = container_.get();
    if (!layer || child.parent() != layer)
        return false;
    layer->removeChild(child);
    return true;
}

void DisplayLayer::clear() {
    rt::DisplayObjectContainer& layer = container();
    while (layer.numChildren() > 0)
        layer.removeChildAt(0);
}

} // namespace orvane
