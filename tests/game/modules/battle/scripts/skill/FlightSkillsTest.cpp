/*
 * Launches projectiles on a battle field and follows them frame by frame to see where they start,
 * how far they fly, whom they hurt and how they end. A test places units on the two sides, fills a
 * settings object, makes a skill from it and calls active. The projectiles are then listed in the
 * skill's effects, and their clips join the top effect layer some frames later. From there the
 * tests run frames and compare the hits noted by the caster's recorder with the projectile's own
 * position. The ball files have to be written before a launch asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/modules/battle/scripts/ai/HeroSkillSets.h"
#include "game/modules/battle/scripts/skill/CurveFlightSkill.h"
#include "game/modules/battle/scripts/skill/FlightCollideSkill.h"
#include "game/modules/battle/scripts/skill/MultiPhaseStraightFlightSkill.h"
#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"
#include "game/modules/battle/scripts/skill/effects/CurveFlightEffect.h"
#include "game/modules/battle/scripts/skill/effects/StraightFlightEffect.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "tests/game/modules/battle/scripts/skill/FieldSkillFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

/// Projectile files: one that flies and explodes, one that explodes without its closing label,
/// one without any label, and one that is not there.
constexpr const char* BALL = "TestBall.bin";
constexpr const char* OPEN_BALL = "TestOpenBall.bin";
constexpr const char* PLAIN_BALL = "TestPlainBall.bin";
constexpr const char* MISSING_BALL = "TestMissingBall.bin";

/// Projectiles on the top effect layer of a real battle view's field.
class FlightSkillsTest : public test::FieldSkillFixture {
protected:
    // The ball files go in first and the field is shown last. The second step is needed by each
    // test, since showTheField makes the two sides to which unitAt adds its units. In the first
    // ball the explosion begins on the fourth frame and closes on the sixth; the second ball
    // begins it on the same frame but has no label to mark the close.
    void SetUp() override {
        FieldSkillFixture::SetUp();
        writeBall(BALL, {"fly", "", "", "explode", "", "end_explode"});
        writeBall(OPEN_BALL, {"fly", "", "", "explode", "", ""});
        writeBall(PLAIN_BALL, {"", "", ""});
        showTheField();
    }
    // Makes one frame per entry of labels and leaves a frame unlabelled where the entry is empty.
    // The stem drops the last four characters of the name, so the name has to end in an extension
    // like .bin: TestBall.bin gives Bmpd_9_TestBall. The arcing skills find their ball in this
    // same folder.
    void writeBall(const std::string& name, const std::vector<std::string>& labels) {
        std::vector<orvane::test::FramePlan> plan(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (!labels[i].empty())
                plan[i].label = labels[i];
        const std::string stem = "Bmpd_9_" + name.substr(0, name.size() - 4);
        writeFile(StraightFlightSkill::EFFECTS_FOLDER + name, package(stem, document(stem, plan)));
    }
    // Binds the new skill to the caster's own AI and also stores it in skills, so a reference to
    // it remains when the test's local variable goes out of scope.
    template <class Kind>
    rt::Ref<Kind> skillOf(Unit& caster, rt::Ref<SkillCfgVO> cfg) {
        auto made = rt::make<Kind>(caster.ctrlAI(), test::SkillFixture::pairing(300001, 2), std::move(cfg));
        skills.push_back(made);
        return made;
    }
    // The offsets count from the caster: 40 px in the direction it faces and 60 px up, so a caster
    // at 500 launches at 540 facing right and at 460 facing left. speed is the step of one frame
    // in pixels, and flightshot is the distance the flight has to cover before it ends.
    static rt::Ref<SkillCfgVO> straight(int speed, int flightshot, int hitRange, bool through = false,
                                        const char* file = BALL) {
        auto cfg = rt::make<SkillCfgVO>();
        cfg->activeX = 40;
        cfg->activeY = -60;
        cfg->speed = speed;
        cfg->flightshot = flightshot;
        cfg->hitRange = hitRange;
        cfg->through = through;
        cfg->flyItem = file;
        return cfg;
    }
    // activeX keeps its default, which puts the launch point straight above the caster. hitRangeX
    // and hitRangeY are distances from the landing point, and height lifts the curve's control
    // point. Without singleHit one activation sends five projectiles; with it, one.
    static rt::Ref<SkillCfgVO> arc(bool singleHit = false) {
        auto cfg = rt::make<SkillCfgVO>();
        cfg->activeY = -80;
        cfg->flightshot = 450;
        cfg->hitRangeX = 50;
        cfg->hitRangeY = 30;
        cfg->height = 160;
        cfg->initSpeed = 20;
        cfg->singleHit = singleHit;
        cfg->flyItem = PLAIN_BALL;
        return cfg;
    }
    rt::Sprite& topLayer() const { return *view->battleField()->topEffectsLayer(); }
    // Picks the effects of one kind out of the skill's list and keeps their order. The result
    // holds strong references, so a test that wants to see a projectile freed must not keep the
    // vector.
    template <class Effect>
    std::vector<rt::Ref<Effect>> projectiles(const BaseSkill& skill) const {
        std::vector<rt::Ref<Effect>> found;
        for (const rt::Ref<SkillEffect>& effect : skill.effects())
            if (auto projectile = rt::cast<Effect>(effect))
                found.push_back(projectile);
        return found;
    }
    /// Frames until the projectile's clip has come and stands on the field.
    void waitForClips() { frames(2); }
};

// The two cases mirror each other in launch point, step and the clip's scaleX, while the number of
// moves and the distance flown must come out the same.
TEST_F(FlightSkillsTest, AStraightProjectileFliesItsRangeFromTheLaunchPointEitherWay) {
    struct Case {
        int face;
        int launchX;
        int step;
    };
    for (const Case& c : {Case{Unit::FACE_RIGHT, 540, 26}, Case{Unit::FACE_LEFT, 460, -26}}) {
        SCOPED_TRACE(c.face);
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
        caster->setFace(c.face);
        auto skill = skillOf<StraightFlightSkill>(*caster, straight(26, 600, 30));
        skill->active(std::nullopt);
        waitForClips();
        std::vector<rt::Ref<StraightFlightEffect>> flying = projectiles<StraightFlightEffect>(*skill);
        ASSERT_EQ(flying.size(), 1u);
        rt::Ref<StraightFlightEffect> ball = flying[0];
        ASSERT_TRUE(ball->clip());
        EXPECT_EQ(ball->clip()->parent(), &topLayer());
        EXPECT_EQ(ball->clip()->scaleX(), c.face);
        EXPECT_EQ(ball->startX(), c.launchX);
        EXPECT_EQ(ball->step(), c.step);
        EXPECT_EQ(ball->y(), GROUND - 60);
        // It has moved on the frame after it was placed; count its moves until it ends.
        int moves = static_cast<int>(std::abs(ball->x() - c.launchX) / 26);
        int lastX = rt::toInt(ball->x());
        int frame = 0;
        // The bound of 40 frames lies well above the 24 moves expected, so a ball that does not
        // stop fails the checks below instead of hanging the test.
        while (ball->flying() && frame < 40) {
            frames(1);
            ++frame;
            if (ball->clip() && rt::toInt(ball->x()) != lastX) {
                ++moves;
                lastX = rt::toInt(ball->x());
            }
        }
        // The flight ends with the first move that covers the 600 px: 23 moves of 26 make 598,
        // which is still short, so a 24th follows and the ball stops at 624.
        EXPECT_EQ(moves, 24);
        EXPECT_EQ(std::abs(lastX - c.launchX), 624);
        frames(8); // its explosion
        EXPECT_TRUE(skill->effects().empty());
        EXPECT_EQ(topLayer().numChildren(), 0);
        // Both cases put their caster at 500, so this one goes before the next is made.
        caster->dispose();
    }
}

// After six moves from 540 the ball is at 696, within 30 px of both 700 and 710, so one frame must
// hurt both units. Vertically, 25 px off the ground line is inside the range and 40 px is outside.
// The ball itself flies 60 px above that line, so the range cannot be counted from its own y.
TEST_F(FlightSkillsTest, AProjectileWithoutThroughHurtsEveryoneItReachesOnThatFrameAndVanishes) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> first = unitAt(*bots, 700);
    rt::Ref<test::SkillTestUnit> beside = unitAt(*bots, 710, GROUND + 25);
    rt::Ref<test::SkillTestUnit> below = unitAt(*bots, 700, GROUND + 40);
    rt::Ref<test::SkillTestUnit> later = unitAt(*bots, 800);
    auto skill = skillOf<StraightFlightSkill>(*caster, straight(26, 600, 30));
    skill->active(std::nullopt);
    waitForClips();
    // A weak reference, because the check below wants to see the ball freed; the vector of strong
    // references is gone at the end of this statement.
    rt::Weak<StraightFlightEffect> ball = projectiles<StraightFlightEffect>(*skill).at(0);
    // Stops on the very frame of the first hit, so the checks that follow see the field as the
    // contact left it.
    for (int i = 0; i < 10 && caster->recorder().hits.empty(); ++i)
        frames(1);
    EXPECT_EQ(caster->recorder().hitsOn(first.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(beside.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(below.get()), 0);
    // Gone at once, without its explosion.
    EXPECT_FALSE(ball.get());
    EXPECT_TRUE(projectiles<StraightFlightEffect>(*skill).empty());
    EXPECT_EQ(topLayer().numChildren(), 0);
    // The unit at 800 is four moves beyond the contact at 696, so a ball that had flown on would
    // have reached it well within these frames.
    frames(30);
    EXPECT_EQ(caster->recorder().hitsOn(later.get()), 0);
}

// One ball flies each way. The left one starts at 460 and has range enough to pass the unit at
// -10, so a miss there comes from the battle area and not from the distance. The right one passes
// the dead unit at 750 after the standing one at 700.
TEST_F(FlightSkillsTest, AThroughProjectileHitsAStandingUnitOnTwoOrThreeFramesButNeverTheDeadOrOutside) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> standing = unitAt(*bots, 700);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 750);
    dead->setState(UnitState::DEAD);
    caster->setFace(Unit::FACE_LEFT);
    rt::Ref<test::SkillTestUnit> outside = unitAt(*bots, -10); // left of the battle area
    auto left = skillOf<StraightFlightSkill>(*caster, straight(26, 600, 30, true));
    left->active(std::nullopt);
    waitForClips(); // the projectile takes its direction when it is placed
    // Turning the caster any earlier would send the first ball to the right as well.
    caster->setFace(Unit::FACE_RIGHT);
    auto right = skillOf<StraightFlightSkill>(*caster, straight(26, 600, 30, true));
    right->active(std::nullopt);
    frames(40);
    const int hits = caster->recorder().hitsOn(standing.get());
    // The unit can be hit while the ball is between 670 and 730, a window of 60 px crossed in
    // steps of 26. The positions 696 and 722 lie inside it and 670 exactly on its edge, hence two
    // or three hits.
    EXPECT_GE(hits, 2);
    EXPECT_LE(hits, 3);
    EXPECT_EQ(caster->recorder().hitsOn(dead.get()), 0);
    EXPECT_EQ(caster->recorder().hitsOn(outside.get()), 0);
}

TEST_F(FlightSkillsTest, AProjectileEndsAndLeavesItsSkillWhenItCannotFlyOrExplodeToTheEnd) {
    struct Case {
        const char* name;
        const char* file;
        double casterX;
        bool offsets;
        int framesToEnd;
    };
    // Explodes without a closing label: ends after its flight. A file that fails: ends at once.
    // A caster at the map's corner without offsets has no launch point: ends when its clip comes.
    for (const Case& c :
         {Case{"open explosion", OPEN_BALL, 500, true, 30}, Case{"missing file", MISSING_BALL, 500, true, 3},
          Case{"no launch point", PLAIN_BALL, 0, false, 3}}) {
        SCOPED_TRACE(c.name);
        // Only the corner case moves the caster to y 0 too. With both offsets cleared as well, its
        // launch point becomes (0, 0), which counts as having none.
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, c.casterX, c.casterX == 0 ? 0 : GROUND);
        auto cfg = straight(26, 600, 30, false, c.file);
        if (!c.offsets) {
            cfg->activeX = 0;
            cfg->activeY = 0;
        }
        auto skill = skillOf<StraightFlightSkill>(*caster, cfg);
        skill->active(std::nullopt);
        // For the open explosion, 30 frames cover the wait for the clip and the 24 moves of the
        // flight. The other two cases have no flight to wait for.
        frames(c.framesToEnd);
        EXPECT_TRUE(skill->effects().empty());
        EXPECT_EQ(topLayer().numChildren(), 0);
        caster->dispose();
    }
    // Asked once after the loop, this tells that the message was logged, not which case logged it.
    EXPECT_TRUE(loggedStart("LaunchEffect:_setInitLoaction,初始坐标异常！！！！！"));
}

// The offsets are absent from the record here instead of being set to zero. The caster stands away
// from the corner, so its own position is a usable launch point. The ball has already moved when
// it is looked at, so the check reads startX and not x.
TEST_F(FlightSkillsTest, AMissingLaunchOffsetLaunchesFromTheCasterItself) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto cfg = SkillCfgVO::fromValue(
        test::record({{"speed", 10}, {"flightshot", 300}, {"hitRange", 30}, {"flyItem", BALL}}));
    auto skill = skillOf<StraightFlightSkill>(*caster, cfg);
    skill->active(std::nullopt);
    waitForClips();
    rt::Ref<StraightFlightEffect> ball = projectiles<StraightFlightEffect>(*skill).at(0);
    EXPECT_EQ(ball->startX(), 500);
    EXPECT_EQ(ball->y(), GROUND);
}

// The last phase holds two balls with ranges of 500 and 550 px and hit ranges of 30 and 130. The
// points at 501 px ahead and at 31 px down would both fit the second ball, so their refusal shows
// that the first one sets the area. The limits themselves, 500 and 30, still count as inside.
TEST_F(FlightSkillsTest, TheComboLaunchesEveryProjectileOfItsActivePhaseAndMeasuresRangeByTheFirst) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto combo = rt::make<SkillCfgVO>();
    for (int count : {1, 1, 2}) {
        auto phase = rt::make<SkillCfgVO>();
        for (int i = 0; i < count; ++i)
            phase->items.push_back(straight(26, 300 + 100 * count + 50 * i, 30 + i * 100));
        combo->phases.push_back(phase);
    }
    auto skill = skillOf<MultiPhaseStraightFlightSkill>(*caster, combo);
    skill->setActivePhase(2);
    skill->active(std::nullopt);
    EXPECT_EQ(projectiles<StraightFlightEffect>(*skill).size(), 2u);
    EXPECT_TRUE(skill->isInSkillArea(500 - 500, GROUND + 30)) << "500 px back, 30 px down";
    EXPECT_FALSE(skill->isInSkillArea(1001, GROUND));
    EXPECT_FALSE(skill->isInSkillArea(600, GROUND + 31));
    skill->setActivePhase(9); // past the combo: its last phase, which this set also lacks
    EXPECT_EQ(skill->activePhase(), MultiPhaseStraightFlightSkill::PHASES - 1);
    skill->active(std::nullopt);
    // Two balls from the first launch are still listed, since no frame has run, and two more join
    // them. A fall back to one of the single-ball phases would give three.
    EXPECT_EQ(projectiles<StraightFlightEffect>(*skill).size(), 4u);
}

// The ball starts at 500 and moves 20 px a frame, so it is at 540 after two moves and at 680 after
// nine. Its box reaches 20 px ahead, which is where it takes the units at 560 and 700. It also
// passes the dead unit at 600 without capturing it.
TEST_F(FlightSkillsTest, ACapturingProjectileDragsItsCaptivesAndHurtsThemOnEveryThirdFrame) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> near = unitAt(*bots, 560);
    rt::Ref<test::SkillTestUnit> far = unitAt(*bots, 700);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 600);
    dead->setState(UnitState::DEAD);
    auto wheel = SkillCfgVO::box(20, 20, 50, 50, 0, 0);
    wheel->speed = 20;
    wheel->flightshot = 500;
    wheel->flyItem = PLAIN_BALL;
    auto skill = skillOf<FlightCollideSkill>(*caster, wheel);
    skill->active(std::nullopt);
    // Frame by frame: the counter before the frame, and the hits each captive took on it.
    std::vector<std::vector<int>> seen;
    for (int frame = 0; frame < 14; ++frame) {
        // Read before the frame runs, because the frame itself changes the counter.
        const int counter = skill->hitCounter();
        const int nearBefore = caster->recorder().hitsOn(near.get());
        const int farBefore = caster->recorder().hitsOn(far.get());
        frames(1);
        seen.push_back({counter, caster->recorder().hitsOn(near.get()) - nearBefore,
                        caster->recorder().hitsOn(far.get()) - farBefore});
    }
    // The projectile makes its first move on the frame its clip comes, meeting nobody; it meets
    // the near unit on its second move, with the counter at 2, and the far one with the counter
    // at 1: each is hurt at once and again on the next frame where the counter is 0.
    const std::vector<std::vector<int>> expected = {{0, 0, 0}, {2, 1, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0},
                                                    {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {1, 0, 1}, {0, 1, 1},
                                                    {2, 0, 0}, {1, 0, 0}, {0, 1, 1}, {2, 0, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(caster->recorder().hitsOn(dead.get()), 0);
    EXPECT_FALSE(skill->captures(*dead));
    rt::Ref<StraightFlightEffect> ball = projectiles<StraightFlightEffect>(*skill).at(0);
    EXPECT_EQ(near->x() - ball->x(), 560 - 540) << "dragged at its capture offset";

    // A unit that dies is released; a second activation releases the rest.
    near->setState(UnitState::DEAD);
    frames(1);
    EXPECT_FALSE(skill->captures(*near));
    EXPECT_TRUE(skill->captures(*far));
    // The new ball has not moved yet when captures is asked, so the far unit cannot have been
    // taken again.
    skill->active(std::nullopt);
    EXPECT_FALSE(skill->captures(*far));
}

// No frame runs in these cases: the targets are fixed at the launch, and the projectiles are
// compared in the order they were sent. With three enemies and five projectiles, two aims are left
// for random points. A taunt target comes first and is not aimed at a second time from the list of
// enemies.
TEST_F(FlightSkillsTest, AnArcingSkillAimsAtTheTauntTargetThenTheEnemiesThenRandomPoints) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    std::vector<rt::Ref<test::SkillTestUnit>> enemies = {unitAt(*bots, 500), unitAt(*bots, 600),
                                                         unitAt(*bots, 700)};
    rt::Ref<test::SkillTestUnit> gone = unitAt(*users, 900); // a taunt target no longer listed
    struct Case {
        const char* name;
        bool singleHit;
        Unit* taunt;
        std::vector<IUnit*> aims; // null: a random point
    };
    const std::vector<Case> cases = {
        {"five", false, nullptr, {enemies[0].get(), enemies[1].get(), enemies[2].get(), nullptr, nullptr}},
        {"single at the taunt", true, enemies[2].get(), {enemies[2].get()}},
        {"taunt moved up",
         false,
         enemies[1].get(),
         {enemies[1].get(), enemies[0].get(), enemies[2].get(), nullptr, nullptr}},
        {"taunt gone",
         false,
         gone.get(),
         {gone.get(), enemies[0].get(), enemies[1].get(), enemies[2].get(), nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case, also to null, so that the taunt target of the case before does not
        // carry over.
        caster->ctrlAI()->setFirstTarget(c.taunt);
        auto skill = skillOf<CurveFlightSkill>(*caster, arc(c.singleHit));
        skill->active(std::nullopt);
        std::vector<rt::Ref<CurveFlightEffect>> sent = projectiles<CurveFlightEffect>(*skill);
        ASSERT_EQ(sent.size(), c.aims.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (c.aims[i])
                EXPECT_EQ(sent[i]->unitTarget(), c.aims[i]) << i;
            else
                EXPECT_TRUE(dynamic_cast<VirtualUnit*>(sent[i]->unitTarget())) << i;
        }
        // Disposing gives the virtual units of the random points back to the pool, which the check
        // after the loop relies on.
        skill->dispose();
    }
    EXPECT_GE(VirtualUnit::poolSize(), 2u) << "the random points went back to their pool";
}

// The landing point is fixed at (600, 600) when the ball is launched. The unit beside it is 40 px
// across and 30 px down, just inside the 50 by 30 limits, while the one at 651 is 51 px across and
// stays unhurt.
TEST_F(FlightSkillsTest, AnArcingProjectileLandsWhereItsTargetStoodAndHurtsTheLivingThere) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> walker = unitAt(*bots, 600);
    rt::Ref<test::SkillTestUnit> beside = unitAt(*bots, 640, GROUND + 30);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 610);
    rt::Ref<test::SkillTestUnit> beyond = unitAt(*bots, 651);
    dead->setState(UnitState::DEAD);
    caster->ctrlAI()->setFirstTarget(walker.get());
    auto skill = skillOf<CurveFlightSkill>(*caster, arc(true));
    skill->active(std::nullopt);
    waitForClips();
    rt::Ref<CurveFlightEffect> ball = projectiles<CurveFlightEffect>(*skill).at(0);
    ASSERT_TRUE(ball->flying());
    EXPECT_EQ(ball->clip()->parent(), &topLayer());
    EXPECT_EQ(ball->launchPoint().x, 300);
    EXPECT_EQ(ball->launchPoint().y, GROUND - 80);
    EXPECT_EQ(ball->controlPoint().x, 450);
    // Halfway between the launch height of 520 and the ground at 600 is 560, and the configured
    // height of 160 lifts the control point to 400.
    EXPECT_EQ(ball->controlPoint().y, GROUND - 40 - 160);
    walker->setX(800); // walks out of the landing area meanwhile
    // The curve's length divided by the 20 px of one frame, rounded up. The steps below add up to
    // at most two frames less than this, where the ball must still fly, and the three frames after
    // them bring it down.
    const int flightFrames = (ball->flightLength() + 19) / 20;
    frames(flightFrames / 2);
    ASSERT_TRUE(ball->flying()) << ball->flightLength();
    EXPECT_LT(ball->y(), GROUND - 80) << "it rises over its control point";
    frames(flightFrames / 2 - 2);
    ASSERT_TRUE(ball->flying()) << ball->progress();
    EXPECT_TRUE(caster->recorder().hits.empty());
    frames(3);
    EXPECT_FALSE(ball->flying());
    EXPECT_EQ(caster->recorder().hitsOn(beside.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(walker.get()), 0);
    EXPECT_EQ(caster->recorder().hitsOn(dead.get()), 0);
    EXPECT_EQ(caster->recorder().hitsOn(beyond.get()), 0);
    EXPECT_TRUE(projectiles<CurveFlightEffect>(*skill).empty());
    EXPECT_EQ(topLayer().numChildren(), 0);
    // The caster is at 300 and flightshot is 450, so 750 is the last x inside the area.
    EXPECT_TRUE(skill->isInSkillArea(750, 0)) << "y does not count";
    EXPECT_FALSE(skill->isInSkillArea(751, GROUND));
}

TEST_F(FlightSkillsTest, APausedCastersProjectilesFlyOnAndStillSettleTheirHitsThroughItsAI) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 700);
    auto skill = skillOf<StraightFlightSkill>(*caster, straight(26, 600, 30));
    skill->active(std::nullopt);
    waitForClips();
    // The ball is already in the air at this point. Neither the pause nor the cancel may take it
    // off the field, and ten frames are enough for it to reach the enemy at 700.
    caster->ctrlAI()->setPaused(true);
    skill->cancel(); // what the pause does to the skills of the caster's AI
    frames(10);
    // The hit still goes to the damage path, which refuses it while the AI is paused.
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
    EXPECT_TRUE(projectiles<StraightFlightEffect>(*skill).empty()) << "it vanished at the contact";
}

// Covers both ways a flight skill comes into being: by its category number and through the set of
// a hero role. The casts look at the kind of the object that was made.
TEST_F(FlightSkillsTest, FlightKindsAreMadeByCategoryAndByTheRoleSets) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto ofCategory = [&](int category) {
        return BaseAI::createSkillOfCategory(caster->ctrlAI(), test::SkillFixture::pairing(300001, category),
                                             straight(26, 600, 30));
    };
    EXPECT_TRUE(rt::cast<StraightFlightSkill>(ofCategory(BaseAI::CATEGORY_STRAIGHT_FLIGHT)));
    EXPECT_TRUE(rt::cast<CurveFlightSkill>(ofCategory(BaseAI::CATEGORY_CURVE_FLIGHT)));
    std::optional<HeroSkillSets::Set> magician = HeroSkillSets::of(HeroSkillSets::MAGICIAN);
    std::optional<HeroSkillSets::Set> monk = HeroSkillSets::of(HeroSkillSets::MONK);
    // An assertion and not an expectation, because the lines below dereference both optionals.
    ASSERT_TRUE(magician && monk);
    auto combo = HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), magician->attack);
    auto wheel = HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), monk->expresses[3]);
    EXPECT_TRUE(rt::cast<MultiPhaseStraightFlightSkill>(combo));
    EXPECT_TRUE(rt::cast<FlightCollideSkill>(wheel));
    // combo and wheel were not made through skillOf and so are not kept in skills; the test
    // disposes them itself.
    for (const rt::Ref<BaseSkill>& made : {ofCategory(2), combo, wheel})
        made->dispose();
}

} // namespace
} // namespace game
