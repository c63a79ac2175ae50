#pragma once
// An event of a drag: its source, its target (or none) and the source's drag data. The source
// sends the start, the per-frame step, the release without a drop and the stop; the target sends
// the drop.

#include "orvane/mvc/MVCEvent.h"

namespace orvane {

class IDrag;
class IDrop;

class DragDropEvent : public MVCEvent {
public:
    static constexpr const char* START = "onStartDrag";
    static constexpr const char* DRAGGING = "onDragging";
    static constexpr const char* RELEASE_WITHOUT_DROP = "onReleaseWithoutDrop";
    static constexpr const char* DROP = "onDrop";
    static constexpr const char* STOP = "onStopDrag";

    DragDropEvent(std::string type, IDrag* from, IDrop* to, rt::Value data, bool bubbles = false,
                  bool cancelable = false);

    /// The source, or none once it is freed.
    IDrag* from() const;
    /// The target, or none.
    IDrop* to() const;

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;

private:
    // The objects guard the contracts: a contract is answered only while its object lives.
    rt::Weak<rt::Object> fromObject_;
    IDrag* from_;
    rt::Weak<rt::Object> toObject_;
    IDrop* to_;
};

} // namespace orvane
