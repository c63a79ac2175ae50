/*
 * Moves the player's role in answer to joystick events. startAction() subscribes to the city's
 * direction handle, onDirAction() reads the handle's current angle and distance, and move() turns
 * them into one step. The city is held weakly, so each use locks it and copes with its absence.
 */
#include "game/modules/city/views/CityPrimaryRole.h"

#include <algorithm>
#include <cmath>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/city/views/RoleDirectionHandle.h"
#include "orvane/framework/animotion/BmpMC.h"

namespace game {

CityPrimaryRole::CityPrimaryRole(rt::Ref<CUnitVo> cUnitVO, rt::Ref<UnitVO> unitVO, PrimaryCity* city)
    : CityUnit(std::move(cUnitVO), std::move(unitVO), city) {
    setMouseEnabled(false);
}

void CityPrimaryRole::created() {
    CityUnit::created();
    startAction();
}

// The colour passed in is ignored, so the player's own plate keeps its colour whoever asks for it.
void CityPrimaryRole::_createName(std::uint32_t) {
    CityUnit::_createName(ROLE_NAME_COLOUR);
}

void CityPrimaryRole::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    CityUnit::_onUILoaded(clip);
    // The clip is missing here if the base class gave it back because the role was disposed.
    if (m_mcUI)
        m_mcUI->setAutoReturn(false);
}

rt::Ref<rt::DisplayObject> CityPrimaryRole::_getShadow() {
    return layoutOrNothing(HALO_LAYOUT);
}

void CityPrimaryRole::startAction() {
    rt::Ref<PrimaryCity> city = m_city.lock();
    // Without a city or handle the flag stays false, so a later call can still subscribe.
    if (listening_ || !city || !city->directionHandle)
        return;
    city->directionHandle->addEventListener(BattleEvent::DIR_CTRL_ACTION,
                                            rt::listener(this, &CityPrimaryRole::onDirAction));
    listening_ = true;
}

void CityPrimaryRole::stopAction() {
    rt::Ref<PrimaryCity> city = m_city.lock();
    if (listening_ && city && city->directionHandle)
        city->directionHandle->removeEventListener(BattleEvent::DIR_CTRL_ACTION,
                                                   rt::listener(this, &CityPrimaryRole::onDirAction));
    listening_ = false;
}

void CityPrimaryRole::onDirAction(rt::Event&) {
    rt::Ref<PrimaryCity> city = m_city.lock();
    if (city && city->directionHandle)
        move(city->directionHandle->radian(), city->directionHandle->distance());
}

// The distance only tells standing from running; it does not scale the step. Speed 6 at 45 degrees
// moves 4 pixels each way after truncation.
void CityPrimaryRole::move(double radian, int distance) {
    if (distance == 0) {
        setState(UnitState::IDLE);
        return;
    }
    setState(UnitState::RUN);
    rt::Ref<PrimaryCity> city = m_city.lock();
    int speed = cUnitVO_ ? cUnitVO_->moveSpeed : 0;
    int dx = rt::toInt(speed * std::cos(radian));
    int dy = rt::toInt(speed * std::sin(radian));
    int mapHeight = city ? city->mapHeight() : BaseMapField::MAP_HEIGHT;
    // Keeps y between ROAD_TOP and the map's height: from 470, a step of -4 gives 466, which is
    // raised to 468.
    int newY = std::min(std::max(rt::toInt(y() + dy), BaseMapField::ROAD_TOP), mapHeight);
    int newX = rt::toInt(x() + dx);
    // When the city refuses the new x, the role keeps its x and its facing but still takes the
    // vertical part, so it slides along the edge.
    if (city && city->canMoveTo(newX)) {
        // A step without a horizontal part turns the role to the left.
        faceToX(newX);
        setX(newX);
    }
    setY(newY);
}

void CityPrimaryRole::dispose() {
    // Must come before the base class's dispose(), which clears m_city and with it the way to the
    // handle.
    stopAction();
    CityUnit::dispose();
}

} // namespace game
