/*
 * Works only when the datum is a call button and the current role belongs to a UserCamp; otherwise
 * just the base command runs. The camp handles the pressed button, and the view's list supplies
 * the others.
 */
#include "game/modules/battle/commands/CallReinforcementCommand.h"

#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"

namespace game {

void CallReinforcementCommand::execute(const rt::Value& data) {
    rt::Ref<BattleUnitForCallItem> button = data.as<BattleUnitForCallItem>();
    PrimaryUnit* role = PrimaryUnit::current();
    auto* camp = role ? dynamic_cast<UserCamp*>(role->camp()) : nullptr;
    if (button && camp) {
        camp->callUnit(button.get());
        // The pressed button is skipped below, since it has already gone through callUnit.
        if (BattleView* view = camp->battleView(); view && view->listUnits)
            for (const rt::Ref<orvane::ListItem>& item : view->listUnits->allItems())
                if (auto* other = dynamic_cast<BattleUnitForCallItem*>(item.get());
                    other && other != button.get())
                    other->restartCD();
    }
    SimpleCommand::execute(data);
}

} // namespace game
