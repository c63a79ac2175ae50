#pragma once
// What a drag source tells the drag and drop manager. A source is also an event dispatcher: it
// sends the drag's events (DragDropEvent) to its own listeners.

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"

namespace orvane {

class IDrop;

class IDrag {
public:
    virtual ~IDrag() = default;

    /// Carried by every event of the drag.
    virtual rt::Value dragData() const = 0;
    /// Where the drag comes from; for the game's own use.
    virtual rt::Value dragFrom() const = 0;
    /// What moves under the pointer; none for the manager's default body.
    virtual rt::Ref<rt::DisplayObject> dragBody() const = 0;
    /// A MouseDrag lock mode.
    virtual int dragLock() const = 0;
    /// On a release over no target: true ends the drag without a target, false names the source
    /// itself as the target when it is also a drop target.
    virtual bool autoStop() const = 0;
    virtual bool dragEnabled() const = 0;
    virtual void setDragEnabled(bool enabled) = 0;
    /// True: the drag starts at the first pointer move after the press, and a release before it
    /// cancels; false: it starts at the press.
    virtual bool dragStartUntilFirstMove() const = 0;
    /// A drop target took the drag.
    virtual void acceptedByDrop(IDrop& target) = 0;
};

} // namespace orvane
