#pragma once
// One fighter on the battle field: the player's role, a called beast, an enemy of a wave, or a
// role or beast of an arena or training side. It shows the fighter's clip with a shadow and a
// small HP bar, keeps the live numbers and the state, and carries out what happens to the body
// (hit reaction, knock-up, retreat, states, death and fade). It decides nothing: its AI, which it
// owns, chooses what it does, and its camp keeps the side's books. Only the kinds are built.
//
// The unit stands at its foot point in map coordinates on the units layer of the battle field.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/modules/battle/views/units/IUnit.h"
#include "game/modules/config/models/tables/CState.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/Handler.h"
#include "runtime/display/Sprite.h"

namespace orvane {
class BmpMC;
}

namespace rt {
class Tween;
}

namespace game {

class BaseAI;
class BaseCamp;
class BaseSkill;
class BaseBattleControl;
class BattleUnitSkillVO;
class ExpBarView;
class StateEffect;
class ReviveEffect;

class Unit : public rt::Sprite, public IUnit {
public:
    static constexpr int FACE_RIGHT = 1;
    static constexpr int FACE_LEFT = -1;
    /// Body comes back to full this long after it reached 0.
    static constexpr int _BODY_RECOVER_TIME = 5000;
    /// The highest point of a knock-up, above the ground.
    static constexpr int _FLOAT_LIM_Y = -200;
    /// Gravity of a knock-up, px a frame.
    static constexpr int _FLOAT_DOWN_SPEED = 5;
    /// The hang window at the top of a knock-up.
    static constexpr int _FLOAT_TIME_DURATION = 320;
    /// The upward speed at the start of a knock-up, px a frame.
    static constexpr int _FLOAT_INIT_SPEED = -45;
    /// The length of the hit reaction.
    static constexpr int _HIT_SHOW_TIME = 500;
    /// From reaching the standing segment to IDLE: three frames.
    static constexpr int _TO_IDEL_TIME = 125;
    /// A hit on a floating unit higher than this restarts the hang window.
    static constexpr int _MIN_FLOAT_Y = -50;
    /// How far a retreat goes, and how far inside the battle area it stops.
    static constexpr int RETREAT_DISTANCE = 50;
    static constexpr int RETREAT_MARGIN = 10;
    static constexpr double RETREAT_SECONDS = 0.5;
    /// The shake of the hit reaction, px either way.
    static constexpr double SHAKE_RANGE = 10;
    /// The death fade: the fall of opacity a frame, and where the fade ends.
    static constexpr double FADE_STEP = 0.05;
    static constexpr double FADE_END = 0.2;
    /// The HP bar's fill at full.
    static constexpr int HP_BAR_WIDTH = 61;
    static constexpr int HP_BAR_HEIGHT = 10;
    static constexpr const char* HP_BAR_USER = "KUI_HPBar";
    static constexpr const char* HP_BAR_OTHER = "KUI_HPBar2";
    static constexpr const char* HP_BAR_FILL = "prgFill";
    static constexpr const char* SHADOW_LAYOUT = "KUI_ShadowUI";
    static constexpr const char* CRIT_BUBBLE = "KUI_CritHPBubbleUI";
    static constexpr const char* LOSE_HP_BUBBLE = "KUI_LoseHPBubbleUI";
    static constexpr const char* ADD_HP_BUBBLE = "KUI_AddHPBubbleUI";
    static constexpr double HURT_BUBBLE_SECONDS = 0.3;
    static constexpr double CURE_BUBBLE_SECONDS = 1;
    static constexpr double STATE_BUBBLE_SECONDS = 1;
    static constexpr double BUBBLE_RISE = 100;
    static constexpr double BUBBLE_START_SCALE = 0.5;
    /// The room a state's tip leaves beside its word on either side.
    static constexpr double STATE_TIP_MARGIN = 18;
    /// The least room between a bubble over a unit and either side of the screen.
    static constexpr double BUBBLE_SCREEN_MARGIN = 6;
    /// The dark rim around the numbers that rise over a unit.
    static constexpr std::uint32_t NUMBER_RIM_COLOUR = 0x2e1a0c;
    static constexpr double NUMBER_RIM_BLUR = 3;
    static constexpr double NUMBER_RIM_STRENGTH = 6;
    /// State types that the unit itself acts on.
    static constexpr int STATE_FROZEN = 1;
    static constexpr int STATE_SLOW = 2;
    static constexpr int STATE_DEFENCE_DOWN = 10;
    static constexpr int STATE_ATTACK_DOWN = 11;
    static constexpr int STATE_UNBEATABLE = 12;
    static constexpr int STATE_TAUNT = 14;
    static constexpr int STATE_CRIT_DOWN = 15;
    static constexpr int STATE_AGILITY_DOWN = 16;
    /// A slowing state leaves a third of the speed.
    static constexpr int SLOW_DIVISOR = 3;
    /// Effects added on this layer go to the very bottom of the unit, others into the body.
    static constexpr int EFFECT_UNDER = 2;
    static constexpr int EFFECT_ON_BODY = 1;
    static constexpr const char* NO_KIND_ERROR = "_createAI:需要子类覆盖并不能调用super._createAI()";

