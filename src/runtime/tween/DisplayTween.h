#pragma once
// Tweens of the usual properties of a display object, through its own setters: position, alpha,
// scales, rotation and the measured size.
//
//     DisplayTween::to(body, 1.0, {.x = 640, .y = 384});
//     DisplayTween::fromTo(bubble, 1.0, {.y = 384, .alpha = 1}, {.y = 284, .alpha = 0}, options);

#include <optional>
#include <vector>

#include "runtime/tween/Tween.h"

namespace rt {

class DisplayObject;

/// The properties to move; those left empty stay as they are.
struct DisplayValues {
    std::optional<double> x, y, alpha, scaleX, scaleY, rotation, width, height;
};

class DisplayTween {
public:
    static Ref<Tween> to(const Ref<DisplayObject>& target, double seconds, const DisplayValues& to,
                         TweenOptions options = {});
    /// Starts from the given values, set at once; a property given only among the ends starts
    /// from its value when the tween begins.
    static Ref<Tween> fromTo(const Ref<DisplayObject>& target, double seconds, const DisplayValues& from,
                             const DisplayValues& to, TweenOptions options = {});
    /// The tween properties for the ends (and starts).
    static std::vector<TweenProperty> properties(const DisplayValues& to, const DisplayValues& from = {});
};

} // namespace rt
