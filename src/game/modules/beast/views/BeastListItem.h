#pragma once
// An entry of the beast window's list: a beast (its unit icon on the frame of its own quality,
// with the in-battle mark) or a stack of eggs (its item icon on the neutral frame, with the
// quantity). Every redraw sets all four controls, so that a reused entry keeps nothing of the
// record it showed before.

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/text/TextField.h"

namespace game {

class BeastListItem : public BaseIconListItem {
    RT_CLASS(BeastListItem, BaseIconListItem, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastIconItemUI";

    rt::Ref<rt::DisplayObject> mcIsBattle;
    rt::Ref<rt::TextField> txtQty;
    /// The plate under the quantity, shown with it.
    rt::Ref<rt::DisplayObject> imgQtyPlate;

    /// Redraws the entry from its datum, which may have changed in place.
    void refresh();

    static void declare(rt::Describer<BeastListItem>& d);

protected:
    void _updateUI() override;

private:
    void drawBeast(const UnitVO& beast);
    void drawEgg(const BagItemVO& egg);
};

} // namespace game
