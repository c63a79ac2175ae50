/*
 * Gives the arena unit an ArenaRoleAI and has that AI set up its normal attack combo once the clip
 * has loaded.
 */
#include "game/modules/battle/views/units/ArenaRole.h"

#include "game/modules/battle/scripts/ai/ArenaRoleAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"

namespace game {

ArenaRole::ArenaRole(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO)
    : ArenaUnit(std::move(camp), std::move(cUnitVo), std::move(unitVO)) {}

rt::Ref<BaseAI> ArenaRole::_createAI() {
    return rt::make<ArenaRoleAI>(this);
}

void ArenaRole::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    ArenaUnit::_onUILoaded(clip);
    // The cast gives null when there is no AI or one of another type; the combo is then skipped.
    if (auto* ai = dynamic_cast<ArenaRoleAI*>(ctrlAI()))
        ai->initComboNormalAttack();
}

} // namespace game
