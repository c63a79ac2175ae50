#pragma once
// The records of battles and their modes: campaigns and stages, battle results, ranks and the arena,
// hero training, the beast cave and treasure digging.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "runtime/core/Describe.h"

namespace game {

/// A campaign and its stages.
class CampaignVO : public AMF3VO {
    RT_CLASS(CampaignVO, AMF3VO, "game.service.vo")

public:
    /// The campaign table id.
    int cid = 0;
    /// 1 when open.
    int state = 0;
    /// StageVO records.
    rt::Value stages = nullptr;

    static void declare(rt::Describer<CampaignVO>& d);
};

/// A stage of a campaign.
class StageVO : public AMF3VO {
    RT_CLASS(StageVO, AMF3VO, "game.service.vo")

public:
    /// The stage table id.
    int cid = 0;
    /// -2 locked, -1 newly opened, 0 to 3 opened.
    int state = 0;

    static void declare(rt::Describer<StageVO>& d);
};

/// The outcome of a campaign battle.
class BattleFinishVO : public AMF3VO {
    RT_CLASS(BattleFinishVO, AMF3VO, "game.service.vo")

public:
    int campaignCid = 0;
    int stageCid = 0;
    /// Items collected in the battle (RewardVO).
    rt::Value rewards = nullptr;
    /// Kills per wave (RewardVO, cid = wave id).
    rt::Value killWaves = nullptr;
    /// Stars 3, 2 or 1 on a win; -1 lost.
    int win = 0;

    static void declare(rt::Describer<BattleFinishVO>& d);
};

/// The answer to a finished battle.
class BattleFinishResultVO : public AMF3VO {
    RT_CLASS(BattleFinishResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<GetThingsVO> getThings;
    /// Above 0: the campaign that opens.
    int nextCampaignCid = 0;
    /// Above 0: the stage that opens.
    int nextStageCid = 0;
    /// Below 0: the battle was lost.
    int win = 0;

    static void declare(rt::Describer<BattleFinishResultVO>& d);
};

/// Registered for decoding; the client neither reads nor writes it.
class KillWaveVO : public AMF3VO {
    RT_CLASS(KillWaveVO, AMF3VO, "game.service.vo")

public:
    int id = 0;
    int cid = 0;
    int unitId = 0;
    int times = 0;

    static void declare(rt::Describer<KillWaveVO>& d);
};

/// A ranking around the player.
class RankVO : public AMF3VO {
    RT_CLASS(RankVO, AMF3VO, "game.service.vo")

public:
    /// 1 coins, 2 level, 3 fighting.
    int type = 0;
    /// The first ten (RoleAndBeastsVO).
    rt::Value rankTop10 = nullptr;
    /// Up to ten just above the player, the nearest last.
    rt::Value rankUpper10 = nullptr;
    /// Up to ten just below the player, the nearest first.
    rt::Value rankLower10 = nullptr;
    /// The player's rank.
    int mySort = 0;

    static void declare(rt::Describer<RankVO>& d);
};

/// The arena's ranking and the role's standing in it.
class ChallengeFinishResultVO : public AMF3VO {
    RT_CLASS(ChallengeFinishResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<RankVO> rank;
    int score = 0;
    int challengeTimesToday = 0;

    static void declare(rt::Describer<ChallengeFinishResultVO>& d);
};

/// The opponents of hero training.
class HeroTrainingOpponentVO : public AMF3VO {
    RT_CLASS(HeroTrainingOpponentVO, AMF3VO, "game.service.vo")

public:
    /// The five opponents (RoleAndBeastsVO).
    rt::Value opponents = nullptr;
    /// Index 0 to 4 of the next opponent.
    int fightingIndex = 0;

    static void declare(rt::Describer<HeroTrainingOpponentVO>& d);
};

/// The outcome of a hero training fight.
class HeroTrainingFinishVO : public AMF3VO {
    RT_CLASS(HeroTrainingFinishVO, AMF3VO, "game.service.vo")

public:
    /// The id of the beaten opponent's role record (the server's spelling).
    int opponentRoldId = 0;
    /// RewardVO records.
    rt::Value rewards = nullptr;

    static void declare(rt::Describer<HeroTrainingFinishVO>& d);
};

/// The answer to a finished hero training fight.
class HeroTrainingFinishResultVO : public AMF3VO {
    RT_CLASS(HeroTrainingFinishResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<GetThingsVO> getThings;
    /// The next opponent's index.
    int fightingIndex = 0;

    static void declare(rt::Describer<HeroTrainingFinishResultVO>& d);
};

/// The role's record of one level of the beast cave.
class WudishouxueVO : public AMF3VO {
    RT_CLASS(WudishouxueVO, AMF3VO, "game.service.vo")

public:
    int id = 0;
    /// The cave level table id.
    int cid = 0;
    bool passed = false;
    bool todayPlay = false;

    static void declare(rt::Describer<WudishouxueVO>& d);
};

/// The outcome of a run of the beast cave.
class WudishouxueFinishVO : public AMF3VO {
    RT_CLASS(WudishouxueFinishVO, AMF3VO, "game.service.vo")

public:
    int cid = 0;
    /// 1 rewards in the middle of a run, 2 the end of a run or a sweep.
    int type = 0;
    /// RewardVO records.
    rt::Value rewards = nullptr;

    static void declare(rt::Describer<WudishouxueFinishVO>& d);
};

/// The answer to a run of the beast cave.
class WudishouxueFinishResultVO : public AMF3VO {
    RT_CLASS(WudishouxueFinishResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<GetThingsVO> getThings;
    /// Above 0: the record id of the level that opens.
    int nextId = 0;
    int nextCid = 0;

    static void declare(rt::Describer<WudishouxueFinishResultVO>& d);
};

/// The answer to a treasure dig.
class TreasuresDiggingResultVO : public AMF3VO {
    RT_CLASS(TreasuresDiggingResultVO, AMF3VO, "game.service.vo")

public:
    /// Gains applied to the role and the bag.
    rt::Ref<GetThingsVO> getThingsToBag;
    /// What the dig shows the player.
    rt::Value getThingsToShow = nullptr;

    static void declare(rt::Describer<TreasuresDiggingResultVO>& d);
};

} // namespace game
