/*
 * Supplies aim points by drawing a place on the screen and converting it to a container's
 * coordinates. getUnit() takes a point from a shared pool or makes one, and refresh() overwrites
 * its area and position, so a reused point carries nothing over. recycle() hands it back, after
 * which the holder must stop using it, since the next getUnit() may move it. The pool and the
 * running angle are static and shared by all callers.
 */
#include "game/modules/battle/views/units/VirtualUnit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/common/platform/Platform.h"
#include "game/modules/battle/constant/UnitState.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/Host.h"

namespace game {
namespace {

double virtualUnitRandom() {
    return rt::Host::current().random();
}

} // namespace

std::vector<rt::Ref<VirtualUnit>>& VirtualUnit::pool() {
    static std::vector<rt::Ref<VirtualUnit>> points;
    return points;
}

double& VirtualUnit::angle() {
    static double running = 0;
    return running;
}

rt::Ref<VirtualUnit> VirtualUnit::getUnit(int areaType, const rt::DisplayObject* container) {
    rt::Ref<VirtualUnit> point;
    if (pool().empty()) {
        point = rt::make<VirtualUnit>();
    } else {
        point = pool().back();
        pool().pop_back();
    }
    point->refresh(areaType, container);
    return point;
}

void VirtualUnit::recycle(const rt::Ref<VirtualUnit>& point) {
    // A point pooled twice would be handed to two callers, each moving the other's target.
    if (point && std::find(pool().begin(), pool().end(), point) == pool().end())
        pool().push_back(point);
}

void VirtualUnit::clearUnits() {
    pool().clear();
}

std::size_t VirtualUnit::poolSize() {
    return pool().size();
}

void VirtualUnit::resetAngle() {
    angle() = 0;
}

int VirtualUnit::state() const {
    return UnitState::IDLE;
}

void VirtualUnit::refresh(int type, const rt::DisplayObject* container) {
    areaType = type;
    double screenX = 0;
    double screenY = 0;
    pickScreenPoint(type, screenX, screenY);
    rt::Point point{screenX, screenY};
    // Without a container the point stays in screen coordinates. Either way the fraction is
    // dropped when it is stored.
    if (container)
        point = container->globalToLocal(point);
    m_x = rt::toInt(point.x);
    m_y = rt::toInt(point.y);
}

void VirtualUnit::pickScreenPoint(int type, double& x, double& y) {
    const double w = Platform::WIDTH();
    const double h = Platform::HEIGHT();
    switch (type) {
    case IN:
        x = virtualUnitRandom() * w;
        y = h - IN_BAND + virtualUnitRandom() * IN_BAND;
        break;
    case OUT: {
        double a = nextOutAngle();
        // The radii are the full width and height around the screen's centre, so every point falls
        // outside the screen: angle 0 gives x = 1.5 w, y = h / 2.
        x = w * std::cos(a) + w / 2;
        y = h * std::sin(a) + h / 2;
        break;
    }
    case OUT_BOTTOM:
        x = virtualUnitRandom() * w;
        y = h + OUTSIDE;
        break;
    case OUT_TOP:
        x = virtualUnitRandom() * w;
        y = -OUTSIDE;
        break;
    case OUT_LEFT:
        x = -OUTSIDE;
        y = virtualUnitRandom() * h;
        break;
    case OUT_RIGHT:
        x = w + OUTSIDE;
        y = virtualUnitRandom() * h;
        break;
    default:
        // (-50, W + 50]: the upper bound is reached only when the draw is 0.
        x = w + OUTSIDE - virtualUnitRandom() * (w + 2 * OUTSIDE);
        y = h + OUTSIDE - virtualUnitRandom() * (h + 2 * OUTSIDE);
        break;
    }
}

// Returns the stored angle and prepares the next one, so the first call after a reset gives 0.
// Each step adds pi/5 plus a draw, about 0.63 to 1.63 radians, which spreads successive points
// around the ellipse. An angle past a full turn is still returned once, and the following one
// restarts from a bare draw.
double VirtualUnit::nextOutAngle() {
    double current = angle();
    if (current > 2 * std::numbers::pi)
        angle() = virtualUnitRandom();
    else
        angle() = current + std::numbers::pi / 5 + virtualUnitRandom();
    return current;
}

} // namespace game
