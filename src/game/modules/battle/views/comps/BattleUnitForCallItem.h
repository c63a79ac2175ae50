#pragma once
// A call button of the battle screen: one of the beasts that the player put into battle. Touching
// it brings the beast into the field in place of the present one, after which the other call
// buttons cool down for 10 s (20 ticks of 500 ms). It remembers the beast's HP between calls and
// shows when the beast is dead; a dead beast cannot be called until the side is revived. Its data
// is the beast's UnitVO, or none.

#include "game/modules/battle/views/comps/BattleCDButton.h"

namespace orvane {
class KUIBmpMC;
}

namespace game {

class ExpBarView;
class UnitIcon;
class UnitVO;

class BattleUnitForCallItem : public BattleCDButton {
    RT_CLASS(BattleUnitForCallItem, BattleCDButton, "game.modules.battle.views.comps")

public:
    static constexpr int _CD_TOTAL_COUNTS = 20;
    static constexpr int _CD_TIMTER_DELAY = 500;
    /// The ring is clipped to a square of this side, centred on cdRing.
    static constexpr int RING_MASK_SIDE = 78;
    static constexpr int HP_BAR_WIDTH = 61;
    static constexpr int HP_BAR_HEIGHT = 10;
    static constexpr const char* HP_BAR_FILL = "prgFill";
    static constexpr int BG_NORMAL_FRAME = 1;
    static constexpr int BG_SELECTED_FRAME = 5;
    /// The icon shown by a button without a beast.
    static constexpr const char* EMPTY_ICON = "1";

    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::DisplayObjectContainer> cdRing;
    rt::Ref<rt::DisplayObjectContainer> prgHP;
    rt::Ref<rt::DisplayObject> mcDeadFlag;
    rt::Ref<orvane::KUIBmpMC> mcBg;
    rt::Ref<orvane::KUIBmpMC> mcReady;

    BattleUnitForCallItem();

    UnitVO* beast() const;
    /// Calls the beast when the button may; false otherwise.
    bool tryCall();
    /// Starts the 10 s cool-down.
    void restartCD();
    /// Ready again after the player's side was revived.
    void recover();
    void unitDead();
    void unitRevived();
    /// Shows and remembers the beast's HP.
    void setHP(int hp, int maxHP);
    bool isDead() const;
    int hp() const { return m_nHP; }
    /// Whether the beast of this button is the one in the field.
    bool isInField() const;
    void setSelected(bool selected) override;

    static void declare(rt::Describer<BattleUnitForCallItem>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;
    void _releaseSkin() override;

    rt::DisplayObjectContainer* ringHolder() const override { return cdRing.get(); }
    void dressRing(orvane::BmpMC& ring) override;
    void showRingState() override;
    void onPress(rt::Event& event) override;
    void onCDTick(const orvane::Arguments& args) override;
    void onCDEnd(const orvane::Arguments& args) override;

private:
    void showReady(bool on);
    void showBg(int frame);

    rt::Ref<rt::DisplayObject> m_ringMask;
    int m_nHP = 0;
    rt::Ref<ExpBarView> m_hpBar;
    rt::Ref<UnitIcon> m_icon;
};

} // namespace game
