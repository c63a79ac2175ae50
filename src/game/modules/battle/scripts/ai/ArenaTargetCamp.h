#pragma once
// A side led by a role that calls its own beasts: both sides of an arena fight and the opponent
// of hero training. The role stands 256 px from the middle on its side; each tick without a
// living called beast it calls one of its beasts not yet called, with even chance.

#include <vector>

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class ArenaUnit;

class ArenaTargetCamp : public BaseCamp {
public:
    /// The side's units stand this far from the middle, at this y.
    static constexpr int SIDE_OFFSET = 256;
    static constexpr int SIDE_Y = 600;
    /// A tick calls a beast with this chance.
    static constexpr double CALL_CHANCE = 0.5;

    /// The records: the role's first, then its beasts'. The list is the camp's own copy.
    ArenaTargetCamp(rt::Ref<BattleView> battleView, std::vector<rt::Ref<UnitVO>> records, bool rightSide,
                    int campType);

    ArenaUnit* mainRole() const;
    /// The role at its side of the middle, facing the middle.
    virtual void createPrimaryUnit(int middleX);
    /// Perhaps calls a beast not yet called, when none lives.
    void tryCallUnit();

    void unitDead(Unit* unit) override;
    bool isFailed() const override;
    Unit* getTheWounded() const override;
    void dispose() override;

protected:
    void placeRole(int middleX);

    rt::Weak<ArenaUnit> m_mainRole;
    std::vector<rt::Ref<UnitVO>> m_records;
    int m_nSideX = 0;
    bool m_bRightSide;
    rt::Weak<ArenaUnit> m_calledUnit;
};

} // namespace game
