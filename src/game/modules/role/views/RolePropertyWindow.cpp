/*
 * Fills the window in two steps: onShow() settles which role is shown and turns on its class
 * picture, and updateUI() follows through callLater() with the equipment and the stats. m_role is
 * the state all of this hangs on: it is set at the show, replaced by onRoleUpdate() when the own
 * role changes, and dropped by hide() and releaseView(). Because updateUI() runs later, it has to
 * check m_role again. The slots are handled through RoleViewParts, which relies on the order that
 * slots() gives them.
 */
#include "game/modules/role/views/RolePropertyWindow.h"

#include "game/common/platform/Platform.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RolePropertyWindow::declare(rt::Describer<RolePropertyWindow>& d) {
    d.variable("mcWarrior", &RolePropertyWindow::mcWarrior);
    d.variable("mcFashi", &RolePropertyWindow::mcFashi);
    d.variable("mcMonk", &RolePropertyWindow::mcMonk);
    d.variable("txtAttP", &RolePropertyWindow::txtAttP);
    d.variable("txtHP", &RolePropertyWindow::txtHP);
    d.variable("txtDefense", &RolePropertyWindow::txtDefense);
    d.variable("txtAgility", &RolePropertyWindow::txtAgility);
    d.variable("txtCrit", &RolePropertyWindow::txtCrit);
    d.variable("ldWeapon", &RolePropertyWindow::ldWeapon);
    d.variable("ldHead", &RolePropertyWindow::ldHead);
    d.variable("ldChest", &RolePropertyWindow::ldChest);
    d.variable("ldWrist", &RolePropertyWindow::ldWrist);
    d.variable("ldWaist", &RolePropertyWindow::ldWaist);
    d.variable("ldFeet", &RolePropertyWindow::ldFeet);
    d.variable("ldSuit", &RolePropertyWindow::ldSuit);
    orvane::inject(d, "mainModel", &RolePropertyWindow::mainModel);
    // The binding follows the model and not the window, so onRoleUpdate() has to cope with being
    // called while nothing is shown.
    orvane::binding<MainModel>(d, "currentRoleVO", "onRoleUpdate", &RolePropertyWindow::onRoleUpdate);
}

// Modal; not a game window, so that only its companion's closing closes it.
RolePropertyWindow::RolePropertyWindow() : IOSWindow(true) {}

void RolePropertyWindow::doLayoutLater() {
    IOSWindow::doLayoutLater();
    // Set after the base layout, so that this position is the one that stays.
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
}

void RolePropertyWindow::onShow() {
    IOSWindow::onShow();
    m_role = dataFromShow().as<RoleVO>();
    // Show data that yields no role means the own role; without a model either, m_role stays null
    // and the window shows no picture, pieces or stats.
    if (!m_role)
        if (rt::Ref<MainModel> model = mainModel.lock())
            m_role = model->currentRoleVO();
    showClassPicture();
    callLater(orvane::handler(this, &RolePropertyWindow::updateUI));
}

void RolePropertyWindow::showClassPicture() {
    // All three are hidden first, because the window may still show the picture of the role from
    // an earlier show.
    for (rt::DisplayObject* picture : {mcWarrior.get(), mcFashi.get(), mcMonk.get()})
        if (picture)
            picture->setVisible(false);
    if (!m_role)
        return;
    if (rt::DisplayObject* shown =
            RoleViewParts::classPicture(m_role->cunitId, mcWarrior.get(), mcFashi.get(), mcMonk.get()))
        shown->setVisible(true);
}

void RolePropertyWindow::updateUI() {
    // The window may have been hidden between callLater() and this call, and hide() leaves no role
    // to read.
    if (!m_role)
        return;
    RoleViewParts::showWorn(slots(), *m_role);
    showStats();
}

void RolePropertyWindow::showStats() {
    const std::pair<rt::TextField*, int> stats[] = {{txtAttP.get(), m_role->attP},
                                                    {txtHP.get(), m_role->hp},
                                                    {txtDefense.get(), m_role->defenseP},
                                                    {txtAgility.get(), m_role->agility},
                                                    {txtCrit.get(), m_role->crit}};
    for (const auto& [text, value] : stats)
        if (text)
            text->setText(std::to_string(value));
}

void RolePropertyWindow::onRoleUpdate() {
    // A change that arrives before the view exists or while the window is hidden needs no work,
    // since the next onShow() reads the role afresh.
    if (!isViewInited() || !isShow() || !m_role)
        return;
    rt::Ref<MainModel> model = mainModel.lock();
    rt::Ref<RoleVO> current = model ? model->currentRoleVO() : nullptr;
    // Another player's role is never refreshed from the own role's changes.
    if (!current || current->id != m_role->id)
        return;
    // The model may hold a new object for the same id, so the reference is replaced before the
    // redraw reads it.
    m_role = current;
    callLater(orvane::handler(this, &RolePropertyWindow::updateUI));
}

RoleViewParts::Slots RolePropertyWindow::slots() const {
    // The order is the equipment kind less one: kind 1 finds ldWeapon at index 0, kind 3 finds
    // ldChest at index 2 and kind 7 finds ldSuit at index 6. Moving an entry would put pieces into
    // the wrong slots.
    return {ldWeapon.get(), ldHead.get(), ldChest.get(), ldWrist.get(),
            ldWaist.get(),  ldFeet.get(), ldSuit.get()};
}

RolePaneEqItem* RolePropertyWindow::slotOf(int kind) const {
    return RoleViewParts::slotOf(slots(), kind);
}

void RolePropertyWindow::hide() {
    // Dropped first, so that an updateUI() still waiting finds no role and cannot fill the slots
    // again.
    m_role = nullptr;
    RoleViewParts::emptyAll(slots());
    IOSWindow::hide();
}

void RolePropertyWindow::releaseView() {
    // The slots are disposed of before the base class releases the view they belong to.
    RoleViewParts::disposeAll(slots());
    m_role = nullptr;
    IOSWindow::releaseView();
}

} // namespace game
