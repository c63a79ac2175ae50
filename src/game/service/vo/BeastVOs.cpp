/*
 * Describes the beast records to the runtime, pairing property names with members for the requests
 * that act on a beast or an egg and for the answers that report the outcome.
 */
#include "game/service/vo/BeastVOs.h"

namespace game {

// The egg is found by cid, not by eggId: a stack of 3 eggs of that cid becomes 2.
void EggHatchResultVO::declare(rt::Describer<EggHatchResultVO>& d) {
    d.variable("eggId", &EggHatchResultVO::eggId);
    d.variable("cid", &EggHatchResultVO::cid);
    d.variable("beastVO", &EggHatchResultVO::beastVO);
}

void HatchEggVO::declare(rt::Describer<HatchEggVO>& d) {
    d.variable("roleId", &HatchEggVO::roleId);
    d.variable("eggId", &HatchEggVO::eggId);
}

void FoodFeedingVO::declare(rt::Describer<FoodFeedingVO>& d) {
    d.variable("beastId", &FoodFeedingVO::beastId);
    d.variable("equipmentsId", &FoodFeedingVO::equipmentsId);
}

void FoodFeedingResultVO::declare(rt::Describer<FoodFeedingResultVO>& d) {
    d.variable("beastVO", &FoodFeedingResultVO::beastVO);
    d.variable("equipmentsId", &FoodFeedingResultVO::equipmentsId);
}

// The coins value is the balance left, not the price: a role with 500 that pays 120 receives 380,
// which replaces the old amount.
void BeastEvolveResultVO::declare(rt::Describer<BeastEvolveResultVO>& d) {
    d.variable("quality", &BeastEvolveResultVO::quality);
    d.variable("coins", &BeastEvolveResultVO::coins);
    d.variable("itemsChangeList", &BeastEvolveResultVO::itemsChangeList);
}

void BeastReleaseResultVO::declare(rt::Describer<BeastReleaseResultVO>& d) {
    d.variable("oldBeastId", &BeastReleaseResultVO::oldBeastId);
    d.variable("getThings", &BeastReleaseResultVO::getThings);
}

// An operation left at its default of 0 takes the beast out of battle.
void BeastInOutBattleVO::declare(rt::Describer<BeastInOutBattleVO>& d) {
    d.variable("beastId", &BeastInOutBattleVO::beastId);
    d.variable("operation", &BeastInOutBattleVO::operation);
}

} // namespace game
