#pragma once
// One side of a battle. It owns the list of its side's units, which the other side's AIs search,
// knows the opposing camp, starts, readies and pauses its units' AIs, says when its side has lost
// and takes its units' death notices. The kinds differ in how units come in: waves of enemies,
// the player's role with its called beast, or a role that calls its beasts by itself.
//
// Both camps of a battle are linked (setTargetCamp) before any unit is made, because every
// unit's AI and skills read the opposing list while they are built.

#include <vector>

#include "runtime/core/Object.h"

namespace game {

class BattleModel;
class BattleView;
class Unit;

class BaseCamp : public rt::Object {
public:
    BaseCamp(rt::Ref<BattleView> battleView, int campType);
    ~BaseCamp() override;

    /// A UnitCamp value.
    int campType() const { return m_nCampType; }
    BaseCamp* targetCamp() const;
    void setTargetCamp(BaseCamp* camp);
    BattleView* battleView() const;
    BattleModel* battleModel() const;
    /// The live list of this side's units.
    const std::vector<rt::Ref<Unit>>& units() const { return m_units; }

    /// Readies the AI of every living unit.
    virtual void readyBattle();
    /// Starts the AI of every living unit, in list order.
    virtual void startBattle();
    /// The unit's death fade has ended: it leaves the list and the field.
    virtual void unitDead(Unit* unit);
    virtual bool isFailed() const;
    /// The most wounded unit of the side, or none.
    virtual Unit* getTheWounded() const;
    /// Pauses or resumes every unit of the list from outside, dead ones included.
    virtual void setAllAIPaused(bool paused);
    /// The unit has begun to die.
    virtual void unitEnterDeath(Unit* unit);
    /// Disposes every unit still in the list, last first, and forgets view, list and opponent.
    void dispose() override;

protected:
    /// Appends the unit to the list and puts it on the field.
    void addUnit(const rt::Ref<Unit>& unit);
    /// Takes the unit out of the list; false when it was not there.
    bool removeFromList(Unit* unit);
    /// Among the living units below their total, the one with the least HP (the first on a tie).
    Unit* leastHPWounded() const;

    int m_nCampType;
    rt::Weak<BaseCamp> m_targetCamp;
    rt::Weak<BattleView> m_battleView;
    std::vector<rt::Ref<Unit>> m_units;
    rt::Weak<BattleModel> m_battleModel;
};

} // namespace game
