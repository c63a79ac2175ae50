#pragma once
// What a drop target tells the drag and drop manager. A target is also an event dispatcher: it
// sends the drop event (DragDropEvent) to its own listeners.

#include "runtime/core/Value.h"

namespace orvane {

class IDrag;

class IDrop {
public:
    virtual ~IDrop() = default;

    /// Asked on a release over the target while drops are enabled: true takes the drop.
    virtual bool dropHandle(IDrag& source) = 0;
    virtual bool dropEnabled() const = 0;
    virtual void setDropEnabled(bool enabled) = 0;
    /// Where the drop goes; for the game's own use.
    virtual rt::Value dropTo() const = 0;
};

} // namespace orvane
