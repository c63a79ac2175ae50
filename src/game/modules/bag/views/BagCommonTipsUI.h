#pragma once
// The tip of an egg or a prop item in the bag: its icon, name, price, short tip and description
// from its static record.

#include "game/common/components/ComplexTip.h"
#include "game/common/components/GoodsItemIcon.h"
#include "game/common/components/HeldIcon.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class BagModel;

class BagCommonTipsUI : public ComplexTip {
    RT_CLASS(BagCommonTipsUI, ComplexTip, "game.modules.bag.views")

public:
    static constexpr const char* LAYOUT = "KUI_BagCommonTipUI";
    /// The price text, filled with the record's price.
    static constexpr int LANG_PRICE = 890426;

    BagCommonTipsUI();

    rt::Ref<rt::TextField> txtPrice;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtTip;
    rt::Ref<rt::TextField> txtDesc;
    rt::Ref<orvane::KUIBmpMC> mcIconBg;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;

    void updateUI() override;
    void dispose() override;

    static void declare(rt::Describer<BagCommonTipsUI>& d);

protected:
    void _releaseSkin() override;

private:
    void clearIcon();

    HeldIcon icon_;
};

} // namespace game
