#pragma once
// The static facade of the mouse-UI layer, the topmost: a custom cursor and drag bodies stand
// here. The layer and everything on it ignore the mouse (the entry class sets that up).

#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class MouseUI {
public:
    MouseUI() = delete;

    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container);
    /// Installs a picture as the custom cursor, dragged in the lock mode given (a MouseDrag mode)
    /// with the system pointer hidden; none removes the custom cursor and shows the pointer again.
    /// Before INIT it only writes a line to the log.
    static void setUI(const rt::Ref<rt::DisplayObject>& cursor, int lockType = MouseDrag::DEFAULT);
    /// The custom cursor, or none.
    static rt::DisplayObject* ui();
    /// A negative index or one past the end puts the object on top, any other inserts it there.
    static void add(const rt::Ref<rt::DisplayObject>& child, int index = -1);
    /// Answers whether the object stood on this layer and was taken off.
    static bool remove(rt::DisplayObject& child);
    /// The layer, or none before INIT.
    static rt::DisplayObjectContainer* container();
};

} // namespace orvane
