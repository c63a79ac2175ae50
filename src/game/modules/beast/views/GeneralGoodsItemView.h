#pragma once
// A goods icon with its quantity: the icon item, and "x" with the datum's `qty` (or "x1" for a
// datum without one) in `txtQty`. Used over the layout "KUI_IconWithNumNoBdUI" in reward rows.

#include "game/modules/beast/views/SimpleIconListItem.h"
#include "runtime/text/TextField.h"

namespace game {

class GeneralGoodsItemView : public SimpleIconListItem {
    RT_CLASS(GeneralGoodsItemView, SimpleIconListItem, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_IconWithNumNoBdUI";
    static constexpr const char* QUANTITY_MARK = "x";

    rt::Ref<rt::TextField> txtQty;

    static void declare(rt::Describer<GeneralGoodsItemView>& d);

protected:
    void _updateUI() override;
};

} // namespace game
