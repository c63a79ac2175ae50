#pragma once
// One row of the arena's rank lists: a role's unit icon, name, level and fighting power, and its
// place as a medal for the first three or as a number below them. The player's own row carries a
// mark instead of the background and takes no taps. The filled row is kept as one picture.

#include "game/common/components/BmpMCIcon.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "runtime/text/TextField.h"

namespace game {

class ArenaRankItem : public orvane::ListItem {
    RT_CLASS(ArenaRankItem, orvane::ListItem, "game.modules.arena.views")

public:
    static constexpr const char* LAYOUT = "KUI_ArenaRankItemUI";
    /// The label in front of the fighting power.
    static constexpr int LANG_FORCE = 890672;
    static constexpr const char* LEVEL_PREFIX = "LV:";
    /// Places shown as medals.
    static constexpr int MEDAL_PLACES = 3;

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<rt::DisplayObject> mcIconBG;
    rt::Ref<rt::DisplayObjectContainer> ldSymbol;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtForce;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtNO;
    rt::Ref<rt::DisplayObject> mcRank1;
    rt::Ref<rt::DisplayObject> mcRank2;
    rt::Ref<rt::DisplayObject> mcRank3;
    rt::Ref<rt::DisplayObject> mcMeFlag;

    /// The entry shown, none while the row is empty.
    rt::Ref<RoleAndBeastsVO> entry() const { return m_objData.as<RoleAndBeastsVO>(); }
    /// Whether the row is the player's own.
    bool isMine() const;

    void dispose() override;

    static void declare(rt::Describer<ArenaRankItem>& d);

protected:
    void _updateUI() override;

private:
    void clear();
    void showPlace(int place);
    void showOwnership(bool mine);
    void showSymbol(int cunitId);

    rt::Ref<BmpMCIcon> m_symbol;
};

} // namespace game
