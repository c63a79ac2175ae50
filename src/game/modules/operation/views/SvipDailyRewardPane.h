#pragma once
// The pane that shows what the super-VIP's daily gift brought: one goods icon with its quantity
// and an OK button, over a dimmer of the whole screen. It stays until OK is pressed.

#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/display/Sprite.h"

namespace game {

class SvipDailyRewardPane : public orvane::BaseComponent {
    RT_CLASS(SvipDailyRewardPane, orvane::BaseComponent, "game.modules.operation.views")

public:
    static constexpr const char* BACKDROP = "mcBackdrop";

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<GeneralGoodsItemView> ldIcon;
    rt::Ref<rt::DisplayObject> bnOK;

    /// Shows the item ({cid, qty}; nothing shows an empty item).
    void setData(const rt::Value& item);
    void hide();

    static void declare(rt::Describer<SvipDailyRewardPane>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    rt::Ref<rt::Sprite> backdrop_;
};

} // namespace game
