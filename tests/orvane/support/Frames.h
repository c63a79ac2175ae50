#pragma once
// Drives the frame loop by hand: one frame is one per-frame event on the loop's frame source.

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/event/Event.h"

namespace orvane::test {

inline void frame() {
    EnterFrame::Instance().frameSource().dispatchEvent(rt::make<rt::Event>(rt::Event::ENTER_FRAME));
}

inline void frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

} // namespace orvane::test
