#pragma once
// The portrait of a role class that slides in from the left when its class is chosen, in the role
// list and in role creation: the chosen portrait shows and moves, the other two hide.

#include <span>

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tween.h"

namespace game {

class PortraitSlide {
public:
    PortraitSlide() = delete;

    struct Path {
        double from = 0;
        double to = 0;
    };

    /// Exponential ease-out: most of the way at once, then settling.
    static double expoOut(double t);

    /// Shows the portrait of the index (none for an index outside) sliding along the path, and
    /// answers the slide; a slide under way stops first.
    static rt::Ref<rt::Tween> show(std::span<const rt::Ref<rt::DisplayObject>> portraits, int index,
                                   Path path, double seconds, const rt::Ref<rt::Tween>& current);
    /// Stops a slide; answers none.
    static rt::Ref<rt::Tween> stop(const rt::Ref<rt::Tween>& current);
};

} // namespace game
