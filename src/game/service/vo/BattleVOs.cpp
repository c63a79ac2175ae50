/*
 * Describes the records of battles and their modes to the runtime, one property name per member.
 * Finish records carry an outcome to the server, and the matching result records bring back the
 * gains and what comes next. Lists are held as untyped values that start as null, so their element
 * type is a convention that the compiler does not check.
 */
#include "game/service/vo/BattleVOs.h"

namespace game {

void CampaignVO::declare(rt::Describer<CampaignVO>& d) {
    d.variable("cid", &CampaignVO::cid);
    d.variable("state", &CampaignVO::state);
    d.variable("stages", &CampaignVO::stages);
}

// A state that is never filled in stays 0, which reads as an opened stage; a locked one needs an
// explicit -2.
void StageVO::declare(rt::Describer<StageVO>& d) {
    d.variable("cid", &StageVO::cid);
    d.variable("state", &StageVO::state);
}

// The default win of 0 is neither a win nor a loss, so the sender has to set it: 2 for a two-star
// win, -1 for a defeat. The entries of killWaves are RewardVO records, not KillWaveVO.
void BattleFinishVO::declare(rt::Describer<BattleFinishVO>& d) {
    d.variable("campaignCid", &BattleFinishVO::campaignCid);
    d.variable("stageCid", &BattleFinishVO::stageCid);
    d.variable("rewards", &BattleFinishVO::rewards);
    d.variable("killWaves", &BattleFinishVO::killWaves);
    d.variable("win", &BattleFinishVO::win);
}

// Both next ids start at 0, which means that nothing opens, so test for above 0 before looking one
// up.
void BattleFinishResultVO::declare(rt::Describer<BattleFinishResultVO>& d) {
    d.variable("getThings", &BattleFinishResultVO::getThings);
    d.variable("nextCampaignCid", &BattleFinishResultVO::nextCampaignCid);
    d.variable("nextStageCid", &BattleFinishResultVO::nextStageCid);
    d.variable("win", &BattleFinishResultVO::win);
}

void KillWaveVO::declare(rt::Describer<KillWaveVO>& d) {
    d.variable("id", &KillWaveVO::id);
    d.variable("cid", &KillWaveVO::cid);
    d.variable("unitId", &KillWaveVO::unitId);
    d.variable("times", &KillWaveVO::times);
}

// With mySort 15 in a long ranking, rankUpper10 runs from rank 5 to 14 and rankLower10 from 16 to
// 25. Ranks 5 to 10 then appear in rankTop10 as well, so joining the lists would repeat them.
void RankVO::declare(rt::Describer<RankVO>& d) {
    d.variable("type", &RankVO::type);
    d.variable("rankTop10", &RankVO::rankTop10);
    d.variable("rankUpper10", &RankVO::rankUpper10);
    d.variable("rankLower10", &RankVO::rankLower10);
    d.variable("mySort", &RankVO::mySort);
}

void ChallengeFinishResultVO::declare(rt::Describer<ChallengeFinishResultVO>& d) {
    d.variable("rank", &ChallengeFinishResultVO::rank);
    d.variable("score", &ChallengeFinishResultVO::score);
    d.variable("challengeTimesToday", &ChallengeFinishResultVO::challengeTimesToday);
}

void HeroTrainingOpponentVO::declare(rt::Describer<HeroTrainingOpponentVO>& d) {
    d.variable("opponents", &HeroTrainingOpponentVO::opponents);
    d.variable("fightingIndex", &HeroTrainingOpponentVO::fightingIndex);
}

// The odd spelling of opponentRoldId is part of the exchange; correcting the text here would name
// a different property.
void HeroTrainingFinishVO::declare(rt::Describer<HeroTrainingFinishVO>& d) {
    d.variable("opponentRoldId", &HeroTrainingFinishVO::opponentRoldId);
    d.variable("rewards", &HeroTrainingFinishVO::rewards);
}

void HeroTrainingFinishResultVO::declare(rt::Describer<HeroTrainingFinishResultVO>& d) {
    d.variable("getThings", &HeroTrainingFinishResultVO::getThings);
    d.variable("fightingIndex", &HeroTrainingFinishResultVO::fightingIndex);
}

void WudishouxueVO::declare(rt::Describer<WudishouxueVO>& d) {
    d.variable("id", &WudishouxueVO::id);
    d.variable("cid", &WudishouxueVO::cid);
    d.variable("passed", &WudishouxueVO::passed);
    d.variable("todayPlay", &WudishouxueVO::todayPlay);
}

void WudishouxueFinishVO::declare(rt::Describer<WudishouxueFinishVO>& d) {
    d.variable("cid", &WudishouxueFinishVO::cid);
    d.variable("type", &WudishouxueFinishVO::type);
    d.variable("rewards", &WudishouxueFinishVO::rewards);
}

// The id names the role's own record and the cid names the table level, so the two numbers are not
// interchangeable.
void WudishouxueFinishResultVO::declare(rt::Describer<WudishouxueFinishResultVO>& d) {
    d.variable("getThings", &WudishouxueFinishResultVO::getThings);
    d.variable("nextId", &WudishouxueFinishResultVO::nextId);
    d.variable("nextCid", &WudishouxueFinishResultVO::nextCid);
}

// The gains to apply are in getThingsToBag; adding getThingsToShow to the bag too could count them
// twice.
void TreasuresDiggingResultVO::declare(rt::Describer<TreasuresDiggingResultVO>& d) {
    d.variable("getThingsToBag", &TreasuresDiggingResultVO::getThingsToBag);
    d.variable("getThingsToShow", &TreasuresDiggingResultVO::getThingsToShow);
}

} // namespace game
