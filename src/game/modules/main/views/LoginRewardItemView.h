#pragma once
// One day of the login reward grid: the gift's icon and quantity and its day, covered once
// claimed, and marked while it is the gift to claim and due.

#include "game/common/components/GoodsItemIcon.h"
#include "game/modules/config/models/tables/CLoginGifts.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class LoginRewardItemView : public orvane::ListItem {
    RT_CLASS(LoginRewardItemView, orvane::ListItem, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_LoginRewardItemUI";
    static constexpr const char* COUNT_MARK = "×";
    /// "第[$_var0$]天", the day of the gift.
    static constexpr int LANG_DAY = 890652;
    /// The day's text once claimed (markup).
    static constexpr int LANG_CLAIMED = 890653;

    rt::Ref<rt::DisplayObject> mcEnable;
    rt::Ref<rt::DisplayObject> mcMask;
    rt::Ref<rt::TextField> txtDaily;
    rt::Ref<rt::TextField> txtCount;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;

    /// Redraws the cell from its record and the role model's gift state.
    void updateHas();
    const rt::Ref<CLoginGiftsVo>& gift() const { return gift_; }
    const rt::Ref<GoodsItemIcon>& icon() const { return icon_; }

    void dispose() override;

    static void declare(rt::Describer<LoginRewardItemView>& d);

protected:
    void _updateUI() override;

private:
    void showIcon();
    void showState();
    void clearIcon();

    rt::Ref<CLoginGiftsVo> gift_;
    rt::Ref<GoodsItemIcon> icon_;
};

} // namespace game
