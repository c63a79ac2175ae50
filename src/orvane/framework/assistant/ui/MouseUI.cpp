/*
 * Keeps one custom cursor on the mouse layer and lets MouseDrag move it with the pointer. setUI
 * swaps the cursor, its drag and the visibility of the system pointer together; the other methods
 * forward to the DisplayLayer.
 */
#include "orvane/framework/assistant/ui/MouseUI.h"

#include "orvane/framework/assistant/ui/DisplayLayer.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"

namespace orvane {
namespace {

struct MouseLayer {
    DisplayLayer layer{"MouseUI"};
    // Weak, so ui() answers none once the cursor has been freed elsewhere.
    rt::Weak<rt::DisplayObject> cursor;
};

MouseLayer& mouseLayer() {
    static auto* layer = new MouseLayer();
    return *layer;
}

void showSystemPointer(bool visible) {
    // Without a current host there is no stage to ask, and the call does nothing.
    if (rt::Host::hasCurrent())
        rt::Host::current().stage().setPointerVisible(visible);
}

} // namespace

void MouseUI::INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
    mouseLayer().layer.init(container);
}

void MouseUI::setUI(const rt::Ref<rt::DisplayObject>& cursor, int lockType) {
    MouseLayer& mouse = mouseLayer();
    if (!mouse.layer.hasContainer()) {
        rt::log("MouseUI.setUI失败，因为_mouseContainer不存在!,请调用MouseUI.INIT传递容器！");
        return;
    }
    // The old drag must end even when the same cursor is set again, because startDrag keeps the
    // first settings of an object already dragged and would ignore the new lock mode.
    if (rt::Ref<rt::DisplayObject> old = mouse.cursor.lock()) {
        mouse.layer.remove(*old);
        MouseDrag::Instance().stopDrag(old.get());
    }
    mouse.cursor = cursor;
    if (cursor) {
        // Added before the drag starts: the drag releases itself once its object has no parent.
        mouse.layer.container().addChild(cursor);
        MouseDrag::Instance().startDrag(cursor, lockType);
        showSystemPointer(false);
    } else {
        showSystemPointer(true);
    }
}

rt::DisplayObject* MouseUI::ui() {
    return mouseLayer().cursor.get();
}

void MouseUI::add(const rt::Ref<rt::DisplayObject>& child, int index) {
    mouseLayer().layer.addOnTopOutOfRange(child, index);
}

bool MouseUI::remove(rt::DisplayObject& child) {
    return mouseLayer().layer.remove(child);
}

rt::DisplayObjectContainer* MouseUI::container() {
    return mouseLayer().layer.hasContainer() ? &mouseLayer().layer.container() : nullptr;
}

} // namespace orvane
