/*
 * Decides which role windows open together. Starting up registers the layout of each window and
 * then replays the request that came with the start, so a first opening and a later one both go
 * through showPrimaryWin(). A number picks one of the own role's arrangements, while a
 * RoleAndBeastsVO opens the pair for another player.
 */
#include "game/modules/role/RoleModule.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/bag/BagModule.h"
#include "game/modules/role/views/RoleInfoWindow.h"
#include "game/modules/role/views/RoleOtherInfoWindow.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "game/modules/role/views/skill/RoleSkillWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RoleModule::declare(rt::Describer<RoleModule>& d) {
    orvane::inject(d, "rolePropUI", &RoleModule::rolePropUI);
    orvane::inject(d, "roleInfoUI", &RoleModule::roleInfoUI);
    orvane::inject(d, "otherRole", &RoleModule::otherRole);
    orvane::inject(d, "roleSkill", &RoleModule::roleSkill);
}

void RoleModule::startUp(const std::string&) {
    // The argument is ignored, so a caller cannot start the module with another library.
    QModule::startUp(FILE_ID);
}

void RoleModule::doStartUp() {
    QModule::doStartUp();
    rolePropUI->registerKUI(RolePropertyWindow::LAYOUT);
    roleInfoUI->registerKUI(RoleInfoWindow::LAYOUT);
    otherRole->registerKUI(RoleOtherInfoWindow::LAYOUT);
    roleSkill->registerKUI(RoleSkillWindow::LAYOUT);
    // Runs last because the windows need their layouts registered before they can be shown.
    showPrimaryWin(prevData());
}

// Every window places its own body, so none is shown centred.
void RoleModule::showPrimaryWin(const rt::Value& param) {
    if (param.as<RoleAndBeastsVO>()) {
        showOtherPlayer(param);
        return;
    }
    // A null or other non-numeric request ends here, before toInt() could turn it into an id.
    if (!param.isNumber())
        return;
    switch (param.toInt()) {
    case ROLE_SKILL: showOwnPropertiesWithSkills(); break;
    case ROLE_PROP: showOwnPropertiesWithBag(); break;
    case ROLE_SYMBOL: roleInfoUI->show(false); break;
    default: break;
    }
}

void RoleModule::showOtherPlayer(const rt::Value& record) {
    const rt::Ref<RoleVO>& role = record.as<RoleAndBeastsVO>()->role;
    // Without a role the property window would show the own one beside a stranger's name.
    if (!role)
        return;
    // The property window takes only the role, while the window beside it needs the whole record
    // for the beasts and the challenge.
    rolePropUI->show(false, rt::Value(role));
    otherRole->show(false, record);
}

void RoleModule::showOwnPropertiesWithSkills() {
    rolePropUI->show(false);
    roleSkill->show(false);
}

void RoleModule::showOwnPropertiesWithBag() {
    rolePropUI->show(false);
    // The bag belongs to another module, so it is opened by command rather than through an
    // injected window.
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<BagModule>()));
}

} // namespace game
