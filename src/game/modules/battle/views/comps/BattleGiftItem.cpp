/*
 * Shows one drop entry as a list cell: quality frame, item icon, count and a tip with the item's
 * name. _updateUI() redraws all of it from the entry, and _releaseSkin() takes the tip and the
 * icon away before the base release.
 */
#include "game/modules/battle/views/comps/BattleGiftItem.h"

#include <string>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BattleGiftItem::declare(rt::Describer<BattleGiftItem>& d) {
    d.variable("txtInfo", &BattleGiftItem::txtInfo);
}

rt::Ref<BattleDropItemVO> BattleGiftItem::entry() const {
    return data().as<BattleDropItemVO>();
}

// A still picture: drawn once into a bitmap, and the touches go to the item itself.
void BattleGiftItem::_initSkin() {
    BaseIconListItem::_initSkin();
    skin()->setCacheAsBitmap(true);
    setMouseChildren(false);
}

void BattleGiftItem::_updateUI() {
    rt::Ref<BattleDropItemVO> shown = entry();
    // Without an entry or its item data, the icon, tip and count of the entry shown before are
    // cleared, so nothing of it lingers.
    if (!shown || !shown->data) {
        clearIcon();
        setTipText({});
        if (txtInfo)
            txtInfo->setText("");
        return;
    }
    const rt::Value& record = shown->data->data();
    int quality = record["quality"].toInt();
    // A quality of 0 or below has no frame of its own and takes the plain one.
    showFrame(quality > 0 ? quality : PLAIN_QUALITY);
    if (txtInfo)
        txtInfo->setText(COUNT_MARK + std::to_string(shown->num));
    showIcon(rt::make<GoodsItemIcon>(record["icon"].toString()));
    setTipText(Language::getDisplayText(record["name_lang_id"].toInt()));
}

void BattleGiftItem::_releaseSkin() {
    unregisterTip();
    setTipText({});
    clearIcon();
    BaseIconListItem::_releaseSkin();
}

} // namespace game
