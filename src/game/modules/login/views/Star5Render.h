#pragma once
// A rating of one to five stars over a skin with the stars star0 to star4.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class Star5Render : public orvane::BaseComponent {
    RT_CLASS(Star5Render, orvane::BaseComponent, "game.modules.login.views")

public:
    static constexpr int MAX_STARS = 5;

    rt::Ref<rt::DisplayObject> star0, star1, star2, star3, star4;

    /// Shows the first count stars; a count outside 1 to 5 shows none.
    void gotoAndStop(int count);
    int shown() const { return shown_; }

    static void declare(rt::Describer<Star5Render>& d);

private:
    int shown_ = 0;
};

} // namespace game
