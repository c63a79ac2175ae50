#pragma once
// A figure standing in the city, placed at its foot point in map coordinates: a shadow, a name
// plate with the role's name as the server gives it, and the animation of its unit class, which
// plays the segment of its state and faces where it goes. The player's role and the other players
// extend it.

#include <string>

#include "game/modules/config/models/tables/CUnit.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/display/Sprite.h"

namespace orvane {
class KUISprite;
}

namespace game {

class PrimaryCity;

class CityUnit : public rt::Sprite {
public:
    static constexpr std::uint32_t OTHER_NAME_COLOUR = 0xFFFF80;
    static constexpr std::uint32_t ROLE_NAME_COLOUR = 0xFF80FF;
    static constexpr int FACE_RIGHT = 1;
    static constexpr int FACE_LEFT = -1;
    static constexpr const char* NAME_LAYOUT = "KUI_CityRoleNameUI";
    static constexpr const char* NAME_TEXT = "txtName";
    static constexpr const char* NAME_BACK = "imgPlate";
    /// Room on each side of the name on its plate.
    static constexpr double NAME_PADDING = 16;
    static constexpr const char* SHADOW_LAYOUT = "KUI_ShadowUI";
    /// Below every unit state, so that the clip's first state always plays.
    static constexpr int NO_STATE = -1;

    CityUnit(rt::Ref<CUnitVo> cUnitVO, rt::Ref<UnitVO> unitVO, PrimaryCity* city);

    const rt::Ref<CUnitVo>& cUnitVO() const { return cUnitVO_; }
    const rt::Ref<UnitVO>& unitVO() const { return unitVO_; }
    /// 1 facing right, -1 facing left.
    int face() const { return m_nFace; }
    virtual void setFace(int face);
    /// Right when x lies right of the unit, else left (also when equal).
    virtual void faceToX(double x);
    int state() const { return m_nState; }
    /// Plays the segment of a new state; before the clip comes the state is only kept.
    virtual void setState(int state);
    orvane::BmpMC* clip() const { return m_mcUI.get(); }
    rt::DisplayObject* namePlate() const { return m_mcName.get(); }

    void dispose() override;

    /// The clip's label for a unit state.
    static const char* labelOf(int state);

protected:
    void created() override;
    virtual void _createName(std::uint32_t colour = OTHER_NAME_COLOUR);
    virtual void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip);
    virtual rt::Ref<rt::DisplayObject> _getShadow();
    /// Fits the plate's back to the name, centred over the foot point.
    static void fitPlateToName(orvane::KUISprite& plate, double nameWidth);
    rt::Ref<rt::DisplayObject> layoutOrNothing(const std::string& name) const;

    rt::Ref<CUnitVo> cUnitVO_;
    rt::Ref<UnitVO> unitVO_;
    int m_nFace = FACE_RIGHT;
    int m_nState = 0;
    rt::Ref<orvane::BmpMC> m_mcUI;
    rt::Ref<rt::DisplayObject> m_shadow, m_mcName;
    rt::Weak<PrimaryCity> m_city;
};

} // namespace game
