#pragma once
// A goods row of the shop: its name, its price beside the picture of its currency, its item icon
// on the background of its quality, the label that marks it hot, new or reduced, and its
// description as a roll-over tip. The filled row is kept as one picture.

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "runtime/text/TextField.h"

namespace game {

class ShopItem : public BaseIconListItem {
    RT_CLASS(ShopItem, BaseIconListItem, "game.modules.shop.views")

public:
    static constexpr const char* LAYOUT = "KUI_ShopItemUI";
    /// The goods' labelType values.
    static constexpr int LABEL_NONE = 0;
    static constexpr int LABEL_HOT = 1;
    static constexpr int LABEL_NEW = 2;
    static constexpr int LABEL_OFF = 3;

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtPrice;
    rt::Ref<orvane::KUIBmpMC> mcCoin;
    rt::Ref<rt::DisplayObject> mcHot;
    rt::Ref<rt::DisplayObject> mcNew;
    rt::Ref<rt::DisplayObject> mcOff;

    /// The goods row shown, none while the row is empty.
    rt::Ref<CStoreGoodsVo> goods() const { return m_objData.as<CStoreGoodsVo>(); }

    static void declare(rt::Describer<ShopItem>& d);

protected:
    void _updateUI() override;

private:
    void showTexts(const CStoreGoodsVo& goods);
    void showLabel(int labelType);
};

} // namespace game
