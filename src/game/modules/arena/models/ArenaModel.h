#pragma once
// The arena's model: the two rank lists (the ten best, and the player among those just above and
// below), the ranked challenges made today, and the challenges themselves. A challenge remembers
// its opponent and type and asks the server to start it; a ranked one is reported when its battle
// ends, and the answer brings the new standings. A friendly challenge from another player's role
// window only starts; its result is shown and never reported.

#include <vector>

#include "game/service/vo/BattleVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class MainModel;

class ArenaModel : public orvane::BaseModel {
    RT_CLASS(ArenaModel, orvane::BaseModel, "game.modules.arena.models")

public:
    /// The challenge types: from another player's role window, and from the arena window.
    static constexpr int CHALLENGE_FRIENDLY = 0;
    static constexpr int CHALLENGE_RANKED = 1;
    /// The kind of "GetRank" that asks for the arena's standings.
    static constexpr int RANK_KIND_ARENA = 4;

    rt::Weak<MainModel> mainModel;

    /// Asks the server for the arena's standings; the lists are published when they arrive.
    void requestData();
    /// Remembers the opponent, its units and the type, and asks the server to start the
    /// challenge behind the waiting overlay.
    void requestChallenge(const rt::Ref<RoleAndBeastsVO>& opponent, int type);
    /// Reports the ranked challenge's result and forgets its opponent at once.
    void requestFinishArenaChanllenge(bool win);

    /// The ten best (RoleAndBeastsVO); the arena window is bound to it.
    const rt::Value& arenaRank10() const { return m_arenaRank10; }
    /// Those just above the player, the player's own entry, and those just below.
    const rt::Value& arenaMyRank() const { return m_arenaMyRank; }
    /// Ranked challenges made today.
    int challengeTime() const { return m_challengeTime; }
    /// The opponent's role followed by its beasts, from the challenge request to its report.
    const std::vector<rt::Ref<UnitVO>>& unitsChallenged() const { return m_unitsChallenged; }
    const std::vector<rt::Ref<UnitVO>>& opponentUnits() const { return m_unitsChallenged; }
    /// The opponent of the last challenge asked for.
    const rt::Ref<RoleAndBeastsVO>& opponent() const { return m_roleVoLastChanllenge; }
    int lastChallengeType() const { return m_lastChallengeType; }

    /// Fills both lists and today's count from standings of the server.
    void takeStandings(const ChallengeFinishResultVO& standings);

    void dispose() override;

    static void declare(rt::Describer<ArenaModel>& d);

private:
    void onRankAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onChallengeAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer);

    rt::Value m_arenaRank10 = rt::Value::array();
    rt::Value m_arenaMyRank = rt::Value::array();
    int m_challengeTime = 0;
    std::vector<rt::Ref<UnitVO>> m_unitsChallenged;
    int m_lastChallengeType = CHALLENGE_FRIENDLY;
    bool m_IsWinLastChallenge = false;
    rt::Ref<RoleAndBeastsVO> m_roleVoLastChanllenge;
};

} // namespace game
