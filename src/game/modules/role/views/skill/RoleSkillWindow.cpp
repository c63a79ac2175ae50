#include "game/modules/role/views/skill/RoleSkillWindow.h"

#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/role/commands/HideRolePaneCommand.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RoleSkillWindow::declare(rt::Describer<RoleSkillWindow>& d) {
    d.variable("mcSkill", &RoleSkillWindow::mcSkill);
    d.variable("bnQuitWindow", &RoleSkillWindow::bnQuitWindow);
    orvane::inject(d, "mainModel", &RoleSkillWindow::mainModel);
}

// Not modal and exclusive; the hub hides its main menus and avatar bar while it shows.
RoleSkillWindow::RoleSkillWindow() : GWindow(false, true, true, false, false, true) {}

void RoleSkillWindow::onShow() {
    GWindow::onShow();
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    if (!mcSkill)
        return;
    rt::Ref<MainModel> main = mainModel.lock();
    mcSkill->setSkillData(main ? rt::Ref<UnitVO>(main->currentRoleVO()) : nullptr);
}

void RoleSkillWindow::onUpgradeResult(const rt::Ref<SkillVO>& skill) {
    if (mcSkill)
        mcSkill->onUpgradeResult(skill);
}

void RoleSkillWindow::hide() {
    // The property pane beside it closes with it.
    sendCommand<HideRolePaneCommand>();
    GWindow::hide();
}

void RoleSkillWindow::releaseView() {
    if (mcSkill)
        mcSkill->dispose();
    GWindow::releaseView();
}

} // namespace game
