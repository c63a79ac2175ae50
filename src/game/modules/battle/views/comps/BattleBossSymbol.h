#pragma once
// The portrait of a boss, or of the training opponent, at the top right of the battle screen: its
// icon, name, level, HP and body. It follows one unit at a time and hides when that unit dies.

#include "game/modules/battle/views/comps/BattlePortrait.h"

namespace game {

class Unit;

class BattleBossSymbol : public BattlePortrait {
    RT_CLASS(BattleBossSymbol, BattlePortrait, "game.modules.battle.views.comps")

public:
    /// The portrait stands at the right edge: its icon's centre lies left of the skin's origin.
    static constexpr int ICON_CENTRE_X = -59;
    static constexpr int ICON_CENTRE_Y = 59;
    static constexpr const char* HP_PREFIX = "血量:";
    static constexpr const char* BODY_PREFIX = "霸体:";

    rt::Ref<rt::DisplayObject> prgBody;
    rt::Ref<rt::TextField> txtBody;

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
    rt::Ref<rt::DisplayObject> secondBar() const override { return prgBody; }

private:
    void follow(Unit* unit);
    void stopFollowing();
    void onHPChanged(rt::Event& event);
    void onBodyChanged(rt::Event& event);

    rt::Weak<Unit> m_unit;
};

} // namespace game
