#pragma once
// The list of everything that a dig found, in one row of seven goods icons with their
// quantities, which a touch may slide along; shown at the end of the reveal.

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace game {

class WabaoRewardPaneBig : public orvane::BaseComponent {
    RT_CLASS(WabaoRewardPaneBig, orvane::BaseComponent, "game.modules.wabao.views")

public:
    static constexpr int COLUMNS = 7;
    static constexpr int PAGE_WIDTH = 665;
    static constexpr int PAGE_HEIGHT = 96;
    static constexpr int ITEM_SPACE = 95;

    rt::Ref<orvane::ScrollPageList> listGifts;

    /// Shows the items (RewardVO records), in their order.
    void show(const rt::Value& items);
    /// Empties the list and hides the pane.
    void hide();

    static void declare(rt::Describer<WabaoRewardPaneBig>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
};

} // namespace game
