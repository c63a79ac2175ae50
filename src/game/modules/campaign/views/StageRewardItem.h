#pragma once
// One probable reward of a stage: the item's icon on its quality's background.

#include "game/common/components/GoodsItemIcon.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

class StageRewardItem : public orvane::ListItem {
    RT_CLASS(StageRewardItem, orvane::ListItem, "game.modules.campaign.views")

public:
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;

    void dispose() override;

    static void declare(rt::Describer<StageRewardItem>& d);

protected:
    void _updateUI() override;
    void _releaseSkin() override;

private:
    void clearIcon();

    rt::Ref<GoodsItemIcon> icon_;
};

} // namespace game
