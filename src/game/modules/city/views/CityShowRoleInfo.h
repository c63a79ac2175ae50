#pragma once
// The bubble that shows over another player who was tapped; a tap on it opens that player's role
// windows. Its skin is one picture: it takes taps as a whole and is drawn from a cached bitmap.

#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class CityShowRoleInfo : public orvane::BaseComponent {
    RT_CLASS(CityShowRoleInfo, orvane::BaseComponent, "game.modules.city.views")

public:
    /// The player whose windows a tap on the bubble opens.
    const rt::Ref<RoleAndBeastsVO>& data() const { return data_; }
    void setData(rt::Ref<RoleAndBeastsVO> data) { data_ = std::move(data); }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    rt::Ref<RoleAndBeastsVO> data_;
};

} // namespace game