    ~Unit() override;

    // IUnit
    int worldHitX() const override;
    int worldHitY() const override;
    int localHitX() const override;
    int localHitY() const override;
    double x() const override { return rt::Sprite::x(); }
    double y() const override { return rt::Sprite::y(); }
    int state() const override { return m_nState; }
    rt::Object* unitObject() override { return this; }

    // Queries
    BaseCamp* camp() const;
    BaseAI* ctrlAI() const { return m_ai.get(); }
    int face() const { return m_nFace; }
    /// Mirrors the clip at once, or when it arrives.
    void setFace(int face);
    int hp() const { return m_nHP; }
    int hpTotal() const { return m_nHPTotal; }
    int bodyValue() const { return m_nBody; }
    void setBodyValue(int value);
    bool isFrozen() const;
    bool isUnbeatable() const;
    bool moveEnabled() const;
    bool canDoAttacking() const;
    bool canBeAttacked() const;
    bool canBeHurt() const;
    int uiSlow() const;
    int currentFrame() const;
    std::optional<std::string> currentFrameLabel() const;
    bool isUILoaded() const { return m_mcUI != nullptr; }
    bool checkInBattleArea() const;
    bool isInView() const;
    double distance(const Unit& other) const;
    bool isFloating() const { return m_bFloating; }
    /// The body container's height above the ground (negative while knocked up).
    double bodyOffsetY() const;

    // Records and live numbers
    const rt::Ref<CUnitVo>& cUnitVo() const { return m_cUnitVo; }
    const rt::Ref<UnitVO>& unitVO() const { return m_unitVO; }
    const rt::Ref<BattleUnitSkillVO>& skillAttack() const { return m_skillAttack; }
    const std::vector<rt::Ref<BattleUnitSkillVO>>& skillExpresses() const { return m_skillExpresses; }
    const std::vector<rt::Ref<BattleUnitSkillVO>>& cskillPassives() const { return m_cskillPassives; }
    int attP() const { return m_attP; }
    void setAttP(int value) { m_attP = value; }
    int defenseP() const { return m_defenseP; }
    void setDefenseP(int value) { m_defenseP = value; }
    int crit() const { return m_crit; }
    void setCrit(int value) { m_crit = value; }
    int agility() const { return m_agility; }
    void setAgility(int value) { m_agility = value; }
    /// Px a frame.
    int moveSpeed() const { return m_moveSpeed; }
    void setMoveSpeed(int value) { m_moveSpeed = value; }
    /// Set and cleared by rushing skills; makes the unit unbeatable.
    bool isTranslating() const { return m_isTranslating; }
    void setIsTranslating(bool on) { m_isTranslating = on; }
    /// The express skill in progress, cleared by the AI when it ends.
    BaseSkill* skillActiving() const { return m_skillActiving.get(); }
    void setSkillActiving(BaseSkill* skill);
    /// The stat work of a state's type, which the unit does rather than the state: lowering
    /// when a state begins (with the state's value, known once it has started; never below 0),
    /// and giving the record's value back however it ends (its time over, replaced, dropped by
    /// death, by an outside pause or by the unit's disposal, or the state disposed), once, so
    /// that the first of two states of one stat to end lifts both. Giving back on every ending,
    /// not only when the time is over, keeps a replaced state from lowering the stat twice and a
    /// revived or paused unit from keeping a lowered stat for the rest of the battle.
    void lowerStatsBy(const StateEffect& effect);
    void restoreStatsOf(int type);
    /// The running state of a record, or none.
    StateEffect* activeState(const CStateVo& state) const;
    int stateCount(int type) const;

    // Animation pass-through: nothing before the clip has come.
    void gotoAndPlay(const rt::Value& target);
    void gotoAndStop(const rt::Value& target);
    bool hasFrameLabel(const std::string& label) const;
    int getFrameLabelIndex(const std::string& label) const;
    bool addFrameAction(const orvane::Handler& fun, const rt::Value& frame,
                        std::optional<orvane::Arguments> params = {}, bool once = false);
    void removeFrameAction(const orvane::Handler& fun, const rt::Value& frame);
    orvane::BmpMC* clip() const { return m_mcUI.get(); }
    rt::Sprite* bodyContainer() const { return m_bodyContainer.get(); }
    /// The small HP bar over the unit; none when its layout is missing.
    rt::DisplayObject* hpBarView() const { return m_hpBarUI.get(); }

