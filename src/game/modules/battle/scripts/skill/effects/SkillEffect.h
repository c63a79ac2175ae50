#pragma once
// One animation that belongs to a skill: a hit spark on the target's body by default. It asks the
// animation player for its clip, plays it once and at its last frame goes back to the pool and
// tells its skill. The kinds of effect change where the clip stands and when it ends.

#include <string>

#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "game/modules/battle/views/units/IUnit.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/core/Describe.h"

namespace game {

class BaseSkill;
class BattleView;
class Unit;

class SkillEffect : public rt::Object {
    RT_CLASS(SkillEffect, rt::Object, "game.modules.battle.scripts.skill.effects")

public:
    /// `cfg` is the settings that apply to the effect; none: its skill's.
    explicit SkillEffect(BaseSkill* skill = nullptr, rt::Ref<SkillCfgVO> cfg = nullptr);
    ~SkillEffect() override;

    /// Starts the animation of the url for the caster on the target.
    virtual void activeEffect(const std::string& url, Unit* caster, IUnit* target);
    /// Ends at once without telling the skill.
    void dispose() override;

    /// The clip's position; 0 until the clip has come.
    double x() const;
    double y() const;
    IUnit* unitTarget() const { return m_target.get(); }
    Unit* unitCaster() const;
    BaseSkill* skill() const;
    /// Survives its skill's cancel.
    bool irrevocable() const { return m_irrevocable; }
    void setIrrevocable(bool on) { m_irrevocable = on; }
    const SkillCfgVO* relativeSkillCfg() const;
    orvane::BmpMC* clip() const { return m_mc.get(); }
    const std::string& url() const { return m_url; }

protected:
    virtual void _onMCLoaded(const rt::Ref<orvane::BmpMC>& clip);
    /// Puts the clip where it stands: on the target unit's body at its hit point.
    virtual void _setInitLoaction();
    /// Arms the end at the clip's last frame.
    virtual void _listenEnd();
    /// Recycles, then tells the skill.
    virtual void _onEndEffect();
    /// A point target goes back to its pool; the clip stops, leaves the display and is pooled.
    virtual void _recycleEffect();

    void setCaster(Unit* caster);
    /// The battle view that the clip stands on, or the caster's camp's.
    BattleView* battleView() const;
    /// Puts the clip on a layer of the battle's field; returning the clip takes it off again.
    void putOnField(int layer);
    /// Stops the clip at frame 1, takes it off the display list and returns it to the player.
    void returnClip();
    void onClipEnd(const orvane::Arguments& args);

    rt::Ref<orvane::BmpMC> m_mc;
    TargetRef m_target;
    std::string m_url;

private:
    void onClipArrived(const rt::Ref<orvane::BmpMC>& clip);
    void onClipFailed();
    /// While it runs the effect is kept by the frame loop, so that one nobody keeps (a unit's
    /// miss or death) lives on; each frame it ends when its clip has been abandoned.
    void watchClip(const orvane::Arguments& args);
    bool clipAbandoned() const;
    void stopWatching();

    rt::Weak<BaseSkill> m_skill;
    rt::Weak<Unit> m_caster;
    rt::Ref<SkillCfgVO> m_cfg;
    bool m_irrevocable = false;
    rt::Weak<BattleView> m_fieldView;
};

} // namespace game
