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
};

} // namespace game
