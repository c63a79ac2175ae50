/*
 * Splits the tutorial's enemies by AI id: matching entries become units at once, while the others
 * wait in m_unitsLeft until createUnitsLeft() makes them.
 */
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"

#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/views/BattleView.h"

namespace game {

RookieBotsCamp::RookieBotsCamp(rt::Ref<BattleView> battleView) : BotsCamp(std::move(battleView)) {}

void RookieBotsCamp::createWaveUnits(const std::vector<rt::Ref<CampaignUnitVO>>& entries) {
    for (const rt::Ref<CampaignUnitVO>& entry : entries) {
        // Written into the entry itself, so passing the same entry twice would turn 100 HP into
        // 400.
        entry->hp *= HP_FACTOR;
        if (entry->cwaveVO && entry->cwaveVO->aiId == FIRST_GROUP_AI)
            createWaveUnit(entry);
        else
            m_unitsLeft.push_back(entry);
    }
}

void RookieBotsCamp::createUnitsLeft() {
    std::vector<rt::Ref<CampaignUnitVO>> left = std::move(m_unitsLeft);
    m_unitsLeft.clear();
    for (const rt::Ref<CampaignUnitVO>& entry : left)
        createWaveUnit(entry);
    startBattle();
    m_bSecondGroupMade = true;
}

// An empty field counts as defeat only after the second group was made.
bool RookieBotsCamp::isFailed() const {
    return m_bSecondGroupMade && m_units.empty();
}

} // namespace game
