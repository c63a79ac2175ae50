#pragma once
// One attack or ability of one battle unit: its normal attack, an express skill or a passive.
// The base gives what every kind shares: the activation at a label of the caster's animation, the
// caster box with its range test, the common hit (spark, damage path, state), moving the caster
// through a skill, and the list of live effects with cancel and dispose. Used as it is, for a
// category that has no kind of its own, its activation only shakes the screen and nothing is
// ever in its range.
//
// The caster's AI owns its skills; a skill owns the effects in its list.

#include <optional>
#include <string>
#include <vector>

#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "game/modules/config/models/tables/CState.h"
#include "orvane/framework/Handler.h"
#include "runtime/core/Describe.h"

namespace game {

class BaseAI;
class BaseBattleControl;
class BaseCamp;
class SkillEffect;
class Unit;

class BaseSkill : public rt::Object {
    RT_CLASS(BaseSkill, rt::Object, "game.modules.battle.scripts.skill")

public:
    /// The top of the road: a skill never moves its caster above it.
    static constexpr int ROAD_TOP = 468;
    /// The box of a skill whose settings are missing.
    static constexpr int DEFAULT_LEFT = 10;
    static constexpr int DEFAULT_RIGHT = 100;
    static constexpr int DEFAULT_TOP = 50;
    static constexpr int DEFAULT_BOTTOM = 50;

    /// `cfg` may be null: kinds that read settings then use a default box (and say so once).
    BaseSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);
    ~BaseSkill() override;

    /// Starts the skill at the label of the caster's animation: at once when the caster plays it
    /// already, lacks it, has no animation yet, or no label is given.
    virtual void active(std::optional<std::string> label = std::nullopt);
    /// An effect of the skill has ended by itself.
    virtual void onEffectEnd(SkillEffect* effect);
    /// Drops a pending activation and ends the effects that are not irrevocable.
    virtual void cancel();
    /// The skill button was let go; no kind acts on it.
    virtual void nextPhase();
    /// Whether a target standing at (x, y) can be reached.
    virtual bool isInSkillArea(int x, int y);
    /// Moves the caster one step of the joystick through the skill; always true.
    virtual bool moveUnit(Unit* unit, int speed, double radian);
    /// Ends every effect and forgets everything.
    void dispose() override;

    // Reads
    const rt::Ref<BattleUnitSkillVO>& skillPair() const { return m_skill; }
    rt::Ref<CSkillVo> cskill() const;
    rt::Ref<SkillVO> skillVo() const;
    /// The level of the skill's record, which values the states it puts on; 0 without one.
    int skillLevel() const;
    /// The settings as given; null when the skills file has no record of the skill.
    const rt::Ref<SkillCfgVO>& cfgSkill() const { return m_cfg; }
    const rt::Ref<CStateVo>& cState() const { return m_cState; }
    bool skillWithMove() const { return m_skillWithMove; }
    void setSkillWithMove(bool on) { m_skillWithMove = on; }
    /// Px a frame at which the joystick moves the caster through the skill; 0: the unit's own.
    int moveSpeed() const { return m_moveSpeed; }
    bool faceChangeable() const { return m_faceChangeable; }
    bool isEnterNextPhaseOnButtonReleased() const { return m_isEnterNextPhaseOnButtonReleased; }
    const std::vector<rt::Ref<SkillEffect>>& effects() const { return m_effects; }
    BaseAI* ai() const;
    Unit* caster() const;
    BaseCamp* targetCamp() const;
    /// The control of the battle the skill works in; taken from the caster's camp's view when the
    /// skill is made.
    BaseBattleControl* battleCtrl() const;
    void setBattleCtrl(BaseBattleControl* control);

protected:
    /// The activation itself; the base only shakes the screen.
    virtual void _doActive();
    /// The hit spark's file.
    virtual std::string _getHitUrl() const;
    /// The settings that apply now; never null (a default box stands in for missing settings).
    virtual const SkillCfgVO& _getCfgObjApplied() const;
    /// The common hit on one target: spark, damage path, and the state on a landed hit.
    virtual void _createHitEffect(Unit* target);
    /// The spark and the damage path on one target, without the state; what the damage path
    /// settled, or 0 when the target, the caster or its AI is missing.
    int sparkAndHurt(Unit* target);

    /// The common hit on every living target in the caster box of the applying settings; nothing
    /// when the caster is dead.
    void boxHit();
    /// Shakes the field for the static row's `screenShakeDuration`, when it has one.
    void shakeScreen();
    /// The units of the opposing camp standing in the caster box of a record, in list order,
    /// dead ones included.
    std::vector<rt::Ref<Unit>> targetsInBox(const SkillCfgVO& box, bool withActiveY = true) const;
    /// Whether (x, y) lies in the caster box of a record; the edges count as inside.
    bool isInBox(const SkillCfgVO& box, double x, double y, bool withActiveY) const;
    /// Keeps an effect in the list until it ends.
    void addEffect(const rt::Ref<SkillEffect>& effect);
    void removeEffect(SkillEffect* effect);
    /// Plays a closing label of the settings on the caster; false when none is set or the caster's
    /// animation lacks it (said once per skill), so that the caster can stand instead.
    bool playClosingLabel(const std::string& label);
    /// Removes the activation waiting for the remembered label.
    void removePendingActivation();
    /// The settings, or the default box when there are none (logged once per skill).
    const SkillCfgVO& cfgOrDefault() const;
    /// The application's millisecond clock, which runs on through a pause.
    static double now();

    rt::Ref<BattleUnitSkillVO> m_skill;
    rt::Ref<SkillCfgVO> m_cfg;
    rt::Ref<CStateVo> m_cState;
    int m_moveSpeed = 0;
    bool m_faceChangeable = false;
    bool m_isEnterNextPhaseOnButtonReleased = false;
    bool m_skillWithMove = false;
    std::optional<std::string> m_actionLabel;
    std::vector<rt::Ref<SkillEffect>> m_effects;

private:
    /// The frame action of the label; one handler for every kind, so a removal finds it.
    void onActionLabel(const orvane::Arguments& args);
    int skillId() const;

    rt::Weak<BaseAI> m_ai;
    rt::Weak<Unit> m_caster;
    rt::Weak<BaseCamp> m_targetCamp;
    rt::Weak<BaseBattleControl> m_battleCtrl;
    /// Stands in for missing settings: a blow just ahead of the caster, so that the unit fights on.
    mutable rt::Ref<SkillCfgVO> m_defaultCfg;
    bool m_missingLabelLogged = false;
};

} // namespace game
