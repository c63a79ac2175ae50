#pragma once
// The enemies of the tutorial battle: every enemy has twice its HP; the ones of the guiding AI
// come at once and the rest are held back until the tutorial asks for them, and the side cannot
// lose before that second group exists.

#include "game/modules/battle/scripts/ai/BotsCamp.h"

namespace game {

class RookieBotsCamp : public BotsCamp {
public:
    /// The AI of the enemies that come at once.
    static constexpr int FIRST_GROUP_AI = 600009;
    static constexpr int HP_FACTOR = 2;

    explicit RookieBotsCamp(rt::Ref<BattleView> battleView);

    void createWaveUnits(const std::vector<rt::Ref<CampaignUnitVO>>& entries) override;
    /// Makes the held-back enemies and starts every living unit.
    void createUnitsLeft();
    bool isFailed() const override;

private:
    std::vector<rt::Ref<CampaignUnitVO>> m_unitsLeft;
    bool m_bSecondGroupMade = false;
};

} // namespace game
