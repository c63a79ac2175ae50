#pragma once
// An enemy of a wave, placed and turned as its stage entry says and driven by the AI record of
// its wave unit.

#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/config/models/tables/CAI.h"

namespace game {

class CampaignUnitVO;

class BotUnit : public Unit {
public:
    /// The AI record is kept before the unit is built, since its AI reads it.
    BotUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<CampaignUnitVO> entry,
            rt::Ref<CAIVo> ai);

    const rt::Ref<CAIVo>& aiVO() const { return m_aiVO; }
    /// The stage entry's level; kept, not used.
    int level() const { return m_nLevel; }
    void dispose() override;

protected:
    void created() override;
    rt::Ref<BaseAI> _createAI() override;

private:
    rt::Ref<CAIVo> m_aiVO;
    rt::Ref<CampaignUnitVO> m_entry;
    int m_nLevel = 0;
};

} // namespace game
