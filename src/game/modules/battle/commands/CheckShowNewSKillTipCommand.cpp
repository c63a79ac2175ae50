/*
 * Turns the button's slot into a tutorial key point, and uses that key point both to decide
 * whether the tip flies and to record that it was shown. A datum that is not a skill button skips
 * all this.
 */
#include "game/modules/battle/commands/CheckShowNewSKillTipCommand.h"

#include "game/modules/battle/views/comps/BattleOpenSkillTip.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void CheckShowNewSKillTipCommand::execute(const rt::Value& data) {
    if (rt::Ref<BattleUnitSkillItem> button = data.as<BattleUnitSkillItem>()) {
        // Indexes start at 0, so 2 is the third slot. Any other index takes the fourth slot's key
        // point.
        std::string keyPoint(button->index() == THIRD_SLOT ? RookieGuideKeyPointDefine::NEW_3RD_BATTLE_SKILL
                                                           : RookieGuideKeyPointDefine::NEW_4TH_BATTLE_SKILL);
        orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
        if (!registry.fetchModel<RookieGuideModel>()->isGuideKLeyPointCompleted(keyPoint)) {
            BattleOpenSkillTip::fly(*button);
            registry.sendCommand<SaveGuideKeyPointsCommand>(rt::Value(keyPoint));
        }
    }
    SimpleCommand::execute(data);
}

} // namespace game
