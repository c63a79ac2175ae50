#include "orvane/framework/assistant/ui/PopUpManager.h"

#include "orvane/framework/assistant/ui/DisplayLayer.h"

namespace orvane {
namespace {

DisplayLayer& layer() {
    static auto* layer = new DisplayLayer("PopUpManager");
    return *layer;
}

} // namespace

void PopUpManager::INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
    layer().init(container);
}

void PopUpManager::add(const rt::Ref<rt::DisplayObject>& child, int index) {
    layer().addAtBottomOutOfRange(child, index, AUTO);
}

void PopUpManager::remove(rt::DisplayObject& child) {
    layer().remove(child);
}

double PopUpManager::mouseX() {
    return layer().mouseX();
}

double PopUpManager::mouseY() {
    return layer().mouseY();
}

int PopUpManager::numChildren() {
    return layer().numChildren();
}

rt::DisplayObjectContainer* PopUpManager::container() {
    return layer().hasContainer() ? &layer().container() : nullptr;
}

} // namespace orvane
