/*
 * Draws one login gift from the record in m_objData and from MainModel's index of the next gift to
 * claim. The whole cell is redrawn through updateHas, whether its record is set or
 * LoginRewardWindow asks for it after a change of state. The icon is made anew on each redraw and
 * is owned by the cell.
 */
#include "game/modules/main/views/LoginRewardItemView.h"

#include "game/common/language/Language.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/LoginRewardWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void LoginRewardItemView::declare(rt::Describer<LoginRewardItemView>& d) {
    d.variable("mcEnable", &LoginRewardItemView::mcEnable);
    d.variable("mcMask", &LoginRewardItemView::mcMask);
    d.variable("txtDaily", &LoginRewardItemView::txtDaily);
    d.variable("txtCount", &LoginRewardItemView::txtCount);
    d.variable("ldIcon", &LoginRewardItemView::ldIcon);
    d.variable("mcBg", &LoginRewardItemView::mcBg);
}

void LoginRewardItemView::_updateUI() {
    updateHas();
}

void LoginRewardItemView::updateHas() {
    // Without a gift record the cell keeps its last drawing, but gift() is null, and the window
    // ignores clicks on it.
    gift_ = m_objData.as<CLoginGiftsVo>();
    if (!gift_)
        return;
    showIcon();
    if (txtCount)
        txtCount->setText(COUNT_MARK + std::to_string(gift_->qty));
    if (txtDaily)
        txtDaily->setText(Language::getDisplayText(LANG_DAY, {gift_->id}));
    // Comes after the day text is written, because a claimed gift replaces that text.
    showState();
    if (skin())
        skin()->setCacheAsBitmap(true);
}

void LoginRewardItemView::showIcon() {
    clearIcon();
    icon_ = rt::make<GoodsItemIcon>(gift_->icon);
    // The cell disposes it with itself.
    icon_->autoDispose = false;
    if (ldIcon)
        ldIcon->addChild(icon_);
}

void LoginRewardItemView::showState() {
    const rt::Ref<MainModel> model = orvane::MVCCharge::Instance().fetchModel<MainModel>();
    // Gift ids are compared with the index: if it is 3, gifts 1 and 2 are covered as claimed, gift
    // 3 is marked once due, and gift 4 is neither.
    const int next = model->loginRewardIndex();
    const bool claimed = gift_->id < next;
    const bool current = gift_->id == next;
    if (claimed && txtDaily)
        txtDaily->setHtmlText(Language::getDisplayText(LANG_CLAIMED));
    if (mcMask)
        mcMask->setVisible(claimed);
    if (mcEnable)
        mcEnable->setVisible(current && LoginRewardWindow::isGiftDue(*model));
}

// Runs before each new icon and on disposal. The holder is emptied first, so the icon is off the
// display list when it is disposed.
void LoginRewardItemView::clearIcon() {
    if (ldIcon)
        ldIcon->removeChildren();
    if (icon_) {
        icon_->dispose();
        icon_ = nullptr;
    }
}

void LoginRewardItemView::dispose() {
    clearIcon();
    gift_ = nullptr;
    ListItem::dispose();
}

} // namespace game
