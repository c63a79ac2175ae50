#pragma once
// The one-time tip of a newly opened skill: its icon on a turning shine in the middle of the
// screen fades in for a second and then flies for a second onto its skill button, whose own icon
// shows again when it lands.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace rt {
class Tween;
}

namespace game {

class BattleUnitSkillItem;
class BattleWinShine;
class SkillIcon;

class BattleOpenSkillTip : public orvane::BaseComponent {
    RT_CLASS(BattleOpenSkillTip, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_BattleNewSkillTip";
    /// The tip starts this far above the screen's centre.
    static constexpr int START_ABOVE_CENTRE = 150;
    static constexpr double FADE_SECONDS = 1;
    static constexpr double FLIGHT_SECONDS = 1;
    static constexpr int ICON_RADIUS = 36;
    static constexpr int ICON_CENTRE = 39;
    /// Turns while the tip shows.
    rt::Ref<BattleWinShine> bgShine;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;

    /// Hides the button's icon and flies the skill's icon onto it.
    static rt::Ref<BattleOpenSkillTip> fly(BattleUnitSkillItem& button);

    BattleOpenSkillTip();

    bool flying() const { return static_cast<bool>(m_button.lock()); }
    void dispose() override;

    static void declare(rt::Describer<BattleOpenSkillTip>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void start(BattleUnitSkillItem& button);
    void onFaded();
    void onArrived();
    void killTweens();

    rt::Weak<BattleUnitSkillItem> m_button;
    rt::Ref<SkillIcon> m_icon;
    rt::Ref<rt::Tween> m_fade;
    rt::Ref<rt::Tween> m_flight;
    rt::Ref<rt::DisplayObject> m_mask;
    /// The tip itself while it flies: nothing else holds it.
    rt::Ref<BattleOpenSkillTip> retain_;
};

} // namespace game
