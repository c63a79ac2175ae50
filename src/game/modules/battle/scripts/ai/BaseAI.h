#pragma once
// The decision machine of one battle unit: it stands and stares, wanders, looks for an enemy,
// runs to it, attacks it, uses express skills, reacts to hits and stops while paused. Enemies of
// the waves use this class as it is, steered by a row of the AI table; the player's side builds
// its own row and changes single steps. The AI also makes the unit's skill objects, which it
// owns, and settles every hit of those skills (hurtTarget: hit, immunity, damage, crit).
//
// Every step runs on frame callbacks and time-outs; after each hand-over one step is pending and
// leads to the next. Durations counted in frames are ceil(ms / 24).

#include <string>
#include <vector>

#include "game/modules/config/models/tables/CAI.h"
#include "orvane/framework/Handler.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {
class GTimer;
}

namespace game {

class BaseBattleControl;
class BaseCamp;
class BaseSkill;
class BattleUnitSkillVO;
class SkillCfgVO;
class Unit;

class BaseAI : public rt::EventDispatcher {
public:
    /// One frame of the battle, in ms, for durations counted in frames.
    static constexpr int FRAME_MS = 24;
    /// The entries of a choice list: stare, saunter, search.
    static constexpr int CHOICE_COUNT = 3;
    static constexpr int CHOICE_STARE = 0;
    static constexpr int CHOICE_SAUNTER = 1;
    static constexpr int CHOICE_SEARCH = 2;
    static constexpr int NO_CHOICE = -1;
    /// Choice weights are shares of this.
    static constexpr int CHOICE_SCALE = 100;
    /// searchingType values.
    static constexpr int SEARCH_NEAREST = 1;
    static constexpr int SEARCH_FARTHEST = 2;
    static constexpr int SEARCH_LEAST_HP = 3;
    static constexpr int SEARCH_MOST_HP = 4;
    static constexpr int SEARCH_ROLE = 5;
    /// hitOnAttack / hitOnTrack values.
    static constexpr int HIT_FACE = 1;
    static constexpr int HIT_RUN_TO = 2;
    static constexpr int HIT_AVOID = 3;
    static constexpr int HIT_STRIKE_BACK = 4;
    /// The wait before the next choice after a lost target, an empty search or a resume.
    static constexpr int SHORT_STARE_MS = 1;
    /// With nobody on the other side yet, the unit looks again this much later.
    static constexpr int EMPTY_SIDE_RETRY_MS = 500;
    /// The pause after an express skill before the next search.
    static constexpr int AFTER_SKILL_STARE_MS = 100;
    /// The auto-skill timer counts whole seconds.
    static constexpr int AUTO_SKILL_TICK_MS = 1000;
    /// A saunter picks points on the road: from its top, within this height.
    static constexpr int ROAD_HEIGHT = 300;
    /// A run aims this far above or below the target, drawn once a run.
    static constexpr int AIM_SPREAD = 100;
    static constexpr int AIM_HALF = 50;
    /// The body damage of every hit.
    static constexpr int BODY_DAMAGE = 120;
    /// A critical hit adds D × (CRIT_BONUS_TOP - CRIT_BONUS_SPREAD × r).
    static constexpr double CRIT_BONUS_TOP = 0.5;
    static constexpr double CRIT_BONUS_SPREAD = 0.3;
    /// Skill categories of the static skill row, which choose the class of a skill object.
    static constexpr int CATEGORY_NORMAL_HIT = 1;
    static constexpr int CATEGORY_STRAIGHT_FLIGHT = 2;
    static constexpr int CATEGORY_CURVE_FLIGHT = 3;
    static constexpr int CATEGORY_MT_HIT = 15;
    static constexpr int CATEGORY_RUSH_COLLIDE = 17;
    /// Passive categories: plain, trap on a kill, a state on a hit, immunity, reduction.
    static constexpr int CATEGORY_PASSIVE = 4;
    static constexpr int CATEGORY_PASSIVE_TRAP = 5;
    static constexpr int CATEGORY_PASSIVE_BUFF = 8;
    static constexpr int CATEGORY_PASSIVE_PLAIN = 9;
    static constexpr int CATEGORY_PASSIVE_BUFF_2 = 10;
    static constexpr int CATEGORY_PASSIVE_BUFF_3 = 11;
    static constexpr int CATEGORY_PASSIVE_BUFF_4 = 12;
    static constexpr int CATEGORY_PASSIVE_BUFF_5 = 13;
    static constexpr int CATEGORY_PASSIVE_IMMUNITY = 20;
    static constexpr int CATEGORY_PASSIVE_REDUCTION = 21;
    // The trap and placed kinds.
    static constexpr int CATEGORY_TRAP_DURATIVE = 6;
    static constexpr int CATEGORY_TRAP_FROZEN = 7;
    static constexpr int CATEGORY_TARGET_PLACE = 18;
    static constexpr int CATEGORY_REATTACK_TARGET_PLACE = 19;
    /// beatFloat of a skill row whose hits knock up.
    static constexpr int BEAT_FLOAT = 1;
    /// The labels of the unit's clip that the cycle uses.
    static constexpr const char* ATTACK_ACTION = "attack_action";
    static constexpr const char* IDLE_LABEL = "idle_1";
    static constexpr const char* SKILL_LABEL = "skill_";
    static constexpr const char* ACTION_SUFFIX = "_action";

