#pragma once
// The player's portrait on the battle screen: the role's icon, name and level, and its HP and MP
// as bars with numbers. The role unit fills it when it is made and keeps it up to date.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace rt {
class TextField;
}

namespace game {

class ExpBarView;
class UnitIcon;

class BattleRoleSymbol : public orvane::BaseComponent {
    RT_CLASS(BattleRoleSymbol, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    static constexpr int BAR_WIDTH = 212;
    static constexpr int BAR_HEIGHT = 50;
    /// The icon's round frame in the skin.
    static constexpr int ICON_RADIUS = 44;
    static constexpr int ICON_CENTRE = 59;
    /// Unit icons are drawn 78 px wide; the portrait shows them 100 px wide.
    static constexpr double ICON_SCALE = 100.0 / 78.0;

    rt::Ref<rt::DisplayObject> prgHP;
    rt::Ref<rt::DisplayObject> prgMP;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtMP;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;

    BattleRoleSymbol();

    void setInitValue(int hp, int mp, const std::string& icon, const std::string& name, int level);
    void setHP(int hp);
    void setMP(int mp);

    static void declare(rt::Describer<BattleRoleSymbol>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void makeBars();
    void makeMask();
    void releaseBars();

    rt::Ref<ExpBarView> m_hpBar;
    rt::Ref<ExpBarView> m_mpBar;
    rt::Ref<UnitIcon> m_icon;
    rt::Ref<rt::DisplayObject> m_mask;
};

} // namespace game
