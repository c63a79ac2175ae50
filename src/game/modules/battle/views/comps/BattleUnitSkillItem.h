#pragma once
// A skill button of the battle screen: one of the role's four express skills, or the skill of the
// called beast. Touching it fires the skill through the unit's AI; a fired skill cools down for
// its CDTime on 100 ms ticks of the framework timer, shown by a ring, and holds every skill
// button for 300 ms. Auto-fight fires it through tryActive(). Its data is the unit (a UserUnit),
// or none for the beast's button while no beast is in the field.

#include "game/modules/battle/views/comps/BattleCDButton.h"

namespace game {

class BaseSkill;
class CSkillVo;
class SkillIcon;
class UserUnit;

class BattleUnitSkillItem : public BattleCDButton {
    RT_CLASS(BattleUnitSkillItem, BattleCDButton, "game.modules.battle.views.comps")

public:
    /// One cool-down tick.
    static constexpr int _CD_TIMTER_DELAY = 100;
    /// How long one fired skill holds every skill button, and the default of pauseCD().
    static constexpr int FIRE_HOLD_MS = 300;
    static constexpr int DEFAULT_PAUSE_MS = 1000;
    /// The icon's round mask and the ring's place in the icon holder.
    static constexpr int ICON_RADIUS = 32;
    static constexpr int ICON_CENTRE = 36;
    /// Half the side of an icon of the skill sheet.
    static constexpr int SHEET_ICON_HALF = 38;
    static constexpr double NO_SKILL_ALPHA = 0.5;
    static constexpr double DISABLED_ALPHA = 0.2;
    /// The slots whose skills open later and get the new-skill tip.
    static constexpr int FIRST_LATE_SLOT = 2;

    /// Holds the skill icon and the cool-down ring.
    rt::Ref<rt::DisplayObjectContainer> ldIcon;

    BattleUnitSkillItem();

    UserUnit* unit() const;
    BaseSkill* skill() const;
    /// The skill's static row; none without a skill.
    CSkillVo* cskill() const;
    /// A skill is there, its cool-down is over and the button is not held.
    bool activeabled() const;
    /// The cool-down ticks counted since the skill was last fired.
    int cdTicks() const;
    /// Fires as a touch does, without touching auto-fight; false when it cannot.
    bool tryActive();
    /// Holds the button for ms; the first of overlapping holds ends them.
    void pauseCD(int milliseconds = DEFAULT_PAUSE_MS);
    /// The unit's death (false) and revive (true).
    void setEnabled(bool enabled) override;
    void showIcon(bool show);

    static void declare(rt::Describer<BattleUnitSkillItem>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;
    void _releaseSkin() override;

    rt::DisplayObjectContainer* ringHolder() const override { return ldIcon.get(); }
    void dressRing(orvane::BmpMC& ring) override;
    void showRingState() override;
    void onPress(rt::Event& event) override;
    void onCDTick(const orvane::Arguments& args) override;
    void onCDEnd(const orvane::Arguments& args) override;

private:
    void makeMask();
    void onReleased(rt::Event& event);
    bool fire();
    void setIcon();
    void onResume(const orvane::Arguments& args);
    bool unitAlive() const;

    int m_nTickTotal = 0;
    rt::Weak<BaseSkill> m_skill;
    rt::Ref<SkillIcon> m_icon;
    rt::Ref<rt::DisplayObject> m_mask;
};

} // namespace game
