#pragma once
// The arena's model: so far only the challenge of another player, which remembers the opponent
// and the kind of challenge and asks the server to start it.

#include "game/service/vo/Envelopes.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class ArenaModel : public orvane::BaseModel {
    RT_CLASS(ArenaModel, orvane::BaseModel, "game.modules.arena.models")

public:
    /// The friendly challenge of the role windows.
    static constexpr int CHALLENGE_FRIENDLY = 0;

    /// Remembers the opponent, its units and the type, and asks the server to start the
    /// challenge behind the waiting overlay.
    void requestChallenge(const rt::Ref<RoleAndBeastsVO>& opponent, int type);

    /// The opponent of the last challenge asked for.
    const rt::Ref<RoleAndBeastsVO>& opponent() const { return m_opponent; }
    /// The opponent's role and beasts, the role first.
    const std::vector<rt::Ref<UnitVO>>& opponentUnits() const { return m_opponentUnits; }
    int challengeType() const { return m_challengeType; }

    void dispose() override;

private:
    void onChallengeAnswer(const rt::Ref<HTTPResponseVO>& answer);

    rt::Ref<RoleAndBeastsVO> m_opponent;
    std::vector<rt::Ref<UnitVO>> m_opponentUnits;
    int m_challengeType = CHALLENGE_FRIENDLY;
};

} // namespace game
