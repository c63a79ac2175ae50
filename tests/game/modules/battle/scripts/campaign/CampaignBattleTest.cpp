#include <gtest/gtest.h>

#include "game/common/utils/GCamera.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/display/Sprite.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

using Control = CampaignBattle;
class CampaignBattleTest : public orvane::test::RegistryFixture {
protected:
    void TearDown() override {
        orvane::EnterFrame::Instance().removeAll();
        RegistryFixture::TearDown();
    }
};

rt::Ref<CampaignUnitVO> enemyAt(double x) {
    auto enemy = rt::make<CampaignUnitVO>();
    enemy->x = x;
    return enemy;
}

TEST_F(CampaignBattleTest, GroupsTheStagesEnemiesIntoWavesByTheirStretch) {
    auto control = rt::make<Control>();
    rt::Ref<CampaignUnitVO> first = enemyAt(100);
    rt::Ref<CampaignUnitVO> leftOfTheField = enemyAt(-1500);
    rt::Ref<CampaignUnitVO> second = enemyAt(2047);
    rt::Ref<CampaignUnitVO> third = enemyAt(2048);
    rt::Ref<CampaignUnitVO> last = enemyAt(6200);
    control->takeStageUnits({first, leftOfTheField, second, third, last});

    EXPECT_EQ(control->maxLevel(), 3);
    EXPECT_EQ(control->waveUnits(0), (std::vector<rt::Ref<CampaignUnitVO>>{first, leftOfTheField, second}))
        << "x from -2048 to 2047 is the first wave, in stage-file order";
    EXPECT_EQ(control->waveUnits(1), (std::vector<rt::Ref<CampaignUnitVO>>{third}));
    EXPECT_TRUE(control->waveUnits(2).empty()) << "a stretch without enemies is an empty wave";
    EXPECT_EQ(control->waveUnits(3), (std::vector<rt::Ref<CampaignUnitVO>>{last}));

    control->takeStageUnits({enemyAt(10), enemyAt(1900)});
    EXPECT_EQ(control->maxLevel(), 0) << "a stage within the first stretch has one wave";
    control->dispose();
}

/// The area leaves out the stretch's first 280 px, over which the joystick stands while the
/// camera is at the stretch's start; the role starts and walks on to a step inside it.
TEST_F(CampaignBattleTest, TheBattleAreaRunsFrom280To1536PxIntoTheWavesStretchBothEndsExcluded) {
    auto control = rt::make<Control>();
    struct Case {
        int wave;
        double x;
        bool inside;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{0, 200, false}, Case{0, 280, false}, Case{0, 281, true},
          Case{0, 1535, true}, Case{0, 1536, false}, Case{1, 2049, false}, Case{1, 2328, false},
          Case{1, 2329, true}, Case{1, 3583, true}, Case{1, 3584, false}, Case{1, 1000, false}}) {
        control->level = c.wave;
        EXPECT_EQ(control->checkInBattleArea(c.x), c.inside) << "wave " << c.wave << " x " << c.x;
        EXPECT_TRUE(control->checkInBattleArea(2048 * c.wave + Control::ROLE_X)) << "the role starts inside";
        EXPECT_TRUE(control->checkInBattleArea(2048 * c.wave + Control::WALK_INTO_STRETCH))
            << "and walks on to inside";
        EXPECT_EQ(control->getBattleLeft(), 2048 * c.wave + 280);
        EXPECT_EQ(control->getBattleRight(), 2048 * c.wave + 1536);
    }
    // Before the fight and while walking on, any x right of the field's start will do.
    control->level = 1;
    EXPECT_TRUE(control->canMoveTo(2048));
    EXPECT_TRUE(control->canMoveTo(5000));
    EXPECT_FALSE(control->canMoveTo(0));
    control->dispose();
}

/// The walk to the next wave as the control sets the camera up for it: the role runs at 40 px a
/// frame to 256 px into the next stretch, the camera draws it toward 105 px from the screen's
/// left edge, and the next wave starts once the field has scrolled to the new stretch.
TEST_F(CampaignBattleTest, OnEveryScreenWidthTheFieldScrollsOnToTheNextWave) {
    for (int width : {960, 1280, 1440, 1536, 1600, 1688, 1920, 2560, 3840}) {
        auto field = rt::make<rt::Sprite>();
        auto role = rt::make<rt::Sprite>();
        field->addChild(role);
        const rt::Rectangle fighting = Control::fightingContainerArea(0, width);
        EXPECT_LE(fighting.left(), fighting.right()) << width;
        EXPECT_EQ(fighting.right(), 0) << width;
        // Fought at the right end of the first wave, as far as the camera lets it.
        role->setX(1400);
        field->setX(fighting.left());

        auto camera = rt::make<GCamera>(
            field, width, 76800, rt::Rectangle{Control::WALK_FREE_X, -1000, Control::WALK_FREE_WIDTH, 99999},
            Control::walkingContainerArea(1, width));
        camera->followSpeed = Control::WALK_FOLLOW_SPEED;
        camera->setTarget(role);
        const double arrival = Control::STRETCH_WIDTH + Control::WALK_INTO_STRETCH;
        bool reached = false;
        for (int frame = 0; frame < 24 * 20 && !reached; ++frame) {
            role->setX(std::min(arrival, role->x() + Control::WALK_SPEED));
            camera->step();
            reached = role->x() >= Control::STRETCH_WIDTH && field->x() <= -Control::STRETCH_WIDTH;
        }
        EXPECT_TRUE(reached) << "on a screen " << width << " px wide the field stops at " << field->x();
        const rt::Rectangle next = Control::fightingContainerArea(1, width);
        EXPECT_LE(next.left(), next.right()) << width;
        EXPECT_EQ(next.right(), -Control::STRETCH_WIDTH) << width;
        camera->dispose();
    }
}

} // namespace
} // namespace game