    /// Keeps the owner and the record; the skills are made once the whole object exists.
    BaseAI(rt::Ref<Unit> owner, rt::Ref<CAIVo> record);
    ~BaseAI() override;

    Unit* owner() const;
    const rt::Ref<CAIVo>& record() const { return m_record; }
    BaseBattleControl* battleCtrl() const;
    /// Index i belongs to skill button i; an entry may be null.
    const std::vector<rt::Ref<BaseSkill>>& expressSkills() const { return m_expressSkills; }
    const std::vector<rt::Ref<BaseSkill>>& passiveSkills() const { return m_passiveSkills; }
    BaseSkill* attackSkill() const { return m_attackSkill.get(); }
    /// The taunt target, searched and attacked before anything else; set by the unit.
    Unit* firstTarget() const;
    void setFirstTarget(Unit* unit);
    /// The units of the owner's side and of the opposing side, the camps' live lists.
    const std::vector<rt::Ref<Unit>>& ownSide() const;
    const std::vector<rt::Ref<Unit>>& enemySide() const;

    bool paused() const { return m_bPaused; }
    /// A new value stops or restarts the cycle on a living unit; every set stops or restarts
    /// the auto-skill timer.
    void setPaused(bool paused);
    /// Stops every action and marks the AI paused, without cancelling anything.
    void readyBattle();
    /// Clears the paused mark, chooses from onStart and starts the auto-skill timer.
    virtual void startUp();
    /// The reaction to a hit that the unit survived.
    void onUnitHurt(int value, Unit* attacker);
    /// Stops run, stare, move, saunter and the wait of an attack.
    virtual void stopAllActions();
    /// Starts express skill number index + 1; false when it cannot start.
    virtual bool doExpressSkill(int index);
    /// Runs to a point, then searches.
    void moveTo(int x, int y);

    /// Settles one hit of a skill of this AI on the target; answers the skill value when the hit
    /// landed, else 0. The third argument plays no part.
    virtual int hurtTarget(Unit* target, BattleUnitSkillVO* skill, int unused);
    /// The damage after this unit's damage-reducing passives, each in turn.
    int reduceByPassiveSkill(int damage);
    /// Whether one of this unit's immunity passives blocks the hit under way; the first that
    /// does shows the immunity, and the rest are not asked.
    bool activeImmunity();
    /// This unit's buff and trap passives follow up a hit that the damage path passed to the
    /// target, in list order.
    void followUpByPassiveSkill(Unit* target);

    /// Ends everything; nothing of the AI runs afterwards.
    virtual void release();
    void dispose() override;

    // Steering of the player's side. The camps of that side reach their units' AIs through these;
    // an AI of the enemy side ignores them.
    virtual bool autoFighting() const { return false; }
    virtual void setAutoFighting(bool) {}
    virtual void moveBy(double, double) {}
    virtual void manualAttack() {}
    virtual void autoMoveTo(int, int) {}
    virtual void tryToNearByPrimaryUnit() {}

    /// The skill object of a pairing record with its settings from the skills file (nothing when
    /// the file has none), its class chosen by the row's category; null without a static row.
    static rt::Ref<BaseSkill> createSkillOfCategory(BaseAI* ai, const rt::Ref<BattleUnitSkillVO>& skill,
                                                    const rt::Ref<SkillCfgVO>& cfg);
    /// A duration in frames: ceil(ms / 24).
    static int framesOf(int ms);

protected:
    void created() override;

