#pragma once
// The opponent of hero training: a role-led side whose role shows the boss bar and, when it
// dies, may drop the training's gifts.

#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"

namespace game {

class TrainingTargetCamp : public ArenaTargetCamp {
public:
    TrainingTargetCamp(rt::Ref<BattleView> battleView, std::vector<rt::Ref<UnitVO>> records, bool rightSide,
                       int campType);

    void createPrimaryUnit(int middleX) override;
    void unitEnterDeath(Unit* unit) override;

protected:
    /// Only counts from 1 to 99 drop anything.
    static constexpr int MAX_GIFT_TIMES = 100;

    /// How many rolls of the training's gift rule the role's death makes.
    virtual int _dropRuleTimes() const;
    void showBossBar(Unit* unit);
};

} // namespace game
