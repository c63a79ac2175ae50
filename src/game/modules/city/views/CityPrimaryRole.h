#pragma once
// The player's own role in the city: it walks under the joystick at its class's full speed,
// stays on the road and inside the map, and keeps its clip while the city is hidden, so that
// showing the city again needs no load. It takes no taps, so they reach what stands behind it.

#include "game/modules/city/views/CityUnit.h"

namespace rt {
class Event;
}

namespace game {

class CityPrimaryRole : public CityUnit {
public:
    static constexpr const char* HALO_LAYOUT = "KUI_RoleHalo";

    /// Starts listening to the joystick at once.
    CityPrimaryRole(rt::Ref<CUnitVo> cUnitVO, rt::Ref<UnitVO> unitVO, PrimaryCity* city);

    /// Listens to the joystick's event (twice counts once); stopAction() stops.
    void startAction();
    void stopAction();
    bool isListening() const { return listening_; }
    /// One step for the joystick's direction and distance.
    void move(double radian, int distance);

    void dispose() override;

protected:
    void created() override;
    void _createName(std::uint32_t colour = ROLE_NAME_COLOUR) override;
    void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    rt::Ref<rt::DisplayObject> _getShadow() override;

private:
    void onDirAction(rt::Event& event);

    bool listening_ = false;
};

} // namespace game
