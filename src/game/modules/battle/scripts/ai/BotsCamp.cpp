/*
 * Turns wave entries into enemy units and settles what follows when one begins to die. The entry
 * serves at both ends: it picks the rows a unit is built from, and at death it is read back from
 * the unit for the kill count, the boss bar and the gifts. The gift roll is worked out apart from
 * the drop and depends on its arguments alone.
 */
#include "game/modules/battle/scripts/ai/BotsCamp.h"

#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleBossSymbol.h"
#include "game/modules/battle/views/units/BotUnit.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace game {

BotsCamp::BotsCamp(rt::Ref<BattleView> battleView) : BaseCamp(std::move(battleView), UnitCamp::AI) {}

void BotsCamp::createWaveUnits(const std::vector<rt::Ref<CampaignUnitVO>>& entries) {
    for (const rt::Ref<CampaignUnitVO>& entry : entries)
        createWaveUnit(entry);
}

void BotsCamp::createWaveUnit(const rt::Ref<CampaignUnitVO>& entry) {
    BattleModel* model = battleModel();
    if (!model || !entry)
        return;
    rt::Ref<CUnitVo> row = model->getCUnit(entry->cunitId);
    // An entry without its wave record gets no AI row, so it ends in the log below; the wave's
    // other entries are still made.
    rt::Ref<CAIVo> ai = entry->cwaveVO ? model->getCAI(entry->cwaveVO->aiId) : nullptr;
    if (!row || !ai) {
        rt::log("BotsCamp:createWaveUnits, no unit row or AI row for the enemy of unit", entry->cunitId);
        return;
    }
    rt::Ref<BotUnit> unit = rt::make<BotUnit>(rt::Ref<BaseCamp>(this), row, entry, ai);
    addUnit(unit);
    if (entry->isShowSymbol)
        showBossBar(unit.get());
}

void BotsCamp::unitEnterDeath(Unit* unit) {
    // An enemy's live record is its stage entry.
    const auto* entry = unit ? dynamic_cast<const CampaignUnitVO*>(unit->unitVO().get()) : nullptr;
    // A unit with another kind of record counts no kill and drops nothing.
    if (!entry)
        return;
    if (BattleModel* model = battleModel())
        model->cumulateKill(*entry);
    if (entry->isShowSymbol)
        bossBarDead(unit);
    dropGifts(*entry, unit);
}

BotsCamp::GiftRoll BotsCamp::rollGifts(const CampaignUnitVO& entry, double r, double battleOdds,
                                       int battleRule) {
    if (entry.giftRule == CampaignUnitVO::NO_GIFTS)
        return {};
    // With a rule of the entry's own, r only sets the times: for 1 to 3 times, r = 0.5 gives 3 -
    // 0.5 × 2 = 2.
    if (entry.giftRule > 0)
        return {entry.giftRule,
                rt::toInt(entry.giftTimesMax - r * (entry.giftTimesMax - entry.giftTimesMin))};
    // Other entries use the battle's rule, at most once: with odds 0.2, r = 0.15 drops and r = 0.3
    // does not.
    if (r <= battleOdds)
        return {battleRule, 1};
    return {};
}

void BotsCamp::dropGifts(const CampaignUnitVO& entry, Unit* unit) {
    BattleView* view = battleView();
    if (!view || entry.giftRule == CampaignUnitVO::NO_GIFTS)
        return;
    BaseBattleControl* ctrl = view->battleCtrl();
    GiftRoll roll = rollGifts(entry, rt::Host::current().random(), ctrl ? ctrl->battleGiftOdds() : 0,
                              ctrl ? ctrl->battleGiftRule() : 0);
    // A roll of MAX_GIFT_TIMES or more drops nothing; it is not cut down to the limit.
    if (roll.times > 0 && roll.times < MAX_GIFT_TIMES)
        view->dropUnitGifts(roll.rule, roll.times, *unit);
}

void BotsCamp::showBossBar(Unit* unit) {
    BattleView* view = battleView();
    if (rt::Ref<BattleBossSymbol> bar = view ? view->bossSymbol.lock() : nullptr)
        bar->show(unit);
}

void BotsCamp::bossBarDead(Unit* unit) {
    BattleView* view = battleView();
    if (rt::Ref<BattleBossSymbol> bar = view ? view->bossSymbol.lock() : nullptr)
        bar->unitDead(unit);
}

} // namespace game
