/*
 * Drives a window of four gifts from the account and role records held by MainModel. Showing the
 * window places it once per view, puts the reward pane away and runs RefreshUI, which switches
 * each claim button with its disabled twin and picks the weapon picture. A click goes the other
 * way, as a request through OperationModel; nothing is marked as claimed here, so the buttons
 * change when RefreshUI next reads the records. The shown weapon and its icon are kept together
 * and dropped together.
 */
#include "game/modules/operation/views/SuperVIPWindow.h"

#include <algorithm>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/utils/ServerDateTime.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/operation/models/OperationModel.h"
#include "game/modules/operation/views/SvipDailyRewardPane.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {
namespace {

constexpr int SUPER_VIP = 1;
constexpr int EGG_CLAIMED = 1;

// A value that holds no date counts as 0, a moment long past, so a daily gift without a recorded
// time comes out as due.
double vipMillisOf(const rt::Value& date) {
    const rt::Date* at = date.asDate();
    return at ? at->millis : 0;
}

} // namespace

void SuperVIPWindow::declare(rt::Describer<SuperVIPWindow>& d) {
    using Self = SuperVIPWindow;
    for (auto [name, member] : {std::pair{"bnGetDaily", &Self::bnGetDaily},
                                {"bnGetEgg", &Self::bnGetEgg},
                                {"bnGetWeapon", &Self::bnGetWeapon},
                                {"bnGetDiamond", &Self::bnGetDiamond},
                                {"bnDailyDisable", &Self::bnDailyDisable},
                                {"bnEggDisable", &Self::bnEggDisable},
                                {"bnWeaponDisable", &Self::bnWeaponDisable},
                                {"bnDiamonDisable", &Self::bnDiamonDisable},
                                {"imgIamSVIP", &Self::imgIamSVIP},
                                {"bnQuitWindow", &Self::bnQuitWindow}})
        d.variable(name, member);
    d.variable("txtDiamon", &Self::txtDiamon);
    d.variable("ldWeapon", &Self::ldWeapon);
    d.variable("mcRewardPane", &Self::mcRewardPane);
    orvane::inject(d, "mainModel", &Self::mainModel);
    orvane::inject(d, "operationModel", &Self::operationModel);
}

// Not modal, exclusive; the hub hides its main menus and the avatar bar while it shows.
SuperVIPWindow::SuperVIPWindow() : GWindow(false, true, true, false, false, true) {}

void SuperVIPWindow::onShow() {
    GWindow::onShow();
    if (!built_)
        build();
    // The pane may have been open in an earlier showing, so it is put away before the new one is
    // drawn.
    if (mcRewardPane)
        mcRewardPane->hide();
    RefreshUI();
}

void SuperVIPWindow::build() {
    built_ = true;
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
}

void SuperVIPWindow::RefreshUI() {
    rt::Ref<MainModel> model = mainModel.lock();
    // Until both the account and the role records are there, every control keeps the state it had.
    if (!model || !model->userVO() || !model->currentRoleVO())
        return;
    const UserVO& user = *model->userVO();
    const RoleVO& role = *model->currentRoleVO();
    if (txtDiamon)
        txtDiamon->setText(std::string(TIMES) + std::to_string(user.svipRechargeFreediamond));
    showWeapon(user, role);
    const bool svip = user.isSVIP == SUPER_VIP;
    const double now = ServerDateTime::getServerTime().millis;
    // The stored time is when the daily gift is next due, in milliseconds. With 9000 stored and
    // 8000 now, 1000 remain and the gift is disabled; with 5000 stored, the negative difference is
    // raised to 0 and it can be claimed.
    showClaimable(bnGetDaily, bnDailyDisable,
                  svip && std::max(0.0, vipMillisOf(role.svipLoginGiftsTime) - now) == 0);
    showClaimable(bnGetEgg, bnEggDisable, svip && role.svipGiftsEggs != EGG_CLAIMED);
    // The weapon opens once the role has reached the recorded gift level: a record of 30 is
    // claimable at level 30 or 35, not at 29.
    showClaimable(bnGetWeapon, bnWeaponDisable, svip && role.svipGiftsEquipLevel <= role.level);
    showClaimable(bnGetDiamond, bnDiamonDisable, svip && user.svipRechargeFreediamond != 0);
    if (imgIamSVIP)
        imgIamSVIP->setVisible(svip);
}

