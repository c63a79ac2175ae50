/*
 * Shows a rating by making the first stars of the skin visible and hiding the others.
 */
#include "game/modules/login/views/Star5Render.h"

namespace game {

void Star5Render::declare(rt::Describer<Star5Render>& d) {
    d.variable("star0", &Star5Render::star0);
    d.variable("star1", &Star5Render::star1);
    d.variable("star2", &Star5Render::star2);
    d.variable("star3", &Star5Render::star3);
    d.variable("star4", &Star5Render::star4);
}

void Star5Render::gotoAndStop(int count) {
    const rt::Ref<rt::DisplayObject>* stars[MAX_STARS] = {&star0, &star1, &star2, &star3, &star4};
    // With 3, star0 to star2 show; 0 or 6 becomes 0, so shown() reports 0 and not the refused
    // count.
    shown_ = count >= 1 && count <= MAX_STARS ? count : 0;
    for (int i = 0; i < MAX_STARS; ++i)
        if (*stars[i])
            (*stars[i])->setVisible(i < shown_);
}

} // namespace game
