#pragma once
// The four rankings (gold, level, fighting strength, arena) as the server last answered them,
// each as its top ten and the rows around the player. A kind is fetched on demand; the rows of
// the gold, level and fighting kinds are numbered here from the player's own rank, while arena
// rows carry their rank in the role record. The lists live for the run; the rows around the
// player are dropped whenever the window closes, so that the next opening fetches them again.

#include "game/service/vo/BattleVOs.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class MainModel;

class RankListModel : public orvane::BaseModel {
    RT_CLASS(RankListModel, orvane::BaseModel, "game.modules.rank.models")

public:
    /// The kinds, as the request names them.
    static constexpr int TYPE_GOLD = 1;
    static constexpr int TYPE_LEVEL = 2;
    static constexpr int TYPE_FIGHTING = 3;
    static constexpr int TYPE_ARENA = 4;

    rt::Weak<MainModel> mainModel;

    // The lists by kind, null while the kind is not loaded. Gold, level and fighting rows are
    // RankAndSortVO; arena rows are the answer's RoleAndBeastsVO.
    rt::Value goldRank10 = nullptr;
    rt::Value goldMyRank = nullptr;
    rt::Value levelRank10 = nullptr;
    rt::Value levelMyRank = nullptr;
    rt::Value fightRank10 = nullptr;
    rt::Value fightMyRank = nullptr;
    rt::Value arenaRank10 = nullptr;
    rt::Value arenaMyRank = nullptr;

    /// Asks the server for the ranking of that kind (1 to 4).
    void requestData(int kind);
    /// The answer of a ranking request, as the request service hands it over: a success replaces
    /// the lists of its kind and tells the window; a refusal changes nothing.
    void onRankAnswer(const rt::Ref<HTTPResponseVO>& answer);

    /// The kind's top list or my-rank list; null for a kind outside 1 to 4 or not loaded.
    const rt::Value& topList(int kind) const;
    const rt::Value& myRankList(int kind) const;
    /// Every kind's my-rank list back to null.
    void clearMyRanks();

    void dispose() override;

    static void declare(rt::Describer<RankListModel>& d);

private:
    /// Of a kind other than gold, level and fighting: nothing.
    void takeRanking(const RankVO& ranking);
    void takeArena(const RankVO& ranking);
    /// The player's own row as the rankings show it.
    rt::Ref<RoleAndBeastsVO> me() const;
    /// The field of the kind's top list or my-rank list, none for another kind.
    template <class Model>
    static auto* topOf(Model& model, int kind);
    template <class Model>
    static auto* myRankOf(Model& model, int kind);
};

} // namespace game
