#pragma once
// The player's portrait on the battle screen: the role's icon, name and level, and its HP and MP
// as bars with numbers. The role unit fills it when it is made and keeps it up to date.

#include "game/modules/battle/views/comps/BattlePortrait.h"

namespace game {

class BattleRoleSymbol : public BattlePortrait {
    RT_CLASS(BattleRoleSymbol, BattlePortrait, "game.modules.battle.views.comps")

public:
    /// The centre of the icon's round frame in the skin.
    static constexpr int ICON_CENTRE = 59;

    rt::Ref<rt::DisplayObject> prgMP;
    rt::Ref<rt::TextField> txtMP;

    BattleRoleSymbol();

    void setInitValue(int hp, int mp, const std::string& icon, const std::string& name, int level);
    void setHP(int hp);
    void setMP(int mp);

    static void declare(rt::Describer<BattleRoleSymbol>& d);

protected:
    rt::Ref<rt::DisplayObject> secondBar() const override { return prgMP; }
};

} // namespace game
