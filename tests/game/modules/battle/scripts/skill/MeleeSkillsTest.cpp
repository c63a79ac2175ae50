/*
 * Runs the close-range skills frame by frame and checks whom they hurt, how often, how they move
 * the caster and its targets, and when they stop. Units are put at chosen distances from the
 * caster, a skill gets a box that reaches so many pixels ahead, and active starts it. The results
 * are read from the caster's recorder, whose hit counts add up over the skills it uses, and from
 * the shakes noted by the shared control. Several kinds go on only while the caster is in its
 * skill state, so those tests put it there before they call active.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/modules/battle/scripts/skill/CurrentPlaceSkill.h"
#include "game/modules/battle/scripts/skill/FlashRushSkill.h"
#include "game/modules/battle/scripts/skill/MTHitSkill.h"
#include "game/modules/battle/scripts/skill/MultiPhaseNearHitSkill.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"
#include "game/modules/battle/scripts/skill/RushCollideSkill.h"
#include "game/modules/battle/scripts/skill/ScalableHitSkill.h"
#include "game/modules/battle/scripts/skill/WhirlwindSkill.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"

namespace game {
namespace {

// These ids tie the state rows of the tank test to the buffId and stateId of its settings.
constexpr int MELEE_SKILLS_GUARD = 180004;
constexpr int TAUNT = 180005;

class MeleeSkillsTest : public test::SkillFixture {
protected:
    /// A caster standing in its skill animation, which nothing ends but the test.
    rt::Ref<test::SkillTestUnit> skillCaster(double x) {
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, x);
        caster->showSkillState(nullptr, "skill_1");
        return caster;
    }
    // The box reaches from the caster to 200 px ahead and 50 px up and down. speed is the step of
    // one frame, while ms is a time: 500 ms are about 12 frames.
    static rt::Ref<SkillCfgVO> rush(int speed, int ms) {
        auto cfg = SkillCfgVO::box(0, 200, 50, 50);
        cfg->speed = speed;
        cfg->rushDuration = ms;
        return cfg;
    }
};

// The units at 50 and 190 px ahead are inside the box of 0 to 200, and the one 50 px behind is
// outside. The dead unit stands inside it and must still be spared.
TEST_F(MeleeSkillsTest, EachBoxKindHurtsEveryLivingEnemyInItsBoxOncePerActivation) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> near = unitAt(*bots, 1050);
    rt::Ref<test::SkillTestUnit> far = unitAt(*bots, 1190);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 1100);
    rt::Ref<test::SkillTestUnit> behind = unitAt(*bots, 950);
    dead->setState(UnitState::DEAD);
    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    // The outer box of the combo is empty, so its hits can only come from the boxes of its phases.
    auto combo = SkillCfgVO::box(0, 0, 0, 0);
    for (int phase = 0; phase < MultiPhaseNearHitSkill::PHASES; ++phase)
        combo->phases.push_back(SkillCfgVO::box(0, 200, 50, 50));
    const std::vector<rt::Ref<BaseSkill>> kinds = {
        skillOf<NormalHitSkill>(*caster, cfg),
        skillOf<MTHitSkill>(*caster, cfg),
        skillOf<MultiPhaseNearHitSkill>(*caster, combo),
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        kinds[i]->active(std::nullopt);
        // The three kinds share one caster and its recorder, so the count rises by one with each
        // kind.
        const int expected = static_cast<int>(i) + 1;
        EXPECT_EQ(caster->recorder().hitsOn(near.get()), expected) << kinds[i]->describe();
        EXPECT_EQ(caster->recorder().hitsOn(far.get()), expected) << kinds[i]->describe();
        EXPECT_EQ(caster->recorder().hitsOn(dead.get()), 0);
        EXPECT_EQ(caster->recorder().hitsOn(behind.get()), 0);
    }
    EXPECT_EQ(control->shakes.size(), kinds.size());
}

// The first hit comes on the first frame and the next ones a full period later, which gives 1, 11
// and 21 for a period of 10.
TEST_F(MeleeSkillsTest, RepeatedHitsComeEveryHitDurationFramesWhileTheCasterStaysInItsSkill) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    cfg->hitDuration = 10;
    auto skill = skillOf<CurrentPlaceSkill>(*caster, cfg);
    skill->active(std::nullopt);
    std::vector<int> hitFrames;
    for (int frame = 1; frame <= 25; ++frame) {
        const int before = caster->recorder().hitsOn(enemy.get());
        frames(1);
        if (caster->recorder().hitsOn(enemy.get()) > before)
            hitFrames.push_back(frame);
    }
    EXPECT_EQ(hitFrames, (std::vector<int>{1, 11, 21}));
    caster->setState(UnitState::IDLE);
    // Hits would be due on frames 31 and 41, so 20 frames are enough to show that leaving the
    // skill state ends them.
    frames(20);
    EXPECT_FALSE(skill->hitting());
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 3);

    // Without a period the hits come every 12 frames.
    auto plain = skillOf<CurrentPlaceSkill>(*caster, SkillCfgVO::box(0, 200, 50, 50));
    caster->showSkillState(plain.get(), "skill_1");
    plain->active(std::nullopt);
    // Thirteen frames take in the hits on frames 1 and 13, which raises the count from 3 to 5. The
    // next would fall on frame 25, the last of the 12 frames run after the cancel.
    frames(13);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 5);
    plain->cancel();
    frames(12);
    EXPECT_FALSE(plain->hitting());
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 5);
}

// The caster is still in its skill after 47 frames and out of it after 49, as two seconds at 24
// frames a second make 48. With a period of 10 the hits fall on frames 1, 11, 21, 31 and 41, five
// in all.
TEST_F(MeleeSkillsTest, AWhirlwindEndsAfterTwoSecondsAndACancelledOneLeavesItsCasterAlone) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    cfg->hitDuration = 10;
    cfg->endLabel = "else_start_3"; // not in the caster's animation: it stands instead
    auto whirl = skillOf<WhirlwindSkill>(*caster, cfg);
    whirl->active(std::nullopt);
    frames(47);
    EXPECT_EQ(caster->state(), UnitState::SKILL);
    frames(2);
    EXPECT_EQ(caster->state(), UnitState::IDLE);
    EXPECT_TRUE(loggedStart("skill 300001 closes with the label else_start_3"));
    const int hits = caster->recorder().hitsOn(enemy.get());
    EXPECT_EQ(hits, 5);
    frames(30);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), hits);

    caster->showSkillState(nullptr, "skill_1");
    auto cancelled = skillOf<WhirlwindSkill>(*caster, cfg);
    cancelled->active(std::nullopt);
    // Twelve frames bring the hits on frames 1 and 11. The 60 that follow run past the point where
    // the two seconds would have been over, so a time-out that outlived the cancel would show as a
    // caster back in its idle state.
    frames(12);
    cancelled->cancel();
    frames(60);
    EXPECT_EQ(caster->state(), UnitState::SKILL);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), hits + 2);
}

// Each frame carries the far unit to 200 px ahead of the caster and then moves the caster by 50.
// After three frames the caster is at 1150 and the unit at 1300, where the third carry put it
// while the caster still stood at 1100.
TEST_F(MeleeSkillsTest, ARushHurtsEachUnitOnceAndCarriesTheFarOnesAlong) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(1000);
    rt::Ref<test::SkillTestUnit> near = unitAt(*bots, 1010);
    rt::Ref<test::SkillTestUnit> far = unitAt(*bots, 1200);
    auto skill = skillOf<RushCollideSkill>(*caster, rush(50, 500));
    EXPECT_EQ(skill->moveSpeed(), 50);
    // This kind cannot be steered while it runs, unlike the dash of FlashRushSkill.
    EXPECT_FALSE(skill->skillWithMove());
    skill->active("skill_1_action");
    EXPECT_TRUE(caster->isTranslating());
    EXPECT_TRUE(control->shakes.empty());
    frames(3);
    EXPECT_EQ(caster->x(), 1150);
    EXPECT_EQ(near->x(), 1010); // fell behind the box after the first frame
    EXPECT_EQ(far->x(), 1300);  // kept 200 px ahead
    // Together with the three before, these frames go well beyond the 500 ms of the dash.
    frames(20);
    EXPECT_FALSE(skill->rushing());
    EXPECT_FALSE(caster->isTranslating());
    EXPECT_EQ(caster->state(), UnitState::IDLE); // no closing label
    EXPECT_EQ(caster->recorder().hitsOn(near.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(far.get()), 1);
    EXPECT_EQ(far->x() - caster->x(), 200 - 50); // carried, then the caster stepped
}

// Eight steps of 50 px would bring the caster right to the edge, and the unit carried 200 px ahead
// of it would be pushed over the edge long before that. The unit must stay inside.
TEST_F(MeleeSkillsTest, ARushStopsAtTheBattleAreasEdgeAndSparesUnitsThatCannotBeHurt) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(test::SkillTestControl::RIGHT - 400);
    rt::Ref<test::SkillTestUnit> pushed = unitAt(*bots, test::SkillTestControl::RIGHT - 200);
    rt::Ref<test::SkillTestUnit> guarded = unitAt(*bots, test::SkillTestControl::RIGHT - 300);
    guarded->setIsTranslating(true); // unbeatable while it dashes itself
    auto skill = skillOf<RushCollideSkill>(*caster, rush(50, 500));
    skill->active(std::nullopt);
    frames(8);
    EXPECT_EQ(caster->recorder().hitsOn(pushed.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(guarded.get()), 0);
    EXPECT_LT(pushed->x(), test::SkillTestControl::RIGHT);
    EXPECT_EQ(guarded->x(), test::SkillTestControl::RIGHT - 300);
    guarded->setIsTranslating(false);
    frames(1);
    // A unit that was spared when the dash met it is still marked as met, so it is not hurt when
    // its protection ends.
    EXPECT_EQ(caster->recorder().hitsOn(guarded.get()), 0); // met already in this dash
}

// The enemy is 100 px ahead and inside the box, so the missing hit comes from the caster's state
// alone. The check is made before the first step, which is why the caster has not moved.
TEST_F(MeleeSkillsTest, ARushWhoseCasterIsNotInItsSkillStopsOnItsFirstFrame) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    caster->setState(UnitState::ATTACK);
    auto skill = skillOf<RushCollideSkill>(*caster, rush(50, 500));
    skill->active("attack_action");
    frames(1);
    EXPECT_FALSE(skill->rushing());
    EXPECT_FALSE(caster->isTranslating());
    EXPECT_EQ(caster->x(), 1000);
    EXPECT_TRUE(caster->recorder().hits.empty());
}

// The caster needs a clip here, because the closing hits begin at a label of its animation. A dash
// of 100 ms lasts a little over two frames and so ends on the third, which is when the shake and
// the jump to the label must come.
TEST_F(MeleeSkillsTest, ARushWithAClosingLabelShakesWhenItsClosingHitsStart) {
    rt::Ref<test::SkillTestUnit> caster = casterWithClip(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1500);
    auto cfg = rush(10, 100);
    cfg->endLabel = "skill_1_action";
    cfg->right = 600;
    auto skill = skillOf<RushCollideSkill>(*caster, cfg);
    caster->showSkillState(skill.get(), "skill_1");
    skill->active("skill_1_action");
    frames(2);
    EXPECT_TRUE(control->shakes.empty());
    frames(1);
    EXPECT_FALSE(skill->rushing());
    EXPECT_EQ(control->shakes.size(), 1u);
    EXPECT_EQ(caster->currentFrameLabel(), "skill_1_action");
    frames(1);
    // This count covers the dash and the closing hits together.
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
}

// The state rows must be in before the skills are made, since each skill has both its states as
// soon as it is built. The guard goes to the caster even when there is no enemy at all. The taunt
// is not bound to the box, which ends at 100 px: it reaches the units at 1500 and 2000.
TEST_F(MeleeSkillsTest, ATankHitGuardsItsCasterAndTauntsTheFirstTwoEnemiesThatAccept) {
    stateRows({{std::to_string(MELEE_SKILLS_GUARD),
                test::record({{"id", MELEE_SKILLS_GUARD}, {"type", Unit::STATE_UNBEATABLE}})},
               {std::to_string(TAUNT), test::record({{"id", TAUNT}, {"type", Unit::STATE_TAUNT}})}});
    auto cfg = SkillCfgVO::box(0, 100, 50, 50);
    cfg->stateId = TAUNT;
    cfg->buffId = MELEE_SKILLS_GUARD;
    rt::Ref<test::SkillTestUnit> alone = unitAt(*users, 1000);
    auto lonely = skillOf<MTHitSkill>(*alone, cfg);
    ASSERT_TRUE(lonely->buffState());
    ASSERT_TRUE(lonely->tauntState());
    lonely->active(std::nullopt);
    EXPECT_NE(alone->activeState(*lonely->buffState()), nullptr);

    std::vector<rt::Ref<test::SkillTestUnit>> enemies;
    for (double x : {1050.0, 1500.0, 2000.0, 2500.0, 2900.0})
        enemies.push_back(unitAt(*bots, x));
    enemies[0]->setState(UnitState::DEAD);
    rt::Ref<test::SkillTestUnit> tank = unitAt(*users, 1000);
    tank->recorder().value = 0; // the box hit lands nothing, so only the taunt itself binds
    auto skill = skillOf<MTHitSkill>(*tank, cfg);
    skill->active(std::nullopt);
    EXPECT_NE(tank->activeState(*skill->buffState()), nullptr);
    std::vector<bool> taunted;
    for (const auto& enemy : enemies)
        taunted.push_back(enemy->activeState(*skill->tauntState()) != nullptr);
    // The dead unit comes first in the list but does not use up one of the two taunts.
    EXPECT_EQ(taunted, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(enemies[1]->ctrlAI()->firstTarget(), tank.get());
    EXPECT_EQ(enemies[1]->activeState(*skill->tauntState())->unitCaster(), tank.get());
}

// The first box strikes within active itself, and the later ones follow every second frame at this
// clip's pace. Each hit moves the enemy to the far edge of its box: from 1040 to 1050, then to
// 1100 and 1150.
TEST_F(MeleeSkillsTest, AWideningHitAppliesABoxAPictureAndPushesItsTargetsToTheFarEdge) {
    rt::Ref<test::SkillTestUnit> caster = casterWithClip(1000, 1);
    ASSERT_EQ(caster->uiSlow(), 1);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1040);
    auto cfg = rt::make<SkillCfgVO>();
    for (int right : {50, 100, 150})
        cfg->frames.push_back(SkillCfgVO::box(0, right, 50, 50));
    auto skill = skillOf<ScalableHitSkill>(*caster, cfg);
    std::vector<std::pair<int, double>> seen;
    for (int cast = 0; cast < 2; ++cast) {
        // The first cast left the enemy at 1150, beyond the first box, so both units go back to
        // their places before the next one.
        caster->setX(1000);
        enemy->setX(1040);
        caster->showSkillState(skill.get(), "skill_1");
        skill->active(std::nullopt);
        seen.emplace_back(caster->recorder().hitsOn(enemy.get()), enemy->x());
        for (int frame = 1; frame <= 5; ++frame) {
            frames(1);
            seen.emplace_back(caster->recorder().hitsOn(enemy.get()), enemy->x());
        }
        EXPECT_FALSE(skill->widening());
    }
    const std::vector<std::pair<int, double>> once = {{1, 1050}, {1, 1050}, {2, 1100},
                                                      {2, 1100}, {3, 1150}, {3, 1150}};
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 6), once);
    EXPECT_EQ(seen[6].first, 4); // the second cast strikes its first box at once too
}

// The enemy is 250 px ahead. The first three phases reach only 210 px and the last one 260, so
// both the area check and the hit depend on which phase is active.
TEST_F(MeleeSkillsTest, TheComboBoxIsTheActivePhasesBox) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1250);
    auto cfg = rt::make<SkillCfgVO>();
    for (int right : {210, 210, 210, 260})
        cfg->phases.push_back(SkillCfgVO::box(100, right, 100, 100));
    auto skill = skillOf<MultiPhaseNearHitSkill>(*caster, cfg);
    EXPECT_FALSE(skill->isInSkillArea(1250, GROUND));
    skill->active(std::nullopt);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 0);
    skill->setActivePhase(3);
    EXPECT_TRUE(skill->isInSkillArea(1250, GROUND));
    skill->active(std::nullopt);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
}

TEST_F(MeleeSkillsTest, ASteerableDashFollowsTheStickAndEndsWithItsClosingBlowAfterAPause) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1300, GROUND - 100);
    auto cfg = rush(50, 500);
    cfg->endWithAttack = true;
    cfg->endWithAttackLabel = "skill_1_action"; // the caster has no clip: logged, and it stands
    cfg->right = 200;
    cfg->top = 100;
    cfg->bottom = 100;
    auto skill = skillOf<FlashRushSkill>(*caster, cfg);
    skill->active("skill_1_action");
    EXPECT_TRUE(skill->skillWithMove());
    EXPECT_TRUE(caster->isTranslating());
    EXPECT_EQ(control->shakes.size(), 2u); // the base activation and the dash
    frames(1);
    EXPECT_EQ(caster->x(), 1050);
    // Stands in for the stick: a quarter turn upwards at the dash speed of 50 lifts the caster by
    // 50 px. It also leaves the caster facing left, so the test turns it back to the right, where
    // the enemy is.
    skill->moveUnit(caster.get(), caster->moveSpeed(), -std::numbers::pi / 2);
    EXPECT_EQ(caster->y(), GROUND - 50);
    EXPECT_EQ(caster->face(), Unit::FACE_LEFT);
    caster->setFace(Unit::FACE_RIGHT);
    frames(3);
    EXPECT_TRUE(skill->dashing());
    // Only four frames have run, about a third of the 500 ms, so the dash is still on. After the
    // clock has moved on by a second, one frame is enough to end it.
    host_->passTime(1000);
    frames(1);
    EXPECT_FALSE(skill->dashing());
    EXPECT_FALSE(skill->skillWithMove());
    EXPECT_FALSE(caster->isTranslating());
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
    EXPECT_EQ(caster->state(), UnitState::IDLE);
    EXPECT_TRUE(loggedStart("skill 300001 closes with the label skill_1_action"));
}

// The settings are chosen so that each kind is still busy after two frames: dashes of five
// seconds, a widening hit with five boxes, and repeated hits. The 100 frames run afterwards are
// longer than the two seconds of a whirlwind.
TEST_F(MeleeSkillsTest, DisposingAKindMidwayStopsItsStepsAndLeavesNothingBehind) {
    rt::Ref<test::SkillTestUnit> caster = skillCaster(1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto widening = rt::make<SkillCfgVO>();
    for (int right : {50, 100, 150, 200, 250})
        widening->frames.push_back(SkillCfgVO::box(0, right, 50, 50));
    // The kind is passed as an empty tag, so its type can be named without building a skill first.
    // The skill is not put into a list of the fixture here; running holds it, and clearing running
    // lets it go.
    const auto make = [&](auto kind, rt::Ref<SkillCfgVO> cfg) -> rt::Ref<BaseSkill> {
        using Kind = typename decltype(kind)::type;
        auto skill = rt::make<Kind>(caster->ctrlAI(), pairing(), std::move(cfg));
        skill->setBattleCtrl(control.get());
        return skill;
    };
    std::vector<rt::Ref<BaseSkill>> running = {
        make(std::type_identity<CurrentPlaceSkill>{}, SkillCfgVO::box(0, 200, 50, 50)),
        make(std::type_identity<WhirlwindSkill>{}, SkillCfgVO::box(0, 200, 50, 50)),
        make(std::type_identity<RushCollideSkill>{}, rush(5, 5000)),
        make(std::type_identity<ScalableHitSkill>{}, widening),
        make(std::type_identity<FlashRushSkill>{}, rush(5, 5000)),
    };
    std::vector<rt::Weak<BaseSkill>> gone;
    for (const rt::Ref<BaseSkill>& skill : running) {
        skill->active(std::nullopt);
        frames(2);
        skill->dispose();
        gone.emplace_back(skill);
        EXPECT_FALSE(caster->isTranslating()) << skill->describe();
    }
    // Taken after the last dispose, so any later change must come from a step that a disposed
    // skill left behind.
    const int hits = caster->recorder().hitsOn(enemy.get());
    const double x = caster->x();
    running.clear();
    frames(100);
    // The weak references are looked at only after the last strong ones in running are dropped and
    // a collection has run.
    rt::Object::collect();
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), hits);
    EXPECT_EQ(caster->x(), x);
    EXPECT_EQ(caster->state(), UnitState::SKILL); // no whirlwind time-out came back to it
    for (const rt::Weak<BaseSkill>& skill : gone)
        EXPECT_EQ(skill.get(), nullptr);
}

} // namespace
} // namespace game
