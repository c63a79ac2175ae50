#pragma once
// The player's side: the role, at most one called beast at a time, and the player's controls of
// them (the stick, the attack button, the auto-fight button and the call buttons). Its dead units
// stay in the list so that a paid revive can bring them back; the side has lost when the role is
// dead.

#include <vector>

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/Handler.h"

namespace orvane {
class GTimer;
}

namespace rt {
class Event;
}

namespace game {

class BattleUnitForCallItem;
class PrimaryUnit;
class Reinforcement;

class UserCamp : public BaseCamp {
public:
    /// Where the role stands at the start, unless told otherwise.
    static constexpr int ROLE_X = 230;
    static constexpr int ROLE_Y = 680;
    /// A held attack button attacks again this often.
    static constexpr int HELD_ATTACK_MS = 200;
    /// A new beast comes within this distance either side of the role, at this y.
    static constexpr int CALL_SPREAD = 100;
    static constexpr int CALL_Y = 620;

    explicit UserCamp(rt::Ref<BattleView> battleView);
    ~UserCamp() override;

    bool autoFighting() const { return m_bAutoFighting; }
    /// Ignored unless the role lives; on calls a beast when none lives.
    void setAutoFighting(bool on);
    PrimaryUnit* primaryUnit() const;
    Reinforcement* reinforcement() const;

    /// The role at (x, y), facing right, with its skill and call buttons filled.
    virtual void createPrimaryUnit(int x = ROLE_X, int y = ROLE_Y);
    /// Replaces the called beast with the beast of the call button.
    virtual void callUnit(BattleUnitForCallItem* item);
    /// Every unit comes back with full HP; the dead ones return to the field.
    void revive();
    /// Runs the role to x between waves, with the controls off.
    void autoMoveTo(int x, int speed);
    /// The role has arrived: the controls come back.
    void onArrivedAutoX();
    void onLevelBegin();
    void onLevelEnd() {}

    void startBattle() override;
    void unitDead(Unit* unit) override;
    bool isFailed() const override;
    Unit* getTheWounded() const override;
    void dispose() override;

protected:
    void created() override;
    /// The record of the role that fights.
    virtual rt::Ref<RoleVO> _getPrimaryRoleVO();
    /// The beasts that the call buttons offer.
    virtual std::vector<rt::Ref<UnitVO>> _getReinforcementsSource();
    /// Asks each call button in turn until one calls.
    void _tryCallUnit();

    void connectInputs();
    void disconnectInputs();
    void onDirCtrlAction(rt::Event& event);
    void onAttackPress(rt::Event& event);
    void onAttackRelease(rt::Event& event);
    void onAutoFightClick(rt::Event& event);
    void onHeldAttack(const orvane::Arguments& args);
    void showAutoFight(bool on);
    void showControls(bool on);
    bool beastLives() const;

    bool m_bAutoFighting = false;
    rt::Weak<PrimaryUnit> m_primaryUnit;
    rt::Weak<Reinforcement> m_reinforcement;
    rt::Ref<orvane::GTimer> m_heldAttackTimer;
    bool m_bInputsConnected = false;
};

} // namespace game
