/*
 * Shows one portrait of a set and hides the rest, sliding the shown one in along x. The class
 * keeps no state: the caller holds the tween, passes it back as current and stores what show or
 * stop answers.
 */
#include "game/modules/login/views/PortraitSlide.h"

#include <cmath>

#include "runtime/tween/DisplayTween.h"

namespace game {

// At t = 0.5 the result is 1 - 2^-5 = 0.96875. The formula reaches only about 0.999 at t = 1, so
// the end is answered as exactly 1 and the portrait lands on its target.
double PortraitSlide::expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
}

rt::Ref<rt::Tween> PortraitSlide::show(std::span<const rt::Ref<rt::DisplayObject>> portraits, int index,
                                       Path path, double seconds, const rt::Ref<rt::Tween>& current) {
    // The old slide ends first; otherwise two tweens could write the x of the same portrait.
    stop(current);
    rt::Ref<rt::DisplayObject> shown;
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        // Null entries are skipped but still count, so the index keeps its meaning. An index such
        // as -1 matches none: all portraits hide and the answer is null.
        if (!portraits[i])
            continue;
        bool chosen = static_cast<int>(i) == index;
        portraits[i]->setVisible(chosen);
        if (chosen)
            shown = portraits[i];
    }
    if (!shown)
        return nullptr;
    return rt::DisplayTween::fromTo(shown, seconds, {.x = path.from}, {.x = path.to}, {.ease = &expoOut});
}

// Answering null lets a caller stop the slide and drop its reference in one assignment.
rt::Ref<rt::Tween> PortraitSlide::stop(const rt::Ref<rt::Tween>& current) {
    if (current)
        current->kill();
    return nullptr;
}

} // namespace game
