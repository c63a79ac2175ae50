#pragma once
// Hero training's side of the run: the five opponents that the server chose and the index of the
// next one to fight, fetched once a run; the start of a fight against that opponent; and, after a
// win, the report of the rewards rolled in the battle. While a training fight runs it answers the
// battle's questions: who the opponent is and how its death drops gifts, by the reward row of the
// role's level and the opponent's place.

#include <vector>

#include "game/modules/config/models/tables/CHeroTraining.h"
#include "game/service/vo/BattleVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class BattleModel;
class MainModel;

class HeroTrainingModel : public orvane::BaseModel {
    RT_CLASS(HeroTrainingModel, orvane::BaseModel, "game.modules.heroTraining.models")

public:
    /// The model's event: the opponents are held.
    static constexpr const char* OPPONENTS_GETED = "OpponentsGeted";
    /// The places of the five opponents; an index outside them means none is left.
    static constexpr int PLACES = 5;
    static constexpr int ALL_BEATEN = -1;
    /// The reward tuple: its drop counts, drop rule and coins, in that order.
    static constexpr int TUPLE_LOW = 0;
    static constexpr int TUPLE_HIGH = 1;
    static constexpr int TUPLE_RULE = 2;
    static constexpr int TUPLE_COINS = 3;
    /// The item of the coins that a won fight adds.
    static constexpr int COINS_ITEM = 150001;
    /// The alert that no fight can start, and its title.
    static constexpr int LANG_NO_OPPONENT = 890947;
    static constexpr int LANG_IMPORTANT = 890023;

    rt::Weak<BattleModel> battleModel;
    rt::Weak<CHeroTrainingDBModel> cHeroDB;
    rt::Weak<MainModel> mainModel;

    /// Fetches the opponents once a run; when they are held, only sends OPPONENTS_GETED.
    void requestGetOpponents();
    /// Starts the fight against the opponent at fightingIndex; without one, or without a table
    /// row or reward tuple for it, alerts and sends nothing.
    void requestHeroTrainingStart();
    /// Reports a won fight with the rewards collected.
    void requestWinTraining();

    /// The drop rule id of the current reward tuple.
    int battleGiftRule() const;
    /// A drop count between the current tuple's lowest and highest.
    int getDropRuleTimes() const;

    bool hasOpponents() const { return m_bHasOpponents; }
    const std::vector<rt::Ref<RoleAndBeastsVO>>& opponents() const { return m_opponents; }
    int fightingIndex() const { return m_nFightingIndex; }
    void setFightingIndex(int index) { m_nFightingIndex = index; }
    /// The current opponent's role record followed by its beasts' records.
    const std::vector<rt::Ref<UnitVO>>& unitsChallenged() const { return m_unitsChallenged; }
    /// The table row in use, chosen by the role's level when the opponents came.
    const rt::Ref<CHeroTrainingVo>& cTrainingVO() const { return m_cTrainingVO; }
    int level() const { return m_nLevel; }
    /// The reward tuple of the fight being fought.
    const std::vector<int>& rewardRule() const { return m_arRewardRule; }

    /// Takes a "GetHeroTrainingOpponent" answer's record: opponents, index and table row.
    void takeOpponents(const rt::Ref<HeroTrainingOpponentVO>& record);
    /// The reward tuple of the row for a place, empty when the row or the tuple is missing or
    /// is not four numbers.
    std::vector<int> rewardTupleOf(int index) const;

    void dispose() override;

    static void declare(rt::Describer<HeroTrainingModel>& d);

private:
    void onOpponentsAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onStartAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void alertNoOpponent();

    int m_nLevel = 0;
    bool m_bHasOpponents = false;
    std::vector<rt::Ref<RoleAndBeastsVO>> m_opponents;
    int m_nFightingIndex = ALL_BEATEN;
    std::vector<rt::Ref<UnitVO>> m_unitsChallenged;
    std::vector<int> m_arRewardRule;
    rt::Ref<CHeroTrainingVo> m_cTrainingVO;
};

} // namespace game