    // The steps that the player's side changes, in the order of the cycle.
    virtual void _initActiveSkills();
    virtual bool _checkAndAutoExpressSkill();
    /// The index chosen from a list of three entries, or NO_CHOICE; starts what was chosen.
    virtual int _chooseWhatToDo(const rt::Value& list);
    virtual void _searchUnitForContacting();
    virtual Unit* _getMatchEnemy();
    virtual bool _canTargetAttcked(Unit* target) const;
    virtual void _onTrackTargetLost();
    /// Whether a normal attack started.
    virtual bool _attack(Unit* target);
    virtual void _doAttack(Unit* target);
    virtual void _activeAttackSKill();
    virtual void _continueAttack(Unit* target);
    virtual void _onContactingUnitDead();
    virtual void _onContactingUnitLost();
    virtual void _onEndMove();
    virtual void _hurtOnIdle(Unit* attacker);
    virtual void _onHurtWithoutAvoid(Unit* attacker);
    virtual void _onEndExpressSkill(BaseSkill* skill);
    virtual void _onResumeFromPaused();

    // Steps of the cycle that stay as they are.
    /// The skill of one pairing record, with its settings from the skills file.
    rt::Ref<BaseSkill> _createSkill(const rt::Ref<BattleUnitSkillVO>& skill);
    void _initPassiveSkills();
    void _initAutoSkillTimer();
    void _setForAutoExpressSkill();
    /// Stands idle for ms, then runs what follows.
    void _stareBlankly(int ms, const orvane::Handler& then);
    void _startSaunter(int ms);
    void _readyRun(double x);
    void _rushToUnit(Unit* target);
    bool _isTargetInAttackRange(Unit* target) const;
    /// The x that a run makes for: where the normal attack's box holds the target, inside the
    /// battle area.
    double strikingX(const Unit& target) const;
    /// Moves the owner by a step of a run, a saunter or a move, keeping it on the road.
    void stepBy(double dx, double dy);
    /// y held between the road's top and the map's foot, once the map is known.
    static double onTheRoad(double y);
    void _onContactWithUnit(Unit* target);
    void _onTrackTimeover();

    // The choice lists, as what follows a stare.
    void chooseOnStart();
    void chooseOnEndInaction();
    void chooseOnTrackLost();
    void chooseOnCancelAttack();
    void chooseOnTargetDead();
    void chooseOnTargetLost();
    void searchNext();

    // Frame steps and time-outs.
    void onStareOver(const orvane::Arguments& args);
    void doSaunter(const orvane::Arguments& args);
    void _trackUnit(const orvane::Arguments& args);
    void doMove(const orvane::Arguments& args);
    void onEndAttack(const orvane::Arguments& args);
    void onEndExpressSkill(const orvane::Arguments& args);
    void onAutoSkillTimerEnd(const orvane::Arguments& args);

    void removeStare();
    void removeEndAttack();
    void removeRunSteps();
    /// Every step that waits: runs, stare, the end of an attack and of an express skill.
    void removePendingSteps();
    void cancelSkills();
    /// A random point of the battle area on the road.
    void drawSaunterPoint();
    int stateOfOwner() const;
    bool ownerDeadOrFrozen() const;

    rt::Ref<orvane::GTimer> m_autoSkillTimer;
    std::vector<rt::Ref<BaseSkill>> m_expressSkills;
    std::vector<rt::Ref<BaseSkill>> m_passiveSkills;
    rt::Weak<Unit> m_owner;
    rt::Weak<BaseCamp> m_ownCamp;
    rt::Ref<CAIVo> m_record;
    int m_nTrackFrames = 0;
    rt::Weak<BaseCamp> m_enemyCamp;
    rt::Weak<Unit> m_firstTarget;
    bool m_bPaused = false;
    bool m_bAutoSkillDue = false;
    int m_nSaunterFrames = 0;
    rt::Weak<BaseBattleControl> m_battleCtrl;
    rt::Ref<BaseSkill> m_attackSkill;
    /// What follows the pending stare.
    orvane::Handler m_afterStare;
    /// The saunter's point.
    double m_saunterX = 0;
    double m_saunterY = 0;
    /// The point of moveTo().
    double m_moveX = 0;
    double m_moveY = 0;
    bool m_bReleased = false;
};

} // namespace game
