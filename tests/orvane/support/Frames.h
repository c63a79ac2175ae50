#pragma once
// Drives the frame loop by hand: one frame is the display list's per-frame broadcast, which a
// host sends from its stage.

#include "runtime/display/DisplayObject.h"

namespace orvane::test {

inline void frame() {
    rt::DisplayObject::broadcastEnterFrame();
}

inline void frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

} // namespace orvane::test
