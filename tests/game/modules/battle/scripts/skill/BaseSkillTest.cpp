/*
 * Follows a skill from activation to its hits, sparks and states. The fixture places units on two
 * opposing sides, and active() strikes at once or waits for a label in the caster's clip. The
 * caster's recorder counts the hits, the control notes the shakes, and the skill's effects list
 * holds its sparks until they end or are cancelled. Later tests cover the reach of the box,
 * missing settings and moving the caster.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"
#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"

namespace game {
namespace {

// Serves both as the key of the state row and as the stateId of the settings; the two must match
// for the skill to find its state.
constexpr int SLOWING = 180002;

using BaseSkillTest = test::SkillFixture;

TEST_F(BaseSkillTest, ActivatesAtOnceWhenTheCasterLacksTheLabelAndOnItsFrameWhenItHasIt) {
    rt::Ref<test::SkillTestUnit> plain = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    // With the caster at 1000 facing right, this box spans x 1000 to 1200, so the enemy at 1100 is
    // well within reach.
    auto atOnce = skillOf<NormalHitSkill>(*plain, SkillCfgVO::box(0, 200, 50, 50));
    atOnce->active("skill_1_action");
    EXPECT_EQ(plain->recorder().hitsOn(enemy.get()), 1);

    rt::Ref<test::SkillTestUnit> caster = casterWithClip(1000);
    // Without a loaded clip there would be no label to wait for, and the delayed case would prove
    // nothing.
    ASSERT_TRUE(caster->isUILoaded());
    auto atLabel = skillOf<NormalHitSkill>(*caster, SkillCfgVO::box(0, 200, 50, 50));
    // The state with the label has to be showing before active(), since the wait hangs on the clip
    // now playing.
    caster->showSkillState(atLabel.get(), "skill_1");
    atLabel->active("skill_1_action");
    atLabel->active("skill_1_action"); // a second call before the label still strikes once
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 0);
    frames(4);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
    // One shake comes from the plain caster's strike and one from the labelled strike; the
    // repeated call adds none.
    EXPECT_EQ(control->shakes, (std::vector<int>{SHAKE_MS, SHAKE_MS}));
}

TEST_F(BaseSkillTest, CancelDropsThePendingActivationAndTheRevocableEffects) {
    rt::Ref<test::SkillTestUnit> caster = casterWithClip(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto skill = skillOf<NormalHitSkill>(*caster, SkillCfgVO::box(0, 200, 50, 50));
    // No label is given, so this strike lands at once. It accounts for the single hit counted at
    // the end.
    skill->active(std::nullopt);
    ASSERT_EQ(skill->effects().size(), 1u); // the spark, waiting for its clip
    caster->showSkillState(skill.get(), "skill_1");
    skill->active("skill_1_action");
    skill->cancel();
    // Runs longer than the four frames within which the label was reached in the test above, so a
    // surviving activation would show up as a second hit.
    frames(6);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
    EXPECT_TRUE(skill->effects().empty());
}

TEST_F(BaseSkillTest, CancelKeepsIrrevocableEffectsAndDisposeEndsThemAll) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto skill = skillOf<NormalHitSkill>(*caster, SkillCfgVO::box(0, 200, 50, 50));
    skill->active(std::nullopt);
    skill->active(std::nullopt);
    ASSERT_EQ(skill->effects().size(), 2u);
    // Only the first of the two sparks is marked, so cancel() has one to drop and one to keep.
    skill->effects()[0]->setIrrevocable(true);
    // A weak reference, so the test itself doesn't keep the effect alive past dispose().
    rt::Weak<SkillEffect> kept = skill->effects()[0];
    skill->cancel();
    ASSERT_EQ(skill->effects().size(), 1u);
    EXPECT_EQ(skill->effects()[0].get(), kept.get());
    skill->dispose();
    // A repeated dispose must do no harm.
    skill->dispose();
    EXPECT_TRUE(skill->effects().empty());
    // The effect may already be gone or may still be held elsewhere; in the second case it must at
    // least be disposed.
    EXPECT_TRUE(kept.get() == nullptr || kept.get()->disposed());
    EXPECT_EQ(skill->caster(), nullptr);
}

TEST_F(BaseSkillTest, HitSparksPlayOnTheTargetsBodyAndLeaveNothingBehind) {
    // The clip's file has to exist before the strike; with no clip to play, a spark stays in the
    // list waiting.
    writeFile(EffectUrl::NORMAL_HIT,
              package("Spark", document("Bmpd_8_Spark", orvane::test::AnimFixture::plain(3))));
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    // The body may have children of its own, so the spark is measured against this count.
    const int bodyChildren = enemy->bodyContainer()->numChildren();
    auto skill = skillOf<NormalHitSkill>(*caster, SkillCfgVO::box(0, 200, 50, 50));
    skill->active(std::nullopt);
    frames(2);
    ASSERT_EQ(skill->effects().size(), 1u);
    ASSERT_NE(skill->effects()[0]->clip(), nullptr);
    EXPECT_EQ(enemy->bodyContainer()->numChildren(), bodyChildren + 1);
    EXPECT_EQ(skill->effects()[0]->x(), enemy->localHitX());
    frames(4);
    EXPECT_TRUE(skill->effects().empty()); // ended at its last frame
    EXPECT_EQ(enemy->bodyContainer()->numChildren(), bodyChildren);

    skill->active(std::nullopt); // the pooled clip comes at once
    ASSERT_EQ(enemy->bodyContainer()->numChildren(), bodyChildren + 1);
    // Cancelling in mid-play must also take the clip off the body, not just empty the list.
    skill->cancel();
    EXPECT_TRUE(skill->effects().empty());
    EXPECT_EQ(enemy->bodyContainer()->numChildren(), bodyChildren);

    // A miss shown with no field to stand on ends at once instead of waiting for ever.
    writeFile(EffectUrl::MISS_EFFECT,
              package("Miss", document("Bmpd_9_Miss", orvane::test::AnimFixture::plain(3))));
    // Nothing is asserted afterwards: the effect only has to get through the next frames without a
    // field.
    enemy->showMiss();
    frames(2);
}

struct BoxCase {
    int face;
    double x;
    double y;
    bool inside;
};

TEST_F(BaseSkillTest, TheCasterBoxMirrorsWithTheFacingAndCountsItsEdges) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    // left 100, right 200, top 50, bottom 30, reference point 20 px above the feet.
    auto skill = skillOf<NormalHitSkill>(*caster, SkillCfgVO::box(100, 200, 50, 30, 0, -20));
    // The caster stands at 1000. Facing right the box spans 1000 - 100 = 900 to 1000 + 200 = 1200;
    // facing left it flips to 1000 - 200 = 800 up to 1000 + 100 = 1100. Vertically it runs from
    // GROUND - 50 to GROUND + 30, and the edges themselves count as inside.
    const BoxCase cases[] = {
        {Unit::FACE_LEFT, 800, GROUND, true},        {Unit::FACE_LEFT, 799, GROUND, false},
        {Unit::FACE_LEFT, 1100, GROUND, true},       {Unit::FACE_LEFT, 1101, GROUND, false},
        {Unit::FACE_RIGHT, 900, GROUND, true},       {Unit::FACE_RIGHT, 1200, GROUND, true},
        {Unit::FACE_RIGHT, 800, GROUND, false},      {Unit::FACE_RIGHT, 1000, GROUND - 50, true},
        {Unit::FACE_RIGHT, 1000, GROUND + 30, true}, {Unit::FACE_RIGHT, 1000, GROUND + 31, false},
    };
    for (const BoxCase& c : cases) {
        caster->setFace(c.face);
        EXPECT_EQ(skill->isInSkillArea(rt::toInt(c.x), rt::toInt(c.y)), c.inside)
            << "face " << c.face << " at " << c.x << "," << c.y;
    }
    // The hit itself lifts the box by activeY: a unit 31 px below the feet is out of range but hit.
    caster->setFace(Unit::FACE_RIGHT);
    // Raised by 20, the striking box runs from GROUND - 70 to GROUND + 10. This unit stands
    // exactly on the upper edge and is hit, while the one at GROUND + 30 is missed although
    // isInSkillArea accepts that height.
    rt::Ref<test::SkillTestUnit> low = unitAt(*bots, 1000, GROUND - 70);
    rt::Ref<test::SkillTestUnit> deep = unitAt(*bots, 1000, GROUND + 30);
    skill->active(std::nullopt);
    EXPECT_EQ(caster->recorder().hitsOn(low.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(deep.get()), 0);
}

TEST_F(BaseSkillTest, ALandedCommonHitPutsItsStateNamingTheCasterAndAMissPutsNone) {
    // The row goes in before the skill is built, so that its stateId can be resolved.
    stateRows({{std::to_string(SLOWING), test::record({{"id", SLOWING},
                                                       {"type", Unit::STATE_SLOW},
                                                       {"effectUrl", "assets/res/effects/S.bin"}})}});
    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    cfg->stateId = SLOWING;
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto skill = skillOf<NormalHitSkill>(*caster, cfg);
    ASSERT_TRUE(skill->cState());

    // A recorded value of 0 plays the part of a miss, and any state must then stay away.
    caster->recorder().value = 0;
    skill->active(std::nullopt);
    EXPECT_EQ(enemy->activeState(*skill->cState()), nullptr);

    caster->recorder().value = 25;
    skill->active(std::nullopt);
    StateEffect* state = enemy->activeState(*skill->cState());
    ASSERT_NE(state, nullptr);
    // The state carries its caster and the caster's attP, so its later effect can be traced to the
    // unit that struck.
    EXPECT_EQ(state->unitCaster(), caster.get());
    EXPECT_EQ(state->attP(), caster->attP());
    EXPECT_EQ(skill->effects().size(), 2u); // one spark per hit, shown or not
}

TEST_F(BaseSkillTest, MissingSettingsAndAMissingStateRowAreLoggedAndTheUnitFightsOn) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1050);
    auto bare = skillOf<NormalHitSkill>(*caster, nullptr);
    // With null settings the skill still reports a target 50 px away as in reach, so the unit
    // isn't left without an attack.
    EXPECT_TRUE(bare->isInSkillArea(1050, GROUND));
    bare->active(std::nullopt);
    bare->active(std::nullopt);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 2);
    // One area query and two strikes have used the bare skill by now, yet the log line may appear
    // only once.
    EXPECT_EQ(
        std::count_if(logged.begin(), logged.end(),
                      [](const std::string& line) { return line.find("no settings") != std::string::npos; }),
        1);

    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    // This test sets no state rows, so the id can't be found: the skill goes on without a state.
    cfg->stateId = 189999;
    auto unknownState = skillOf<NormalHitSkill>(*caster, cfg);
    EXPECT_FALSE(unknownState->cState());
    EXPECT_TRUE(loggedStart("skill 300001 names state 189999"));
    unknownState->active(std::nullopt);
    // Both skills share one caster and so one recorder: two earlier hits plus this one make three.
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 3);
}

TEST_F(BaseSkillTest, TheBaseKindOnlyShakesAndReachesNothing) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    // The enemy stands on the caster's own spot, in the middle of the box, so a refusal can only
    // come from the base kind and not from the distance.
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1000);
    auto skill = skillOf<BaseSkill>(*caster, SkillCfgVO::box(100, 100, 100, 100));
    skill->active("attack_action");
    EXPECT_FALSE(skill->isInSkillArea(1000, GROUND));
    EXPECT_TRUE(caster->recorder().hits.empty());
    EXPECT_EQ(control->shakes.size(), 1u);
}

TEST_F(BaseSkillTest, MovingTheCasterKeepsItOnTheRoadAndInTheBattleArea) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000, 470);
    auto skill = skillOf<BaseSkill>(*caster, nullptr);
    // Angles are in radians with y growing downwards, so -pi/2 leads up. 470 - 50 = 420 would pass
    // the road's upper edge, and y stops at ROAD_TOP. With no gain in x the caster ends up facing
    // left.
    EXPECT_TRUE(skill->moveUnit(caster.get(), 50, -std::numbers::pi / 2));
    EXPECT_EQ(caster->y(), BaseSkill::ROAD_TOP);
    EXPECT_EQ(caster->x(), 1000);
    EXPECT_EQ(caster->face(), Unit::FACE_LEFT);

    skill->moveUnit(caster.get(), 50, 0);
    EXPECT_EQ(caster->x(), 1050);
    EXPECT_EQ(caster->face(), Unit::FACE_RIGHT);

    caster->setX(test::SkillTestControl::RIGHT - 10);
    caster->setY(MAP_HEIGHT - 10);
    // The step is about 35 px on each axis. In x it would end 25 px beyond RIGHT and is refused
    // outright, leaving the caster where it was; in y it is cut short at MAP_HEIGHT. The two axes
    // are thus limited separately and in different ways.
    skill->moveUnit(caster.get(), 50, std::numbers::pi / 4);
    EXPECT_EQ(caster->x(), test::SkillTestControl::RIGHT - 10);
    EXPECT_EQ(caster->y(), MAP_HEIGHT);
}

} // namespace
} // namespace game
