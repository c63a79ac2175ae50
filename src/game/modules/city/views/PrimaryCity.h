#pragma once
// The city: the walkable background of the hub, on the exclusive layer under the hub's menus.
// It shows the city map on a map field, the player's role under the joystick with the camera
// keeping it in the middle, and a handful of other online players who wander about. A tap on
// another player shows a bubble, a tap on the bubble opens that player's role windows. The city
// hides while a window linked to it is open and comes back, with a fresh set of other players,
// when the last one closes.

#include <vector>

#include "game/common/utils/GCamera.h"
#include "game/modules/city/views/CityMapField.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/city/views/CityShowRoleInfo.h"
#include "game/modules/city/views/RoleDirectionHandle.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class CityModel;
class MainModel;

class PrimaryCity : public orvane::BaseComponent {
    RT_CLASS(PrimaryCity, orvane::BaseComponent, "game.modules.city.views")

public:
    static constexpr const char* SKIN_LAYOUT = "KUI_CityUI";
    static constexpr const char* COVER_URL = "cover";
    /// Where the player's role first stands.
    static constexpr double ROLE_START_X = 500;
    static constexpr double ROLE_START_Y = 500;
    /// Other players appear in this band, whatever the map's width.
    static constexpr double OTHERS_LEFT = 100;
    static constexpr double OTHERS_SPAN_X = 1024;
    static constexpr double OTHERS_TOP = 500;
    static constexpr double OTHERS_SPAN_Y = 100;

    rt::Weak<MainModel> mainModel;
    rt::Weak<CityModel> cityModel;
    /// The joystick: the skin's child "directionHandle".
    rt::Ref<RoleDirectionHandle> directionHandle;
    /// The bubble: the skin's child "mcShowUserInfo".
    rt::Ref<CityShowRoleInfo> mcShowUserInfo;

    CityMapField* mapField() const { return mapField_.get(); }
    const std::vector<rt::Ref<CityUnit>>& units() const { return m_vtUnits; }
    CityPrimaryRole* primaryRole() const { return m_primaryRole.get(); }
    GCamera* camera() const { return m_cameraMap.get(); }
    bool isShown() const { return m_bVisible; }

    void show();
    void hide();
    /// Asks for one check on the next frame whether the city should hide or show.
    void readyToSwitch();
    /// True when 0 < x < the map's width.
    bool canMoveTo(int x) const;
    int mapHeight() const;
    int mapWidth() const;
    /// Places the other players of the model's answer (bound to its "otherRoles").
    void createOtherRoles(std::vector<rt::Ref<RoleAndBeastsVO>> list);

    static void declare(rt::Describer<PrimaryCity>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    void loadMap();
    void onMapComplete(rt::Event& event);
    void onMapFailed(rt::Event& event);
    void dropMapField();
    void hideCover();
    void createPrimaryRole();
    void createCamera();
    void switchNow();
    void onSwitchMainMenus(rt::Event& event);
    void sortStep();
    void startSorting();
    void stopSorting();
    void disposeOtherUnits();
    /// Takes the other players off the map and disposes them; the role stays.
    void removeOtherUnits();
    void _onClick(rt::MouseEvent& event);
    void openRoleWindows(const rt::Ref<RoleAndBeastsVO>& record);

    rt::Ref<CityMapField> mapField_;
    std::vector<rt::Ref<CityUnit>> m_vtUnits;
    rt::Ref<GCamera> m_cameraMap;
    rt::Ref<CityPrimaryRole> m_primaryRole;
    bool m_bVisible = true;
};

} // namespace game
