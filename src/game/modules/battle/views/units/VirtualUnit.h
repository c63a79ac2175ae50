#pragma once
// A place on the field that skills aim at when they strike a point rather than a fighter: the
// curving projectiles, the traps and a passive skill. Points are pooled for the whole run and
// picked on the screen by an area type, then converted to the coordinates of a container.

#include <vector>

#include "game/modules/battle/views/units/IUnit.h"

namespace rt {
class DisplayObject;
}

namespace game {

class VirtualUnit : public rt::Object, public IUnit {
public:
    // Area types: where refresh() picks its screen point.
    /// Anywhere on the screen or up to 50 px outside it.
    static constexpr int ALL = 0;
    /// The lower band of the screen, where the fighters stand.
    static constexpr int IN = 1;
    /// Around the screen on an ellipse, at the shared running angle.
    static constexpr int OUT = 2;
    static constexpr int OUT_BOTTOM = 3;
    static constexpr int OUT_TOP = 4;
    static constexpr int OUT_LEFT = 5;
    static constexpr int OUT_RIGHT = 6;
    /// How far outside the screen the outer points lie.
    static constexpr int OUTSIDE = 50;
    /// The height of the band of IN points, above the screen's bottom.
    static constexpr int IN_BAND = 320;

    /// The last pooled point, or a new one, refreshed.
    static rt::Ref<VirtualUnit> getUnit(int areaType, const rt::DisplayObject* container);
    /// Back into the pool, unless it is there already.
    static void recycle(const rt::Ref<VirtualUnit>& point);
    static void clearUnits();
    static std::size_t poolSize();
    /// The running angle of OUT points starts over at 0.
    static void resetAngle();

    /// Picks a point of the area on the screen and stores it in the container's coordinates.
    void refresh(int areaType, const rt::DisplayObject* container);
    int areaType = ALL;

    int worldHitX() const override { return m_x; }
    int worldHitY() const override { return m_y; }
    int localHitX() const override { return 0; }
    int localHitY() const override { return 0; }
    double x() const override { return m_x; }
    void setX(int x) { m_x = x; }
    double y() const override { return m_y; }
    void setY(int y) { m_y = y; }
    /// Always IDLE.
    int state() const override;
    rt::Object* unitObject() override { return this; }

private:
    static std::vector<rt::Ref<VirtualUnit>>& pool();
    static double& angle();
    /// The screen point of an area type.
    static void pickScreenPoint(int areaType, double& x, double& y);
    static double nextOutAngle();

    int m_x = 0;
    int m_y = 0;
};

} // namespace game
