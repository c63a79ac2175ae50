#pragma once
// The portrait of a boss, or of the training opponent, at the top right of the battle screen: its
// icon, name, level, HP and body. It follows one unit at a time and hides when that unit dies.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace rt {
class TextField;
}

namespace game {

class ExpBarView;
class Unit;
class UnitIcon;

class BattleBossSymbol : public orvane::BaseComponent {
    RT_CLASS(BattleBossSymbol, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    static constexpr int BAR_WIDTH = 212;
    static constexpr int BAR_HEIGHT = 50;
    static constexpr int ICON_RADIUS = 44;
    /// The portrait stands at the right edge: its icon's centre lies left of the skin's origin.
    static constexpr int ICON_CENTRE_X = -59;
    static constexpr int ICON_CENTRE_Y = 59;
    static constexpr double ICON_SCALE = 100.0 / 78.0;
    static constexpr const char* HP_PREFIX = "血量:";
    static constexpr const char* BODY_PREFIX = "霸体:";

    rt::Ref<rt::DisplayObject> prgHP;
    rt::Ref<rt::DisplayObject> prgBody;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtBody;
    rt::Ref<rt::TextField> txtLevel;

    BattleBossSymbol();

    /// Shows the unit and follows its HP and body, without keeping it alive.
    void show(Unit* unit);
    /// Hides when the unit is the one followed.
    void unitDead(Unit* unit);
    Unit* unit() const;

    static void declare(rt::Describer<BattleBossSymbol>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void follow(Unit* unit);
    void stopFollowing();
    void showIconOf(Unit& unit);
    void onHPChanged(rt::Event& event);
    void onBodyChanged(rt::Event& event);

    rt::Ref<ExpBarView> m_hpBar;
    rt::Ref<ExpBarView> m_bodyBar;
    rt::Ref<UnitIcon> m_icon;
    rt::Ref<rt::DisplayObject> m_mask;
    rt::Weak<Unit> m_unit;
};

} // namespace game
