/*
 * Requests rankings and turns the answers into row lists that the rank window reads by kind. An
 * answer passes through onRankAnswer to takeArena or takeRanking, according to the type of its
 * data, and then RankDataOKCommands announces it. Both build new lists around the player's own row
 * from MainModel and replace the old ones at the end. The kind-to-field mapping sits in topOf and
 * myRankOf, which the readers, the writers and the clearing code share.
 */
#include "game/modules/rank/models/RankListModel.h"

#include <vector>

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rank/commands/RankDataOKCommands.h"
#include "game/modules/rank/models/vo/RankAndSortVO.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"

namespace game {
namespace {

// The list getters return references, so their null answer needs an object that outlives the call.
const rt::Value NOT_LOADED = nullptr;

/// The entries of a list of the answer, none for a missing list.
std::vector<rt::Ref<RoleAndBeastsVO>> rolesOf(const rt::Value& list) {
    std::vector<rt::Ref<RoleAndBeastsVO>> roles;
    if (!list.isArray())
        return roles;
    // Entries of another type are left out and take no number in the ranking.
    for (const rt::Value& entry : list.asArray()->dense)
        if (rt::Ref<RoleAndBeastsVO> ranked = entry.as<RoleAndBeastsVO>())
            roles.push_back(ranked);
    return roles;
}

/// A row of the gold, level or fighting kind, with the rank it shows.
rt::Value numbered(const rt::Ref<RoleAndBeastsVO>& ranked, int sort, int type) {
    return rt::Value(rt::make<RankAndSortVO>(ranked, sort, type));
}

} // namespace

void RankListModel::declare(rt::Describer<RankListModel>& d) {
    orvane::inject(d, "mainModel", &RankListModel::mainModel);
}

// Being a template over the model, one switch serves both const readers and writers. The default
// case casts its null to the same pointer type, since all returns of an auto function must agree.
template <class Model>
auto* RankListModel::topOf(Model& model, int kind) {
    switch (kind) {
    case TYPE_GOLD: return &model.goldRank10;
    case TYPE_LEVEL: return &model.levelRank10;
    case TYPE_FIGHTING: return &model.fightRank10;
    case TYPE_ARENA: return &model.arenaRank10;
    default: return static_cast<decltype(&model.goldRank10)>(nullptr);
    }
}

template <class Model>
auto* RankListModel::myRankOf(Model& model, int kind) {
    switch (kind) {
    case TYPE_GOLD: return &model.goldMyRank;
    case TYPE_LEVEL: return &model.levelMyRank;
    case TYPE_FIGHTING: return &model.fightMyRank;
    case TYPE_ARENA: return &model.arenaMyRank;
    default: return static_cast<decltype(&model.goldMyRank)>(nullptr);
    }
}

// The kind travels to the server wrapped in an IntVO, and the answer comes back to onRankAnswer.
void RankListModel::requestData(int kind) {
    auto value = rt::make<IntVO>();
    value->value = kind;
    HTTPSevice::Instance().send(HTTPCommands::GetChallengeRank, rt::Value(value),
                                HTTPSevice::CallBack::of(this, &RankListModel::onRankAnswer),
                                LoadingType::WAITTING);
}

void RankListModel::onRankAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer of state 64 reaches here too; a refusal leaves every list as it was.
    if (!answer || answer->state != 0)
        return;
    // Arena rankings arrive inside a ChallengeFinishResultVO, the other kinds as a bare RankVO, so
    // the type of the data chooses the path.
    if (rt::Ref<ChallengeFinishResultVO> arena = answer->data.as<ChallengeFinishResultVO>()) {
        if (arena->rank)
            takeArena(*arena->rank);
    } else if (rt::Ref<RankVO> ranking = answer->data.as<RankVO>()) {
        takeRanking(*ranking);
    }
    // A ranking of no kind fills nothing; the window shows its lists as they are.
    sendCommand<RankDataOKCommands>();
}

void RankListModel::takeRanking(const RankVO& ranking) {
    rt::Value* top = topOf(*this, ranking.type);
    rt::Value* mine = myRankOf(*this, ranking.type);
    // An arena type is turned away although it has fields, because those hold plain role rows and
    // not numbered ones; an unknown type has no fields at all.
    if (ranking.type == TYPE_ARENA || !top || !mine)
        return;
    rt::Value topRows = rt::Value::array();
    int place = 0;
    for (const rt::Ref<RoleAndBeastsVO>& ranked : rolesOf(ranking.rankTop10))
        topRows.push(numbered(ranked, ++place, ranking.type));
    // The rows above the player are numbered back from the player's rank, those below onward.
    rt::Value myRows = rt::Value::array();
    std::vector<rt::Ref<RoleAndBeastsVO>> upper = rolesOf(ranking.rankUpper10);
    // With mySort 25 and ten rows above, the first gets 25 - 10 = 15 and the last 25 - 1 = 24, so
    // the player's row follows without a gap.
    for (std::size_t i = 0; i < upper.size(); ++i)
        myRows.push(numbered(upper[i], ranking.mySort - static_cast<int>(upper.size() - i), ranking.type));
    myRows.push(numbered(me(), ranking.mySort, ranking.type));
    int below = 0;
    // The increment comes before the addition: below a player at 25 the first row is 26, the next
    // 27.
    for (const rt::Ref<RoleAndBeastsVO>& ranked : rolesOf(ranking.rankLower10))
        myRows.push(numbered(ranked, ranking.mySort + ++below, ranking.type));
    *top = std::move(topRows);
    *mine = std::move(myRows);
}

void RankListModel::takeArena(const RankVO& ranking) {
    rt::Value topRows = rt::Value::array();
    for (const rt::Ref<RoleAndBeastsVO>& ranked : rolesOf(ranking.rankTop10))
        topRows.push(rt::Value(ranked));
    rt::Value myRows = rt::Value::array();
    for (const rt::Ref<RoleAndBeastsVO>& ranked : rolesOf(ranking.rankUpper10))
        myRows.push(rt::Value(ranked));
    // The player's row goes between the two halves, keeping the list in rank order. It is added
    // even when me() is null, and such a row is drawn empty.
    myRows.push(rt::Value(me()));
    for (const rt::Ref<RoleAndBeastsVO>& ranked : rolesOf(ranking.rankLower10))
        myRows.push(rt::Value(ranked));
    arenaRank10 = std::move(topRows);
    arenaMyRank = std::move(myRows);
}

rt::Ref<RoleAndBeastsVO> RankListModel::me() const {
    rt::Ref<MainModel> main = mainModel.lock();
    return main ? main->meRoleAndBeast() : nullptr;
}

const rt::Value& RankListModel::topList(int kind) const {
    const rt::Value* field = topOf(*this, kind);
    return field ? *field : NOT_LOADED;
}

const rt::Value& RankListModel::myRankList(int kind) const {
    const rt::Value* field = myRankOf(*this, kind);
    return field ? *field : NOT_LOADED;
}

// Only the four known kinds are walked, so myRankOf cannot return null here. Null marks a list as
// not loaded, which an empty array would not.
void RankListModel::clearMyRanks() {
    for (int kind : {TYPE_GOLD, TYPE_LEVEL, TYPE_FIGHTING, TYPE_ARENA})
        *myRankOf(*this, kind) = nullptr;
}

void RankListModel::dispose() {
    for (int kind : {TYPE_GOLD, TYPE_LEVEL, TYPE_FIGHTING, TYPE_ARENA})
        *topOf(*this, kind) = nullptr;
    clearMyRanks();
    BaseModel::dispose();
}

} // namespace game
