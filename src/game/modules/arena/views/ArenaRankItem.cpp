/*
 * Fills one row of a rank list from its entry. Each update first clears the row, then sets the
 * texts, the place, the ownership mark and the icon, so a row used again keeps no text, medal or
 * icon of the role before. dispose() goes through the same clearing, which is where the icon is
 * released.
 */
#include "game/modules/arena/views/ArenaRankItem.h"

#include <string>

#include "game/common/components/UnitIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void ArenaRankItem::declare(rt::Describer<ArenaRankItem>& d) {
    d.variable("bg", &ArenaRankItem::bg);
    d.variable("mcIconBG", &ArenaRankItem::mcIconBG);
    d.variable("ldSymbol", &ArenaRankItem::ldSymbol);
    d.variable("txtName", &ArenaRankItem::txtName);
    d.variable("txtForce", &ArenaRankItem::txtForce);
    d.variable("txtLevel", &ArenaRankItem::txtLevel);
    d.variable("txtNO", &ArenaRankItem::txtNO);
    d.variable("mcRank1", &ArenaRankItem::mcRank1);
    d.variable("mcRank2", &ArenaRankItem::mcRank2);
    d.variable("mcRank3", &ArenaRankItem::mcRank3);
    d.variable("mcMeFlag", &ArenaRankItem::mcMeFlag);
}

bool ArenaRankItem::isMine() const {
    rt::Ref<RoleAndBeastsVO> shown = entry();
    // Rows are made by the list, outside the registry's injection.
    rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchModel<MainModel>();
    // Rows are matched by role id and not by object, as the entry may be a different object from
    // the player's role. If either side is absent the row counts as not the player's.
    return shown && shown->role && main && main->currentRoleVO() &&
           shown->role->id == main->currentRoleVO()->id;
}

void ArenaRankItem::_updateUI() {
    // Clearing comes before the test for a role, so a row that loses its entry goes blank.
    clear();
    rt::Ref<RoleAndBeastsVO> shown = entry();
    if (!shown || !shown->role)
        return;
    const RoleVO& role = *shown->role;
    // Plain text fields: a name is shown as it is, whatever marks it holds.
    if (txtName)
        txtName->setText(role.name);
    if (txtLevel)
        txtLevel->setText(LEVEL_PREFIX + std::to_string(role.level));
    if (txtForce)
        txtForce->setText(Language::getDisplayText(LANG_FORCE) + std::to_string(role.fighting));
    showPlace(role.challengeSort);
    showOwnership(isMine());
    showSymbol(role.cunitId);
    if (skin())
        skin()->setCacheAsBitmap(true);
}

void ArenaRankItem::clear() {
    for (const rt::Ref<rt::TextField>& text : {txtName, txtLevel, txtForce, txtNO})
        if (text)
            text->setText({});
    // Place 0 matches no medal and is not above 3, so this hides all three medals and empties the
    // number.
    showPlace(0);
    if (mcMeFlag)
        mcMeFlag->setVisible(false);
    if (ldSymbol)
        ldSymbol->removeChildren();
    if (m_symbol) {
        m_symbol->dispose();
        m_symbol = nullptr;
    }
}

void ArenaRankItem::showPlace(int place) {
    const rt::Ref<rt::DisplayObject>* medals[] = {&mcRank1, &mcRank2, &mcRank3};
    // Place 2 shows only mcRank2 and leaves the number empty; place 4 hides the three medals and
    // writes "4".
    for (int i = 0; i < MEDAL_PLACES; ++i)
        if (*medals[i])
            (*medals[i])->setVisible(place == i + 1);
    if (txtNO)
        txtNO->setText(place > MEDAL_PLACES ? std::to_string(place) : std::string());
}

void ArenaRankItem::showOwnership(bool mine) {
    if (mcMeFlag)
        mcMeFlag->setVisible(mine);
    // Set for both outcomes, because a row used again may have belonged to the player before.
    if (bg)
        bg->setVisible(!mine);
    if (rt::DisplayObjectContainer* own = skin()) {
        own->setMouseEnabled(!mine);
        // Switched off as well as the row itself, since children can still take the mouse when
        // only their parent is disabled.
        own->setMouseChildren(!mine);
    }
}

void ArenaRankItem::showSymbol(int cunitId) {
    // This overwrites m_symbol, so clear() must have disposed of the previous icon first, as
    // _updateUI() sees to.
    m_symbol = rt::make<UnitIcon>(std::to_string(cunitId));
    // The row keeps the icon's lifetime in its own hands: clear() disposes of it.
    m_symbol->autoDispose = false;
    if (ldSymbol)
        ldSymbol->addChild(m_symbol);
}

void ArenaRankItem::dispose() {
    clear();
    ListItem::dispose();
}

} // namespace game
