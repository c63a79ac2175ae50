/*
 * Shows one reward item over a cover of its own until the OK button hides it again. The cover
 * lives as long as the skin, while setData and hide merely switch the visibility of the whole
 * pane.
 */
#include "game/modules/operation/views/SvipDailyRewardPane.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void SvipDailyRewardPane::declare(rt::Describer<SvipDailyRewardPane>& d) {
    d.variable("bg", &SvipDailyRewardPane::bg);
    d.variable("ldIcon", &SvipDailyRewardPane::ldIcon);
    d.variable("bnOK", &SvipDailyRewardPane::bnOK);
}

void SvipDailyRewardPane::_initSkin() {
    BaseComponent::_initSkin();
    // The window's modal cover over the whole screen, centred on the pane, beneath its content.
    backdrop_ = IOSWindow::makeModalCover(BACKDROP);
    skin()->addChildAt(backdrop_, 0);
}

// Filling the icon comes before showing, so the previous item does not appear; the pane opens even
// for a null item.
void SvipDailyRewardPane::setData(const rt::Value& item) {
    if (ldIcon)
        ldIcon->setData(item);
    setVisible(true);
}

void SvipDailyRewardPane::hide() {
    setVisible(false);
}

void SvipDailyRewardPane::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK && bnOK && ClickTarget::within(event, bnOK.get()))
        hide();
}

void SvipDailyRewardPane::_releaseSkin() {
    // The reference goes before the base releases the skin; _initSkin makes a new cover for the
    // next one.
    backdrop_ = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
