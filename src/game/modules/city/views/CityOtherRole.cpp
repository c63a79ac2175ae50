/*
 * Drives another player's figure as a small state machine on the frame loop. The arriving clip
 * starts idle() and registers step(), which counts the pause down, then lets startWalk() pick a
 * target and walk() approach it until idle() begins again. Until the clip is in, m_nAI keeps its
 * initial value and no frames are counted.
 */
#include "game/modules/city/views/CityOtherRole.h"

#include <cmath>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/city/vo/CityUnitAIState.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/host/Host.h"

namespace game {

// The base class is initialised first, so record is read there before it is moved into the member.
CityOtherRole::CityOtherRole(rt::Ref<CUnitVo> cUnitVO, rt::Ref<RoleAndBeastsVO> record, PrimaryCity* city)
    : CityUnit(std::move(cUnitVO), record ? rt::Ref<UnitVO>(record->role) : nullptr, city),
      m_roleAndBeastVO(std::move(record)) {}

void CityOtherRole::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    CityUnit::_onUILoaded(clip);
    // The base class hands a late clip back if the role is already disposed; such a role must not
    // enter the frame loop.
    if (disposed())
        return;
    idle();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &CityOtherRole::step));
}

void CityOtherRole::step() {
    if (m_nAI == CityUnitAIState::IDEL) {
        if (--m_nIdelTime <= 0)
            startWalk();
    } else if (m_nAI == CityUnitAIState::RUN) {
        walk();
    }
}

void CityOtherRole::idle() {
    m_nAI = CityUnitAIState::IDEL;
    setState(UnitState::IDLE);
    // A random value of 0.5 gives 144 frames.
    m_nIdelTime = rt::toInt(rt::Host::current().random() * IDLE_SPREAD + IDLE_FEWEST);
}

void CityOtherRole::startWalk() {
    rt::Host& host = rt::Host::current();
    rt::Ref<PrimaryCity> city = m_city.lock();
    int mapWidth = city ? city->mapWidth() : 0;
    // Without a city the width is 0 and the target is the map's left end.
    m_nTx = rt::toInt(mapWidth * (1 - host.random()));
    m_nTy = rt::toInt(BaseMapField::ROAD_TOP + ROAD_SPAN * host.random());
    faceToX(m_nTx);
    setState(UnitState::RUN);
    m_nAI = CityUnitAIState::RUN;
}

void CityOtherRole::walk() {
    int dx = rt::toInt(m_nTx - x());
    int dy = rt::toInt(m_nTy - y());
    int d = rt::toInt(std::sqrt(double(dx) * dx + double(dy) * dy));
    int speed = cUnitVO_ ? cUnitVO_->moveSpeed : 0;
    // A remainder shorter than one step ends the walk where the role stands, so it never
    // overshoots.
    if (d < speed) {
        idle();
        return;
    }
    // The angle is taken anew each frame, which corrects for the truncated steps: at speed 6 and
    // 45 degrees both parts are 4, not 4.24.
    double a = std::atan2(m_nTy - y(), m_nTx - x());
    setX(x() + rt::toInt(speed * std::cos(a)));
    setY(y() + rt::toInt(speed * std::sin(a)));
}

void CityOtherRole::dispose() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &CityOtherRole::step));
    m_nAI = CityUnitAIState::STOPPED;
    m_roleAndBeastVO = nullptr;
    CityUnit::dispose();
}

} // namespace game
