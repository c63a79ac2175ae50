/*
 * Turns the server's answers into two rank lists and takes a challenge through its steps.
 * requestChallenge() remembers the opponent, a good answer starts the battle,
 * requestFinishArenaChanllenge() reports the result and drops the opponent, and the last answer
 * brings new standings and sends the result command. An answer whose state is not 0 changes
 * nothing. One set of fields serves the latest challenge, so a new request overwrites the one
 * before.
 */
#include "game/modules/arena/models/ArenaModel.h"

#include "game/modules/arena/commands/ArenaCommands.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"

namespace game {

void ArenaModel::declare(rt::Describer<ArenaModel>& d) {
    orvane::inject(d, "mainModel", &ArenaModel::mainModel);
    d.accessor("arenaRank10", &ArenaModel::arenaRank10);
}

void ArenaModel::requestData() {
    rt::Ref<IntVO> kind = rt::make<IntVO>();
    kind->value = RANK_KIND_ARENA;
    HTTPSevice::Instance().send(HTTPCommands::GetChallengeRank, rt::Value(kind),
                                HTTPSevice::CallBack::of(this, &ArenaModel::onRankAnswer),
                                LoadingType::WAITTING);
}

void ArenaModel::onRankAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    // Data of another type leaves both lists as they were; the binding is published either way.
    if (rt::Ref<ChallengeFinishResultVO> standings = answer->data.as<ChallengeFinishResultVO>())
        takeStandings(*standings);
    uploadBinding("arenaRank10");
}

void ArenaModel::takeStandings(const ChallengeFinishResultVO& standings) {
    // Both lists are built aside and stored at the end. Standings without a rank therefore empty
    // both lists, while today's count is still taken.
    rt::Value top = rt::Value::array();
    rt::Value mine = rt::Value::array();
    if (const RankVO* rank = standings.rank.get()) {
        if (const rt::ValueArray* best = rank->rankTop10.asArray())
            for (const rt::Value& entry : best->dense)
                top.push(entry);
        if (const rt::ValueArray* upper = rank->rankUpper10.asArray())
            for (const rt::Value& entry : upper->dense)
                mine.push(entry);
        // The player's own entry goes between the two groups: with 3 entries above and 2 below, it
        // stands at index 3 of 6.
        if (rt::Ref<MainModel> main = mainModel.lock())
            mine.push(rt::Value(main->meRoleAndBeast()));
        if (const rt::ValueArray* lower = rank->rankLower10.asArray())
            for (const rt::Value& entry : lower->dense)
                mine.push(entry);
    }
    m_arenaRank10 = std::move(top);
    m_arenaMyRank = std::move(mine);
    m_challengeTime = standings.challengeTimesToday;
}

void ArenaModel::requestChallenge(const rt::Ref<RoleAndBeastsVO>& opponent, int type) {
    // An opponent without a role is ignored, and the challenge remembered before stays in place.
    if (!opponent || !opponent->role)
        return;
    m_lastChallengeType = type;
    m_roleVoLastChanllenge = opponent;
    // The role is at index 0 and its beasts follow, so an opponent with two beasts gives three
    // units. Entries that are not units are skipped.
    m_unitsChallenged.clear();
    m_unitsChallenged.push_back(opponent->role);
    if (const rt::ValueArray* beasts = opponent->beasts.asArray())
        for (const rt::Value& beast : beasts->dense)
            if (rt::Ref<UnitVO> unit = beast.as<UnitVO>())
                m_unitsChallenged.push_back(unit);
    rt::Ref<ArrayVO> request = rt::make<ArrayVO>();
    // The server gets the role's id and the type: a ranked challenge to role 57 sends [57, 1].
    request->value = rt::Value::array({rt::Value(opponent->role->id), rt::Value(type)});
    HTTPSevice::Instance().send(HTTPCommands::requestArenaChallenge, rt::Value(request),
                                HTTPSevice::CallBack::of(this, &ArenaModel::onChallengeAnswer),
                                LoadingType::WAITTING);
}

void ArenaModel::onChallengeAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // A refused challenge leaves the arena window hidden and starts no battle.
    if (answer->state != 0)
        return;
    sendCommand<StartChallengeCommand>();
}

void ArenaModel::requestFinishArenaChanllenge(bool win) {
    // The opponent is dropped below, so a second report without a new challenge stops here and
    // sends nothing.
    if (!m_roleVoLastChanllenge || !m_roleVoLastChanllenge->role)
        return;
    m_IsWinLastChallenge = win;
    rt::Ref<ArrayVO> request = rt::make<ArrayVO>();
    // The opponent's id is read before the opponent is forgotten. A ranked win against role 57
    // sends [57, 1, 1]: id, result, type.
    request->value = rt::Value::array({rt::Value(m_roleVoLastChanllenge->role->id), rt::Value(win ? 1 : 0),
                                       rt::Value(m_lastChallengeType)});
    m_unitsChallenged.clear();
    m_roleVoLastChanllenge = nullptr;
    HTTPSevice::Instance().send(HTTPCommands::requestFinishArenaChanllenge, rt::Value(request),
                                HTTPSevice::CallBack::of(this, &ArenaModel::onFinishAnswer),
                                LoadingType::WAITTING);
}

void ArenaModel::onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // A refused finish leaves the stopped battle open, its result unreported.
    if (answer->state != 0)
        return;
    rt::Ref<ChallengeFinishResultVO> standings = answer->data.as<ChallengeFinishResultVO>();
    if (!standings)
        return;
    if (rt::Ref<MainModel> main = mainModel.lock()) {
        // takeStandings() asks the main model for the player's entry, so the new score and place
        // are written there first.
        main->setArenaScore(standings->score);
        if (main->currentRoleVO() && standings->rank)
            main->currentRoleVO()->challengeSort = standings->rank->mySort;
    }
    takeStandings(*standings);
    uploadBinding("arenaRank10");
    sendCommand<ArenaBattleResultCommand>(m_IsWinLastChallenge);
}

void ArenaModel::dispose() {
    m_arenaRank10 = rt::Value::array();
    m_arenaMyRank = rt::Value::array();
    m_unitsChallenged.clear();
    m_roleVoLastChanllenge = nullptr;
    BaseModel::dispose();
}

} // namespace game