// Exactly one of the pair is visible after the call when both exist; a layout may lack either.
void SuperVIPWindow::showClaimable(const rt::Ref<rt::DisplayObject>& button,
                                   const rt::Ref<rt::DisplayObject>& disabled, bool claimable) {
    if (button)
        button->setVisible(claimable);
    if (disabled)
        disabled->setVisible(!claimable);
}

rt::Ref<CEquipmentItemVo> SuperVIPWindow::weaponOf(int roleType, int useLevel) {
    // A linear walk through the whole table; rows that are not equipment items fail the cast and
    // are skipped.
    for (const rt::Ref<ObjectVO>& row :
         orvane::MVCCharge::Instance().fetchModel<CEquipmentItemDBModel>()->getCollection())
        if (rt::Ref<CEquipmentItemVo> piece = rt::cast<CEquipmentItemVo>(row))
            if (piece->type == WEAPON_TYPE && piece->useRoleType == roleType &&
                piece->useRoleLevel == useLevel)
                return piece;
    return nullptr;
}

void SuperVIPWindow::showWeapon(const UserVO& user, const RoleVO& role) {
    // Integer division rounds the level down to a step of ten: 37 gives 30. Levels 1 to 9 would
    // give 0, so they are raised to 1.
    const int level = user.isSVIP == 0 ? std::max(1, role.level / WEAPON_LEVEL_STEP * WEAPON_LEVEL_STEP)
                                       : role.svipGiftsEquipLevel;
    rt::Ref<CEquipmentItemVo> piece = weaponOf(role.cunitId, level);
    // RefreshUI runs often, so an unchanged weapon keeps its icon. The icon is tested too, because
    // a null weapon equals a null weapon_ without anything being on display.
    if (piece == weapon_ && weaponIcon_.icon())
        return;
    // Without a weapon at that level nothing shows, rather than the weapon claimed before.
    clearWeapon();
    weapon_ = piece;
    if (piece)
        weaponIcon_.show(ldWeapon, rt::make<GoodsItemIcon>(piece->icon));
}

void SuperVIPWindow::clearWeapon() {
    weaponIcon_.clear();
    weapon_ = nullptr;
}

void SuperVIPWindow::showRewardPane(const rt::Value& items) {
    if (!mcRewardPane)
        return;
    // Anything but a filled array hands the pane a null item, and the pane still opens.
    mcRewardPane->setData(items.isArray() && items.size() > 0 ? items[0] : rt::Value(nullptr));
}

void SuperVIPWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    // The base handler runs first and may have closed the window, in which case the click must not
    // also claim a gift.
    if (!isShow())
        return;
    rt::Ref<OperationModel> model = operationModel.lock();
    if (!model)
        return;
    // The chain sends at most one request for a click.
    if (bnGetDaily && ClickTarget::within(event, bnGetDaily.get()))
        model->requestSVIPDailyGifts();
    else if (bnGetEgg && ClickTarget::within(event, bnGetEgg.get()))
        model->requestGetSvipGifts(OperationModel::SVIP_EGG);
    else if (bnGetWeapon && ClickTarget::within(event, bnGetWeapon.get()))
        model->requestGetSvipGifts(OperationModel::SVIP_WEAPON);
    else if (bnGetDiamond && ClickTarget::within(event, bnGetDiamond.get()))
        model->requestGetSvipGifts(OperationModel::SVIP_DIAMOND);
}

void SuperVIPWindow::hide() {
    if (mcRewardPane)
        mcRewardPane->hide();
    GWindow::hide();
}

void SuperVIPWindow::releaseView() {
    // The next show has to place the new view again, and clearing the weapon makes showWeapon load
    // the icon afresh.
    built_ = false;
    clearWeapon();
    GWindow::releaseView();
}

} // namespace game
