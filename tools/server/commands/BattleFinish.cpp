/*
 * Settles a finished battle: it checks that the stage exists and is open, then either answers the
 * loss or records the win and pays it. The stars are read once, before the win is recorded, and
 * that earlier state decides what the win opens and whether the tutorial gifts are due. Stage
 * gains, allowed rewards and gifts are collected in one list and granted together, and the answer
 * is built from that grant.
 */
#include "tools/server/commands/BattleFinish.h"

#include <algorithm>

#include "tools/server/CampaignRules.h"
#include "tools/server/TutorialGifts.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

// A negative count adds 0, so it cannot lower the sum: counts of 3, -2 and 4 make 7.
int killsOf(const std::vector<Goods>& killWaves) {
    int kills = 0;
    for (const Goods& kill : killWaves)
        kills += std::max(0, kill.qty);
    return kills;
}

} // namespace

Reply BattleFinish::handleRole(InPlay& play) const {
    const rt::Value& record = Wire::requireRecord(play.context.data());
    const int stageCid = Wire::readInt(record, "stageCid");
    const int win = Wire::readInt(record, "win");
    CampaignRules rules(play.context.gameData());
    if (!rules.placeOf(stageCid))
        return Reply::refused(ServerState::notFound);
    CampaignStore results(play.context.store());
    const std::unordered_map<int, int> stars = results.starsOf(play.role.id);
    if (rules.stateOf(stageCid, stars) == CampaignRules::stateLocked)
        return Reply::refused(ServerState::stageNotOpen);
    // A loss returns before anything is recorded or granted.
    if (win <= 0)
        return Reply::of(result(nullptr, 0, 0, CampaignRules::lost));

    // From here on the store holds the win while the local stars still show the time before it.
    // Reading them again after this line would make a first win look like a repeated one, so it
    // would open nothing and bring no tutorial gifts.
    results.recordWin(play.role.id, stageCid, std::min(win, CampaignRules::mostStars));
    Opened opened = openedBy(rules, stageCid, stars);
    std::vector<Goods> gains = rules.stageGains(stageCid);
    for (const Goods& reward : rules.allowedRewards(stageCid, Wire::readGoodsList(record["rewards"]),
                                                    killsOf(Wire::readGoodsList(record["killWaves"]))))
        gains.push_back(reward);
    // Must run before the grant below, because the gift for the second guided stage adds the
    // stage's experience to the role itself and would count it twice afterwards.
    for (const Goods& gift : TutorialGifts::forWin(play.context.gameData(), rules, play.roles, play.role,
                                                   stageCid, stars.count(stageCid) > 0))
        gains.push_back(gift);
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), gains);
    return Reply::of(result(getThings(play, gained), opened.campaignCid, opened.stageCid,
                            std::min(win, CampaignRules::mostStars)));
}

BattleFinish::Opened BattleFinish::openedBy(const CampaignRules& rules, int stageCid,
                                            const std::unordered_map<int, int>& starsBefore) {
    // A stage won before opened its successor then, so a repeated win reports 0 for both.
    if (starsBefore.count(stageCid))
        return {};
    std::optional<StagePlace> next = rules.nextOf(stageCid);
    if (!next)
        return {};
    Opened opened{0, next->stageCid};
    // The campaign is named only if it was closed before this win. A next stage in a campaign
    // already open gives campaign 0 and that stage's cid.
    if (!rules.campaignOpen(next->campaignCid, starsBefore))
        opened.campaignCid = next->campaignCid;
    return opened;
}

rt::Value BattleFinish::result(rt::Value getThings, int nextCampaignCid, int nextStageCid, int win) {
    return Wire::record("BattleFinishResultVO", {
                                                    {"getThings", std::move(getThings)},
                                                    {"nextCampaignCid", nextCampaignCid},
                                                    {"nextStageCid", nextStageCid},
                                                    {"win", win},
                                                });
}

} // namespace practice
