#pragma once
// The enemies of the waves of a stage. Its units are made from the stage file's entries; a
// dying enemy counts as a kill and may drop gifts, by its entry's own gift rule or by the
// battle's.

#include "game/modules/battle/scripts/ai/BaseCamp.h"

namespace game {

class CampaignUnitVO;

class BotsCamp : public BaseCamp {
public:
    /// Only counts from 1 to 99 drop anything.
    static constexpr int MAX_GIFT_TIMES = 100;

    /// The drop of one dead enemy: its rule and its number of rolls (0: none).
    struct GiftRoll {
        int rule = 0;
        int times = 0;
    };

    explicit BotsCamp(rt::Ref<BattleView> battleView);

    /// The drop of an entry for the draw r, given the battle's chance and rule for enemies
    /// without a rule of their own.
    static GiftRoll rollGifts(const CampaignUnitVO& entry, double r, double battleOdds, int battleRule);

    /// One enemy per entry, in order, on the field; a boss shows its bar.
    virtual void createWaveUnits(const std::vector<rt::Ref<CampaignUnitVO>>& entries);
    void unitEnterDeath(Unit* unit) override;

protected:
    /// The enemy of one entry, appended and on the field.
    void createWaveUnit(const rt::Ref<CampaignUnitVO>& entry);
    /// Rolls the entry's drop and has the view drop it at the unit.
    void dropGifts(const CampaignUnitVO& entry, Unit* unit);
    /// The boss bar shows a boss of the wave, and hears of its death.
    void showBossBar(Unit* unit);
    void bossBarDead(Unit* unit);
};

} // namespace game
