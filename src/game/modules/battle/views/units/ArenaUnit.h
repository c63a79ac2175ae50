#pragma once
// A called beast of an arena side or of the training opponent's side. In the arena no unit reacts
// to hits or retreats; in hero training they do, as any unit.

#include "game/modules/battle/views/units/UserUnit.h"

namespace game {

class ArenaUnit : public UserUnit {
public:
    ArenaUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO);

protected:
    void created() override;
    rt::Ref<BaseAI> _createAI() override;
    void _showBeatState() override;
    void _retreat() override;

private:
    bool m_hitReaction = true;
};

} // namespace game
