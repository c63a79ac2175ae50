#pragma once
// A row of the rank lists: the rank as a medal for the first three places or as a text below
// them, the role's icon, name and level, the value that the kind ranks by, and the background of
// the kind, or the player's own background on the player's row. Its datum is a RankAndSortVO of
// the gold, level or fighting kind, or the RoleAndBeastsVO of an arena row, which carries its
// rank in the role record.

#include <string>

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/text/TextField.h"

namespace game {

class RankListItem : public BaseIconListItem {
    RT_CLASS(RankListItem, BaseIconListItem, "game.modules.rank.views")

public:
    static constexpr const char* LAYOUT = "KUI_RankItemUI";
    /// The rank below the medals ("[$_var0$]" the rank), and the words before the coins and
    /// before the fighting strength.
    static constexpr int LANG_RANK = 890670;
    static constexpr int LANG_COINS = 890671;
    static constexpr int LANG_FIGHTING = 890672;
    /// The places that get a medal; each kind has three medal frames, the arena's last.
    static constexpr int MEDAL_PLACES = 3;
    static constexpr const char* LEVEL_MARK = "LV:";

    rt::Ref<rt::DisplayObject> bgGold;
    rt::Ref<rt::DisplayObject> bgLevel;
    rt::Ref<rt::DisplayObject> bgAttack;
    rt::Ref<rt::DisplayObject> bgArena;
    rt::Ref<rt::DisplayObject> bgMe;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtRank;
    rt::Ref<rt::TextField> txtType;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<orvane::KUIBmpMC> mcTop3Icon;

    /// The ranked role with its beasts, none while the row is empty.
    rt::Ref<RoleAndBeastsVO> ranked() const;
    /// The rank on the row, 0 while it is empty.
    int rank() const;
    /// The kind of the ranking (1 gold to 4 arena), 0 while the row is empty.
    int kind() const;
    /// The background under the row, none while it is empty.
    const rt::Ref<rt::DisplayObject>& background() const { return background_; }

    void dispose() override;

    static void declare(rt::Describer<RankListItem>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;

private:
    void showRank(int rank, int kind);
    void showValue(const RoleVO& role, int kind);
    void showBackground(const rt::Ref<rt::DisplayObject>& background);
    const rt::Ref<rt::DisplayObject>& backgroundOf(int kind) const;
    /// Whether the role is the one in play, also on a row of a top list.
    static bool isPlayer(const RoleVO& role);
    static void setText(const rt::Ref<rt::TextField>& field, const std::string& text);

    rt::Ref<rt::DisplayObject> background_;
};

} // namespace game
