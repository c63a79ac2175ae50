#include "game/modules/main/commands/SkillUpgradeResultCommand.h"

#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/role/views/skill/RoleSkillWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void SkillUpgradeResultCommand::declare(rt::Describer<SkillUpgradeResultCommand>& d) {
    orvane::inject(d, "bagModel", &SkillUpgradeResultCommand::bagModel);
}

void SkillUpgradeResultCommand::execute(const rt::Value& data) {
    if (rt::Ref<SkillUpgradeResultVO> result = data.as<SkillUpgradeResultVO>()) {
        if (rt::Ref<BagModel> bag = bagModel.lock())
            bag->changeItems(result->itemsChangeList);
        if (result->skillVO && result->skillVO->beastId == 0)
            tellRoleSkillWindow(result->skillVO);
        else if (result->skillVO)
            tellBeastWindow(result->skillVO);
    }
    SimpleCommand::execute(data);
}

void SkillUpgradeResultCommand::tellRoleSkillWindow(const rt::Ref<SkillVO>& skill) {
    // Only the window that asked hears the answer; none is made for it.
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (registry.hasView(rt::classInfo<RoleSkillWindow>()))
        registry.fetchView<RoleSkillWindow>()->onUpgradeResult(skill);
}

void SkillUpgradeResultCommand::tellBeastWindow(const rt::Ref<SkillVO>& skill) {
    // Only the beast window's skill view asks for a beast's upgrade, so the window exists.
    orvane::MVCCharge& charge = orvane::MVCCharge::Instance();
    if (charge.hasView(rt::classInfo<BeastPaneWindow>()))
        charge.fetchView<BeastPaneWindow>()->onUpgradeResult(skill);
}

} // namespace game
