#include "orvane/framework/assistant/ui/NormalLayer.h"

#include "orvane/framework/assistant/ui/DisplayLayer.h"

namespace orvane {
namespace {

DisplayLayer& layer() {
    static auto* layer = new DisplayLayer("NormalLayer");
    return *layer;
}

} // namespace

void NormalLayer::INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
    layer().init(container);
}

void NormalLayer::add(const rt::Ref<rt::DisplayObject>& child, int index) {
    layer().addAtBottomOutOfRange(child, index, AUTO);
}

void NormalLayer::remove(rt::DisplayObject& child) {
    layer().remove(child);
}

double NormalLayer::mouseX() {
    return layer().mouseX();
}

double NormalLayer::mouseY() {
    return layer().mouseY();
}

int NormalLayer::numChildren() {
    return layer().numChildren();
}

rt::DisplayObjectContainer* NormalLayer::container() {
    return layer().hasContainer() ? &layer().container() : nullptr;
}

} // namespace orvane
