#pragma once
// The enemies of the waves of a stage. Its units are made from the stage file's entries; a
// dying enemy counts as a kill and may drop gifts, by its entry's own gift rule or by the
// battle's.

#include "game/modules/battle/scripts/ai/BaseCamp.h"

namespace game {

class CampaignUnitVO;

class BotsCamp : public BaseCamp {
public:
    /// An entry's gift rule: no drop at all.
    static constexpr int NO_GIFT = -1;
    /// Only counts from 1 to 99 drop anything.
    static constexpr int MAX_GIFT_TIMES = 100;

    explicit BotsCamp(rt::Ref<BattleView> battleView);

    /// One enemy per entry, in order, on the field; a boss shows its bar.
    virtual void createWaveUnits(const std::vector<rt::Ref<CampaignUnitVO>>& entries);
    void unitEnterDeath(Unit* unit) override;

protected:
    /// The enemy of one entry, appended and on the field.
    void createWaveUnit(const rt::Ref<CampaignUnitVO>& entry);
    /// Rolls the entry's drop and has the view drop it at the unit.
    void rollGifts(const CampaignUnitVO& entry, Unit* unit);
};

} // namespace game
