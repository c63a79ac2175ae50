/*
 * Fills one row of the opponent list from the record that the list hands to it, and redraws it
 * from scratch at every update. The old icon goes first, then the role's look is drawn from its
 * unit row, and last the place's marks are set by comparing the row's index with the model's
 * fighting index. The item owns its icon and disposes it itself on an update, on a skin release
 * and on its own disposal.
 */
#include "game/modules/heroTraining/views/RoleAndBeastVOItem.h"

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RoleAndBeastVOItem::declare(rt::Describer<RoleAndBeastVOItem>& d) {
    d.variable("mcBg", &RoleAndBeastVOItem::mcBg);
    d.variable("ldIcon", &RoleAndBeastVOItem::ldIcon);
    d.variable("mcTraininged", &RoleAndBeastVOItem::mcTraininged);
    d.variable("mcMask", &RoleAndBeastVOItem::mcMask);
    d.variable("txtName", &RoleAndBeastVOItem::txtName);
    d.variable("txtLevel", &RoleAndBeastVOItem::txtLevel);
}

// With the fighting index at 2, places 0 and 1 are beaten, 2 is current, 3 and 4 are locked. The
// test for ALL_BEATEN is needed because no index is below -1, so without it a finished run would
// show as locked. An index past the last place, such as 5, makes all five beaten through the
// second test.
RoleAndBeastVOItem::Place RoleAndBeastVOItem::placeOf(int index, int fightingIndex) {
    if (fightingIndex <= HeroTrainingModel::ALL_BEATEN || index < fightingIndex)
        return Place::Beaten;
    return index == fightingIndex ? Place::Current : Place::Locked;
}

void RoleAndBeastVOItem::_updateUI() {
    clearIcon();
    rt::Ref<RoleAndBeastsVO> opponent = m_objData.as<RoleAndBeastsVO>();
    if (!opponent || !opponent->role) {
        // An empty place only loses its icon and its words.
        if (txtName)
            txtName->setText("");
        if (txtLevel)
            txtLevel->setText("");
        return;
    }
    showRole();
    showPlace();
}

void RoleAndBeastVOItem::showRole() {
    const RoleVO& role = *m_objData.as<RoleAndBeastsVO>()->role;
    rt::Ref<CUnitVo> unit =
        rt::cast<CUnitVo>(orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(role.cunitId));
    // Without a unit row there is no icon, but the name and level are still shown, on the plain
    // frame.
    if (unit) {
        goods_ = rt::make<UnitIcon>(unit->icon);
        // The item disposes it, not the holder.
        goods_->autoDispose = false;
        if (ldIcon)
            ldIcon->addChild(goods_);
    }
    // The quality serves directly as the frame number: quality 3 stops at frame 3, while 0 or a
    // missing row stops at frame 1.
    if (mcBg)
        mcBg->gotoAndStop(unit && unit->quality > 0 ? unit->quality : PLAIN_FRAME);
    // Another player's name is shown as plain text, never as markup.
    if (txtName)
        txtName->setText(role.name);
    if (txtLevel)
        txtLevel->setText(LEVEL_PREFIX + std::to_string(role.level));
}

void RoleAndBeastVOItem::showPlace() {
    // List items are made by their list, outside the registry's injection.
    rt::Ref<HeroTrainingModel> model = orvane::MVCCharge::Instance().fetchModel<HeroTrainingModel>();
    // A missing model is treated like a finished run: the place shows as beaten and is disabled.
    const Place place = placeOf(index(), model ? model->fightingIndex() : HeroTrainingModel::ALL_BEATEN);
    if (mcTraininged)
        mcTraininged->setVisible(place == Place::Beaten);
    if (mcMask)
        mcMask->setVisible(place == Place::Locked);
    setEnabled(place == Place::Current);
}

void RoleAndBeastVOItem::clearIcon() {
    if (ldIcon)
        ldIcon->removeChildren();
    // Setting the member to null after the disposal lets the update, the skin release and the
    // disposal call this in turn without disposing an icon twice.
    if (goods_) {
        goods_->dispose();
        goods_ = nullptr;
    }
}

void RoleAndBeastVOItem::_releaseSkin() {
    clearIcon();
    ListItem::_releaseSkin();
}

void RoleAndBeastVOItem::dispose() {
    clearIcon();
    ListItem::dispose();
}

} // namespace game
