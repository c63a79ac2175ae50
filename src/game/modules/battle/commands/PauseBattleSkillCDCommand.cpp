/*
 * Applies the same hold to the separate beast button and to each skill button in the role's list,
 * then runs the base command.
 */
#include "game/modules/battle/commands/PauseBattleSkillCDCommand.h"

#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void PauseBattleSkillCDCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // There may be no battle view, and either control may be absent; each is checked before use.
    if (rt::Ref<BattleView> view = registry.builtSingleton<BattleView>()) {
        if (view->reinforcementSkillButton)
            view->reinforcementSkillButton->pauseCD(HOLD_MS);
        if (view->listRoleSkills)
            for (const rt::Ref<orvane::ListItem>& item : view->listRoleSkills->allItems())
                if (auto* button = dynamic_cast<BattleUnitSkillItem*>(item.get()))
                    button->pauseCD(HOLD_MS);
    }
    SimpleCommand::execute(data);
}

} // namespace game
