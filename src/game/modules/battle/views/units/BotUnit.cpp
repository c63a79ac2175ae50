/*
 * Sets up a wave's enemy from its stage entry: created() takes position, facing and level from it,
 * and _createAI() hands the kept AI record to a BaseAI.
 */
#include "game/modules/battle/views/units/BotUnit.h"

#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"

namespace game {

BotUnit::BotUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<CampaignUnitVO> entry,
                 rt::Ref<CAIVo> ai)
    : Unit(std::move(camp), std::move(cUnitVo), entry), m_aiVO(std::move(ai)), m_entry(std::move(entry)) {}

void BotUnit::created() {
    Unit::created();
    setX(m_entry->x);
    setY(m_entry->y);
    setFace(m_entry->face);
    m_nLevel = m_entry->level;
}

rt::Ref<BaseAI> BotUnit::_createAI() {
    return rt::make<BaseAI>(this, m_aiVO);
}

void BotUnit::dispose() {
    // A second call must stop here, before Unit::dispose() runs again.
    if (disposed())
        return;
    Unit::dispose();
    m_entry = nullptr;
}

} // namespace game