    // Actions
    void setState(int state, bool ifChanged = true);
    /// Enters SKILL directly, also while frozen, and plays the skill's label.
    void showSkillState(BaseSkill* skill, const std::string& label);
    void faceToX(double x);
    void addEffect(const rt::Ref<orvane::BmpMC>& clip, int layer = EFFECT_ON_BODY);
    /// The damage taken; 0 when the unit cannot be hurt.
    int hurt(int damage, int bodyDamage, Unit* attacker, bool isCrit, bool isFloatHit, bool showBeat);
    void cure(int amount, Unit* by);
    /// No kind acts on MP given by states.
    virtual void addMP(int amount);
    /// Puts a state on, or restarts it; `skillLevel` is the level of the skill that puts it on
    /// (0 for none), which with `attP` gives a valued state its value.
    bool appendBuffDebuff(const rt::Ref<CStateVo>& state, Unit* caster, int attP, bool checkHurtable = true,
                          int skillLevel = 0);
    /// A state ends: called by the state itself when its time is over.
    void removeBuffDebuff(StateEffect* effect);
    /// The camps stop and resume every unit when a battle stops or resumes.
    void pauseByExternal(bool paused);
    void showMiss();
    void showImmunity();
    void dispose() override;

    /// The clip's label for a state set through setState().
    static const char* labelOf(int state);

    /// Ends the numbers and state words still rising over the units: a battle that ends at once
    /// takes them with it instead of leaving them over the screen that follows.
    static void clearBubbles();

protected:
    Unit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO);
    /// Construction, once the kind's constructor has stored what its AI needs.
    void created() override;

    // Hooks of the kinds
    virtual void _createHPBar();
    virtual rt::Ref<BaseAI> _createAI();
    virtual void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip);
    virtual void _setHP(int value);
    virtual void _showBeatState();
    virtual void _retreat();
    virtual void _showDeadEffect();
    virtual void _dead();
    virtual void _onEnterDeath() {}

    /// Plays an effect at the unit on the field, among the units, through an effect object that
    /// the unit keeps and reuses: an effect without a skill has nobody else to hold it while it
    /// plays. A new start ends the one still playing.
    void playFieldEffect(rt::Ref<ReviveEffect>& effect, const char* url);
    /// The control of the camp's battle view: the battle area and its edges.
    virtual BaseBattleControl* battleCtrl() const;
    /// Ends the death fade and forgets the death clip's pending start of it.
    void stopFade();
    /// Whoever listens hears a battle event from the unit.
    void sendUnitEvent(const char* type);

private:
    void buildSkills();
    void buildBody();
    void requestClip();
    void onClipArrived(const rt::Ref<orvane::BmpMC>& clip);
    void placeClip();
    void playStateLabel();
    void showArrivalPose();
    void onReachIdle(const orvane::Arguments& args);
    void onToIdleTimeout(const orvane::Arguments& args);
    void onBodyRecover(const orvane::Arguments& args);
    void showHurtBubble(int damage, bool isCrit);
    void reactToHitWhileFloating(bool isFloatHit);
    void startFloat();
    void doHitFloat(const orvane::Arguments& args);
    void land();
    void doShake(const orvane::Arguments& args);
    void stopShake();
    void recoverFromHit();
    void startFade();
    void onDeathClipEnd(const orvane::Arguments& args);
    void doFade(const orvane::Arguments& args);
    /// Drops every state; each gives back the stat it lowered.
    void dropAllStates();
    void onStateTypeRaised(int type, Unit* caster);
    void onStateTypeLowered(int type, StateEffect* effect);
    bool refusedByActiveState(const CStateVo& state);
    void freeze();
    void setAIPaused(bool paused);
    rt::Point screenPointOf(double localX, double localY) const;

protected:
    rt::Ref<orvane::BmpMC> m_mcUI;
    rt::Ref<rt::DisplayObject> m_shadow;
    int m_nFace = FACE_RIGHT;
    rt::Ref<BaseAI> m_ai;
    int m_nState = 0;
    rt::Weak<BaseCamp> m_camp;
    rt::Ref<rt::DisplayObject> m_hpBarUI;
    rt::Ref<ExpBarView> m_hpBar;
    double m_hitStartTime = 0;
    double m_floatStartTime = 0;
    int m_floatSpeed = 0;
    bool m_bFloating = false;
    rt::Ref<rt::Sprite> m_bodyContainer;
    bool m_isTranslating = false;
    rt::Weak<BaseSkill> m_skillActiving;
    int m_nHPTotal = 0;
    int m_nHP = 0;
    rt::Ref<CUnitVo> m_cUnitVo;
    rt::Ref<UnitVO> m_unitVO;
    rt::Ref<BattleUnitSkillVO> m_skillAttack;
    std::vector<rt::Ref<BattleUnitSkillVO>> m_skillExpresses;
    std::vector<rt::Ref<BattleUnitSkillVO>> m_cskillPassives;
    /// One running state per record, in the order they began.
    std::vector<std::pair<rt::Ref<CStateVo>, rt::Ref<StateEffect>>> m_states;
    /// State type to the number of its running states.
    std::vector<std::pair<int, int>> m_stateCounts;
    int m_nBody = 0;
    int m_attP = 0;
    int m_defenseP = 0;
    int m_crit = 0;
    int m_agility = 0;
    int m_moveSpeed = 0;
    rt::Ref<rt::Tween> m_retreatTween;
    rt::Ref<ReviveEffect> m_deadEffect;
    rt::Ref<ReviveEffect> m_missEffect;
    rt::Ref<ReviveEffect> m_immunityEffect;
    bool m_fading = false;
    bool m_deathFadeArmed = false;
};

} // namespace game
