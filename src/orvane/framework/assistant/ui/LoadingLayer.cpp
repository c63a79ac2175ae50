/*
 * Forwards each call to one shared DisplayLayer; add and clear throw before INIT, while remove
 * then does nothing.
 */
#include "orvane/framework/assistant/ui/LoadingLayer.h"

#include "orvane/framework/assistant/ui/DisplayLayer.h"

namespace orvane {
namespace {

// Built on first use and never deleted, so it can still be used while other statics are destroyed
// at exit.
DisplayLayer& layer() {
    static auto* layer = new DisplayLayer("LoadingLayer");
    return *layer;
}

} // namespace

void LoadingLayer::INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
    layer().init(container);
}

void LoadingLayer::add(const rt::Ref<rt::DisplayObject>& child) {
    layer().container().addChild(child);
}

void LoadingLayer::remove(rt::DisplayObject& child) {
    layer().remove(child);
}

void LoadingLayer::clear() {
    layer().clear();
}

rt::DisplayObjectContainer* LoadingLayer::container() {
    // Tested first because DisplayLayer::container() throws when it is empty.
    return layer().hasContainer() ? &layer().container() : nullptr;
}

} // namespace orvane
