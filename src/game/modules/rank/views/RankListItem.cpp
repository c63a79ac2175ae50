/*
 * Draws one rank row from whichever of two datum types it holds. The accessors ranked, rank and
 * kind hide the difference, so _updateUI works alike for numbered rows and arena rows. Each update
 * first wipes the row, then fills it if there is a role, which lets a row be reused for another
 * datum or for none. The background is the one part that is attached and detached instead of being
 * switched visible, and background_ remembers which one is in place.
 */
#include "game/modules/rank/views/RankListItem.h"

#include "game/common/components/UnitIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rank/models/RankListModel.h"
#include "game/modules/rank/models/vo/RankAndSortVO.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RankListItem::declare(rt::Describer<RankListItem>& d) {
    d.variable("bgGold", &RankListItem::bgGold);
    d.variable("bgLevel", &RankListItem::bgLevel);
    d.variable("bgAttack", &RankListItem::bgAttack);
    d.variable("bgArena", &RankListItem::bgArena);
    d.variable("bgMe", &RankListItem::bgMe);
    d.variable("txtName", &RankListItem::txtName);
    d.variable("txtRank", &RankListItem::txtRank);
    d.variable("txtType", &RankListItem::txtType);
    d.variable("txtLevel", &RankListItem::txtLevel);
    d.variable("mcTop3Icon", &RankListItem::mcTop3Icon);
}

// A numbered row wraps the role, while an arena row is the role itself; any other datum yields
// null.
rt::Ref<RoleAndBeastsVO> RankListItem::ranked() const {
    if (rt::Ref<RankAndSortVO> row = m_objData.as<RankAndSortVO>())
        return row->roleAndBeast;
    return m_objData.as<RoleAndBeastsVO>();
}

int RankListItem::rank() const {
    if (rt::Ref<RankAndSortVO> row = m_objData.as<RankAndSortVO>())
        return row->sort;
    rt::Ref<RoleAndBeastsVO> arena = m_objData.as<RoleAndBeastsVO>();
    // Arena rows have no number of their own, so the rank is read from the role record.
    return arena && arena->role ? arena->role->challengeSort : 0;
}

int RankListItem::kind() const {
    if (rt::Ref<RankAndSortVO> row = m_objData.as<RankAndSortVO>())
        return row->type;
    return m_objData.as<RoleAndBeastsVO>() ? RankListModel::TYPE_ARENA : 0;
}

// All backgrounds are taken off the skin at first, while the fields keep their references for
// showBackground to use later.
void RankListItem::_initSkin() {
    BaseIconListItem::_initSkin();
    // The row shows one background at a time, put in at the bottom as its datum asks.
    for (const rt::Ref<rt::DisplayObject>& background : {bgGold, bgLevel, bgAttack, bgArena, bgMe})
        if (background && background->parent())
            background->parent()->removeChild(*background);
}

void RankListItem::_updateUI() {
    clearIcon();
    showBackground(nullptr);
    for (const rt::Ref<rt::TextField>& field : {txtName, txtRank, txtType, txtLevel})
        setText(field, {});
    if (mcTop3Icon)
        mcTop3Icon->setVisible(false);
    rt::Ref<RoleAndBeastsVO> shown = ranked();
    // The row is already blank at this point, so an empty datum can simply stop here.
    if (!shown || !shown->role)
        return;
    const RoleVO& role = *shown->role;
    const int rowKind = kind();
    showRank(rank(), rowKind);
    showValue(role, rowKind);
    // Names are set as plain text, so that a name with markup's characters reads as it is.
    setText(txtName, role.name);
    setText(txtLevel, LEVEL_MARK + std::to_string(role.level));
    showIcon(rt::make<UnitIcon>(std::to_string(role.cunitId)));
    // The player's own background takes precedence over that of the kind.
    showBackground(isPlayer(role) ? bgMe : backgroundOf(rowKind));
}

bool RankListItem::isPlayer(const RoleVO& role) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // The registry is asked first, so that drawing a row does not fetch a MainModel that is not
    // there yet.
    if (!registry.hasSingleton<MainModel>())
        return false;
    rt::Ref<RoleVO> current = registry.fetchModel<MainModel>()->currentRoleVO();
    return current && current->id == role.id;
}

void RankListItem::showRank(int place, int rowKind) {
    // Text and medal exclude each other: the text is hidden here, the medal already was in
    // _updateUI, and one of them is turned on below.
    if (txtRank)
        txtRank->setVisible(false);
    if (place >= 1 && place <= MEDAL_PLACES) {
        if (mcTop3Icon) {
            mcTop3Icon->setVisible(true);
            // Frames count from 1 in blocks of three per kind: second place in fighting (3) is (3
            // - 1) * 3 + 2 = 8, and first place in the arena (4) is 10.
            mcTop3Icon->gotoAndStop((rowKind - 1) * MEDAL_PLACES + place);
        }
        return;
    }
    if (txtRank) {
        txtRank->setVisible(true);
        txtRank->setText(Language::getDisplayText(LANG_RANK, {rt::Value(place)}));
    }
}

void RankListItem::showValue(const RoleVO& role, int rowKind) {
    // The level board, too, ranks by fighting strength; the level stands on every row anyway.
    if (rowKind == RankListModel::TYPE_GOLD)
        setText(txtType, Language::getDisplayText(LANG_COINS) + std::to_string(role.coins));
    else
        setText(txtType, Language::getDisplayText(LANG_FIGHTING) + std::to_string(role.fighting));
}

void RankListItem::showBackground(const rt::Ref<rt::DisplayObject>& background) {
    // The old background leaves before the new one enters, so two never lie under a row; passing
    // null just removes it.
    if (background_ && background_->parent())
        background_->parent()->removeChild(*background_);
    background_ = background;
    // Index 0 puts the picture beneath the texts and the icon.
    if (background_ && skin())
        skin()->addChildAt(background_, 0);
}

const rt::Ref<rt::DisplayObject>& RankListItem::backgroundOf(int rowKind) const {
    switch (rowKind) {
    case RankListModel::TYPE_GOLD: return bgGold;
    case RankListModel::TYPE_LEVEL: return bgLevel;
    case RankListModel::TYPE_FIGHTING: return bgAttack;
    default: return bgArena;
    }
}

void RankListItem::setText(const rt::Ref<rt::TextField>& field, const std::string& text) {
    if (field)
        field->setText(text);
}

void RankListItem::dispose() {
    // The background is detached while the skin is still there, before the base disposes of the
    // row.
    showBackground(nullptr);
    BaseIconListItem::dispose();
}

} // namespace game
