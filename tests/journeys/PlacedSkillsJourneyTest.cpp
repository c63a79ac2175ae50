// A placed skill in a real fight: in the new stage the rotten bone soldiers place their bursts
// ahead of them on the field's top layer, each burst hurts the heroes' side that stands in it, and
// the veteran, who waits for their first burst, then wins the stage in auto-fight.

#include <gtest/gtest.h>

#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// Ten seconds of play.
constexpr int WAIT_FOR_AREAS_FRAMES = 240;

class PlacedSkillsJourney : public BattleJourneyFixture {
protected:
    /// The placed areas of the enemies that stand on the field now.
    int areasStanding() {
        int standing = 0;
        game::BotsCamp* bots = control() ? control()->botsCamp().get() : nullptr;
        if (!bots)
            return 0;
        for (const rt::Ref<game::Unit>& unit : bots->units()) {
            game::BaseAI* ai = unit ? unit->ctrlAI() : nullptr;
            if (!ai)
                continue;
            for (const rt::Ref<game::BaseSkill>& skill : ai->expressSkills()) {
                auto* placed = dynamic_cast<game::TargetPlaceSkill*>(skill.get());
                if (!placed || !placed->area() || !placed->area()->placed())
                    continue;
                EXPECT_EQ(placed->area()->clip()->parent(), view().battleField()->topEffectsLayer());
                EXPECT_GE(placed->area()->y(), game::BaseMapField::ROAD_TOP);
                ++standing;
            }
        }
        return standing;
    }
};

TEST_F(PlacedSkillsJourney, TheRottenBoneSoldiersPlaceTheirBurstsAndTheVeteranStillWins) {
    enterTheHub();
    openTheCampaignMap();
    tapStage(NEW_STAGE);
    driver->tap("bnStart");
    ASSERT_TRUE(reachTheFight());
    int framesWithAreas = 0;
    auto countAreas = [&] {
        if (areasStanding() > 0 && ++framesWithAreas == 1)
            shot("placed-area");
    };
    // The role stands until the soldiers have come up and cast: in auto-fight the veteran would
    // beat them before their first burst.
    for (int i = 0; i < WAIT_FOR_AREAS_FRAMES && framesWithAreas == 0; ++i) {
        driver->frames(1);
        countAreas();
    }
    driver->tap("bnAutoFight");
    ASSERT_TRUE(fightUntilOver(countAreas));
    EXPECT_GT(framesWithAreas, 0) << "a burst stood on the field";
    driver->frames(24);
    EXPECT_GE(campaigns().winStars(), game::CampaignModel::STARS_MORE_LOSSES) << "the stage was won";
}

} // namespace
} // namespace journeys
