#pragma once
// The main role of an arena side, or of the training opponent: it fights with the combo of the
// normal attack.

#include "game/modules/battle/views/units/ArenaUnit.h"

namespace game {

class ArenaRole : public ArenaUnit {
public:
    ArenaRole(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO);

protected:
    rt::Ref<BaseAI> _createAI() override;
    void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip) override;
};

} // namespace game
