/*
 * Moves display objects after the pointer once a frame. startDrag() stores a record for an object
 * and registers the frame handler; onFrame() takes the recorded objects that have a parent through
 * moveOne(), which works out a target from the lock type, and apply(), which holds it to the
 * bounds. Ending the last drag takes the handler out of the frame loop again.
 */
#include "orvane/framework/assistant/manager/MouseDrag.h"

#include <algorithm>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {
namespace {

rt::Ref<MouseDrag>& sharedMouseDrag() {
    // Never destroyed: a manager still dragging at exit must not outlive the runtime's statics.
    static auto* slot = new rt::Ref<MouseDrag>();
    return *slot;
}

// Both ends count, and they may come in either order: a rectangle at 100 with width -50 admits 50
// to 100.
bool between(double value, double a, double b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

} // namespace

MouseDrag& MouseDrag::Instance() {
    rt::Ref<MouseDrag>& slot = sharedMouseDrag();
    if (!slot)
        slot = rt::Ref<MouseDrag>(new MouseDrag());
    return *slot;
}

void MouseDrag::startDrag(const rt::Ref<rt::DisplayObject>& object, int lockType,
                          std::optional<rt::Rectangle> bounds, bool autoRelease, const Handler& dragging,
                          Arguments draggingArguments) {
    if (!object)
        throw ArgumentError("MouseDrag.startDrag的第一个参数必须是显示对象！");
    if (m_mapTargets.hasKey(object)) {
        rt::log("MouseDrag.startDrag,对象已经存在!");
        return;
    }
    // msx and msy keep where the pointer took hold, in the object's own coordinates.
    Record record{.lockType = lockType,
                  .rect = bounds,
                  .autoRelease = autoRelease,
                  .msx = object->mouseX(),
                  .msy = object->mouseY(),
                  .dragging = dragging,
                  .draggingParams = std::move(draggingArguments)};
    m_mapTargets.add(object, std::move(record));
    EnterFrame::Instance().add(frameHandler());
}

void MouseDrag::stopDrag(const rt::DisplayObject* object) {
    m_mapTargets.remove(rt::Ref<rt::DisplayObject>(const_cast<rt::DisplayObject*>(object)));
    if (m_mapTargets.isEmpty())
        unregisterFrame();
}

bool MouseDrag::hasTarget(const rt::DisplayObject* object) const {
    return m_mapTargets.hasKey(rt::Ref<rt::DisplayObject>(const_cast<rt::DisplayObject*>(object)));
}

void MouseDrag::stopAllDrag() {
    m_mapTargets.clear();
    unregisterFrame();
}

void MouseDrag::dispose() {
    rt::Ref<MouseDrag> keep(this);
    stopAllDrag();
    if (sharedMouseDrag().get() == this)
        sharedMouseDrag() = nullptr;
    rt::Object::dispose();
}

void MouseDrag::onFrame() {
    if (m_mapTargets.isEmpty()) {
        unregisterFrame();
        return;
    }
    for (const rt::Ref<rt::DisplayObject>& object : m_mapTargets.keys()) {
        // A dragging handler called earlier in this loop may have stopped this drag, so the record
        // is looked up for each key.
        Record* record = m_mapTargets.lookup(object);
        if (!record)
            continue;
        // Without auto-release a record stays while its object has no parent, and moving resumes
        // once it has one.
        if (object->parent()) {
            moveOne(*object, *record);
            // The call may stop drags; take the record afresh.
            record = m_mapTargets.lookup(object);
            if (record && record->dragging) {
                // Copies, as the handler may stop this drag and so destroy the record.
                Handler dragging = record->dragging;
                Arguments arguments = record->draggingParams;
                dragging(arguments);
            }
        } else if (record->autoRelease) {
            stopDrag(object.get());
        }
    }
}

void MouseDrag::moveOne(rt::DisplayObject& object, Record& record) {
    rt::DisplayObjectContainer& parent = *object.parent();
    switch (record.lockType) {
    case DEFAULT:
        // With the hold at 10, the pointer now at 14 and x at 100, the object goes to 104, which
        // brings the hold back under the pointer if nothing is scaled.
        apply(object, record, object.x() + (object.mouseX() - record.msx),
              object.y() + (object.mouseY() - record.msy));
        record.msx = object.mouseX();
        record.msy = object.mouseY();
        break;
    case CENTER: {
        rt::Rectangle b = object.getBounds(&parent);
        // Bounds from 20 with width 100 have their centre at 70; with the pointer at 90 and x at
        // 30 the object goes to 50.
        apply(object, record, object.x() - (b.x + b.width / 2 - parent.mouseX()),
              object.y() - (b.y + b.height / 2 - parent.mouseY()));
        break;
    }
    case REGISTRATION: apply(object, record, parent.mouseX(), parent.mouseY()); break;
    // An unknown lock type moves nothing, though the dragging handler is still called.
    default: break;
    }
}

void MouseDrag::apply(rt::DisplayObject& object, const Record& record, double x, double y) {
    const std::optional<rt::Rectangle>& rect = record.rect;
    // Each axis is judged alone, so an object can slide along an edge. A step past the bounds is
    // skipped, not shortened: with a right end of 100, going from 96 to 105 leaves x at 96.
    if (!rect || between(x, rect->left(), rect->right()))
        object.setX(x);
    if (!rect || between(y, rect->top(), rect->bottom()))
        object.setY(y);
}

Handler MouseDrag::frameHandler() {
    return handler(this, &MouseDrag::onFrame);
}

void MouseDrag::unregisterFrame() {
    EnterFrame::Instance().remove(frameHandler());
}

} // namespace orvane
