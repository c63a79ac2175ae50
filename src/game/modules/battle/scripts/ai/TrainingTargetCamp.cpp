/*
 * Extends the arena opponent with a boss bar for its role and a gift drop on that role's death.
 * Creating the role fills the bar, while a reported death must pass checks on the unit, the odds
 * and the roll count before the view is asked to drop anything.
 */
#include "game/modules/battle/scripts/ai/TrainingTargetCamp.h"

#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleBossSymbol.h"
#include "game/modules/battle/views/units/ArenaUnit.h"
#include "runtime/host/Host.h"

namespace game {

TrainingTargetCamp::TrainingTargetCamp(rt::Ref<BattleView> battleView, std::vector<rt::Ref<UnitVO>> records,
                                       bool rightSide, int campType)
    : ArenaTargetCamp(std::move(battleView), std::move(records), rightSide, campType) {}

void TrainingTargetCamp::createPrimaryUnit(int middleX) {
    // The base call comes first because it creates the role that mainRole() then hands to the bar.
    ArenaTargetCamp::createPrimaryUnit(middleX);
    showBossBar(mainRole());
}

void TrainingTargetCamp::unitEnterDeath(Unit* unit) {
    ArenaUnit* role = mainRole();
    BattleView* view = battleView();
    BaseBattleControl* ctrl = view ? view->battleCtrl() : nullptr;
    if (!role || unit != role || !ctrl)
        return;
    // A draw equal to the odds still passes. With odds of 0.3, a draw of 0.5 ends here and one of
    // 0.2 goes on to the roll count.
    if (rt::Host::current().random() > ctrl->battleGiftOdds())
        return;
    int times = _dropRuleTimes();
    if (times > 0 && times < MAX_GIFT_TIMES)
        view->dropUnitGifts(ctrl->battleGiftRule(), times, *role);
}

int TrainingTargetCamp::_dropRuleTimes() const {
    // The training's control names the number of rolls; it comes with the training mode.
    return 0;
}

void TrainingTargetCamp::showBossBar(Unit* unit) {
    BattleView* view = battleView();
    if (rt::Ref<BattleBossSymbol> bar = view ? view->bossSymbol.lock() : nullptr)
        bar->show(unit);
}

} // namespace game
