#pragma once
// A skill button of the battle screen: one of the role's four express skills, or the skill of the
// called beast. Touching it fires the skill through the unit's AI; a fired skill cools down for
// its CDTime on 100 ms ticks of the framework timer, shown by a ring, and holds every skill
// button for 300 ms. Auto-fight fires it through tryActive(). Its data is the unit (a UserUnit),
// or none for the beast's button while no beast is in the field.

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace orvane {
class BmpMC;
class GTimer;
} // namespace orvane

namespace game {

class BaseSkill;
class CSkillVo;
class SkillIcon;
class UserUnit;

class BattleUnitSkillItem : public orvane::ListItem {
    RT_CLASS(BattleUnitSkillItem, orvane::ListItem, "game.modules.battle.views.comps")

public:
    /// One cool-down tick.
    static constexpr int _CD_TIMTER_DELAY = 100;
    /// How long one fired skill holds every skill button, and the default of pauseCD().
    static constexpr int FIRE_HOLD_MS = 300;
    static constexpr int DEFAULT_PAUSE_MS = 1000;
    /// The ring's frames: ready, and the first of the cooling ones.
    static constexpr int RING_READY_FRAME = 40;
    static constexpr int RING_FIRST_FRAME = 1;
    static constexpr const char* RING_CLIP = "BSCDRing";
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
    bool cdOver() const { return m_bCDOver; }
    bool forbidden() const { return m_bForbidden; }
    /// The cool-down ticks counted since the skill was last fired.
    int cdTicks() const;
    /// The ring's frame shown now, 0 before the ring has come.
    int ringFrame() const;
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

private:
    void makeMask();
    void requestRing();
    void onRingArrived(const rt::Ref<orvane::BmpMC>& clip);
    void showRing(int frame);
    void listenForPress();
    void stopListeningForPress();
    void onPress(rt::Event& event);
    void onReleased(rt::Event& event);
    bool fire();
    void setIcon();
    void clearIcon();
    void onCDTick(const orvane::Arguments& args);
    void onCDEnd(const orvane::Arguments& args);
    void onResume(const orvane::Arguments& args);
    bool unitAlive() const;

    rt::Ref<orvane::BmpMC> m_ring;
    int m_nTickTotal = 0;
    bool m_bCDOver = true;
    bool m_bForbidden = false;
    rt::Weak<BaseSkill> m_skill;
    rt::Ref<orvane::GTimer> m_cdTimer;
    rt::Ref<SkillIcon> m_icon;
    rt::Ref<rt::DisplayObject> m_mask;
    bool m_bListening = false;
    bool m_bRingRequested = false;
};

} // namespace game
