#pragma once
// Another online player in the city. Once its clip is in it wanders on its own: it idles for 1 to
// 11 seconds, then runs to a random point of the road at its class's speed, and idles again. A tap
// on it shows the bubble that leads to its role windows.

#include "game/modules/city/views/CityUnit.h"

namespace game {

class CityOtherRole : public CityUnit {
public:
    /// Idling lasts the integer part of IDLE_FEWEST + IDLE_SPREAD x r frames.
    static constexpr int IDLE_FEWEST = 24;
    static constexpr int IDLE_SPREAD = 240;
    /// A walk's target lies this high on the road, from its top down.
    static constexpr int ROAD_SPAN = 300;

    CityOtherRole(rt::Ref<CUnitVo> cUnitVO, rt::Ref<RoleAndBeastsVO> record, PrimaryCity* city);

    const rt::Ref<RoleAndBeastsVO>& RoleAndBeastVO() const { return m_roleAndBeastVO; }
    /// CityUnitAIState: stopped, idling or walking.
    int aiState() const { return m_nAI; }
    int targetX() const { return m_nTx; }
    int targetY() const { return m_nTy; }
    int idleFramesLeft() const { return m_nIdelTime; }

    /// One frame of wandering (the frame loop calls it once the clip is in).
    void step();

    void dispose() override;

protected:
    void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip) override;

private:
    void idle();
    void startWalk();
    void walk();

    rt::Ref<RoleAndBeastsVO> m_roleAndBeastVO;
    int m_nAI = 0;
    int m_nTx = 0;
    int m_nTy = 0;
    int m_nIdelTime = 0;
};

} // namespace game
