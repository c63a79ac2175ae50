#pragma once
// A collected gift in the result windows: the item's icon on the frame of its quality, "x" and
// the count, and the item's name as the roll-over tip. Its datum is one ledger entry.

#include "game/modules/beast/views/BaseIconListItem.h"
#include "runtime/text/TextField.h"

namespace game {

class BattleDropItemVO;

class BattleGiftItem : public BaseIconListItem {
    RT_CLASS(BattleGiftItem, BaseIconListItem, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_BattleGiftItemUI";
    static constexpr const char* COUNT_MARK = "x";
    /// The frame of an item without a quality.
    static constexpr int PLAIN_QUALITY = 1;

    rt::Ref<rt::TextField> txtInfo;

    /// The entry shown; none without a datum.
    rt::Ref<BattleDropItemVO> entry() const;

    static void declare(rt::Describer<BattleGiftItem>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;
    void _releaseSkin() override;
};

} // namespace game
