/*
 * Copies the pointer's positions and its weakly held related object into another event, as a
 * subclass's clone() needs, and formats the positions for describe().
 */
#include "runtime/input/PointerEvent.h"

#include <fmt/format.h>

#include "runtime/display/InteractiveObject.h"

namespace rt {

void PointerEvent::copyPointerTo(PointerEvent& other) const {
    other.localX_ = localX_;
    other.localY_ = localY_;
    other.stageX_ = stageX_;
    other.stageY_ = stageY_;
    other.related_ = related_;
}

std::string PointerEvent::pointerText() const {
    return fmt::format("localX={} localY={} stageX={} stageY={}", localX_, localY_, stageX_, stageY_);
}

} // namespace rt
