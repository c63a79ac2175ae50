/*
 * Plays traps, placed areas and whirls on a shown battle field, one frame at a time. SetUp writes
 * small clips under the file names that the settings point to, then shows the field. A test places
 * units, makes a skill with skillOf, activates it and steps frames, since a clip is loaded first
 * and appears only some frames later. Results are read from three places: the clips on the field's
 * layers (traps among the units, areas and whirls on top), the hits noted by the recorder of the
 * caster's AI, and the pool of virtual units that traps borrow their points from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/HeroSkillSets.h"
#include "game/modules/battle/scripts/skill/IngulfSkill.h"
#include "game/modules/battle/scripts/skill/ReattackTargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/TrapDurativeSkill.h"
#include "game/modules/battle/scripts/skill/TrapFrozenSkill.h"
#include "game/modules/battle/scripts/skill/effects/IngulfEffect.h"
#include "game/modules/battle/scripts/skill/effects/ReenabledTargetPlaceEffect.h"
#include "game/modules/battle/scripts/skill/effects/TrapDurativeEffect.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "runtime/host/Random.h"
#include "tests/game/modules/battle/scripts/skill/FieldSkillFixture.h"

namespace game {
namespace {

using orvane::test::FramePlan;

constexpr const char* TRAP_FILE = "Trap.bin";
constexpr const char* AREA_FILE = "Area.bin";
constexpr const char* WHIRL_FILE = "Whirl.bin";
// SetUp gives this one plain frames without the closing label a whirl looks for, which is the case
// of a whirl that cannot end in the normal way.
constexpr const char* NO_END_FILE = "WhirlWithoutEnd.bin";
// No clip is written under this name, so loading it fails.
constexpr const char* MISSING_FILE = "Missing.bin";
// Written only by the test that uses it, with a script that halts the clip before its last frame.
constexpr const char* STOPPING_FILE = "Stops.bin";
// Must stay well above SPARK_FRAMES: one test steps 4 + 4 + 2 = 10 frames after the area's file is
// let through and still expects the area to be playing after its spark has ended.
constexpr int AREA_FRAMES = 12;
constexpr int SPARK_FRAMES = 3;

/// The placed, trap and pull skills on the field of a real battle view, whose control's battle
/// area runs from BATTLE_LEFT to BATTLE_RIGHT.
class PlacedSkillsTest : public test::FieldSkillFixture {
protected:
    void SetUp() override {
        FieldSkillFixture::SetUp();
        // The hit spark has its own full address, so it does not go through effectUrl like the
        // others. Its length matters because an area stops hitting when its first spark ends.
        writeClip(EffectUrl::NORMAL_HIT, "Spark", plain(SPARK_FRAMES));
        writeClip(effectUrl(TRAP_FILE), "Trap", plain(6));
        writeClip(effectUrl(AREA_FILE), "Area", plain(AREA_FRAMES));
        writeClip(effectUrl(WHIRL_FILE), "Whirl", whirlPlan());
        writeClip(effectUrl(NO_END_FILE), "NoEnd", plain(4));
        showTheField();
    }

    /// A caster of the player's side whose animation has "skill_1", then "reattack" flowing into
    /// "skill_1_action".
    rt::Ref<test::SkillTestUnit> casterWithClip(double x) {
        // The order of the labels carries the replay: from "reattack" the clip runs on into
        // "skill_1_action", the label the skills are activated with. Moving one past the other
        // would break that flow.
        std::vector<FramePlan> plan(10);
        plan[0].label = "idle_1";
        plan[2].label = "skill_1";
        plan[3].label = "reattack";
        plan[4].label = "skill_1_action";
        plan[8].label = "dead_1";
        writeClip("assets/res/units/Caster.bin", "Caster", plan);
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, x);
        view->unitsContainer()->addChild(caster);
        orvane::BmpPlayer::Instance().createMCByUrl(
            "assets/res/units/Caster.bin",
            orvane::BmpPlayer::ClipCallback::fn(
                [caster](const rt::Ref<orvane::BmpMC>& clip) { caster->giveClip(clip); }));
        // The clip arrives through the callback some frames later, so frames are stepped until the
        // unit has it, five at most. The callback holds a reference to the caster, which keeps it
        // alive until then.
        for (int i = 0; i < 5 && !caster->isUILoaded(); ++i)
            frames(1);
        return caster;
    }

    // Each skill made here is also kept in skills, so it outlives the test's own reference, and a
    // test can dispose all of them together as the end of a battle does.
    template <class Kind>
    rt::Ref<Kind> skillOf(Unit& caster, rt::Ref<SkillCfgVO> cfg) {
        auto skill = rt::make<Kind>(caster.ctrlAI(), test::SkillFixture::pairing(), std::move(cfg));
        skills.push_back(skill);
        return skill;
    }
    // An area near its caster: with activeX 0 and the caster at 500, the tests expect an enemy at
    // 560 to be hurt and one at 800 to be left alone.
    static rt::Ref<SkillCfgVO> areaCfg(int activeX = 0, int activeY = 0) {
        auto cfg = SkillCfgVO::box(100, 100, 50, 50, activeX, activeY);
        cfg->itemUrl = AREA_FILE;
        return cfg;
    }
    // The box is left empty, as a trap's reach is given by the two radii. The duration is in
    // milliseconds; the freezing trap tests leave it at 0.
    static rt::Ref<SkillCfgVO> trapCfg(const std::string& file, int duration = 0) {
        auto cfg = SkillCfgVO::box(0, 0, 0, 0);
        cfg->trapEffectUrl = file;
        cfg->xRadii = 60;
        cfg->yRadii = 20;
        cfg->duration = duration;
        return cfg;
    }

    /// The clips of a layer of the field that are no unit.
    static std::vector<orvane::BmpMC*> clipsOn(rt::Sprite& layer) {
        // Clips come back in the order of the layer's children, which lets a test match trap i
        // with enemy i. The pointers own nothing, so the list is asked for again after frames have
        // been stepped.
        std::vector<orvane::BmpMC*> found;
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto* clip = dynamic_cast<orvane::BmpMC*>(&layer.getChildAt(i)))
                found.push_back(clip);
        return found;
    }
    std::vector<orvane::BmpMC*> amongUnits() const { return clipsOn(*view->unitsContainer()); }
    std::vector<orvane::BmpMC*> onTop() const { return clipsOn(*view->battleField()->topEffectsLayer()); }
    /// The frames, from 1, on which the caster's AI was asked to hurt the unit, over n frames.
    static std::vector<int> hitFrames(test::SkillTestUnit& caster, const Unit& target, int n,
                                      const std::function<void()>& step) {
        // Compares the hit count before and after each step, so several hits within one frame
        // count as one entry. Hits on frames 1, 2 and 4 give three entries ending in 4; a size
        // below the last entry thus shows a skipped frame.
        std::vector<int> found;
        for (int frame = 1; frame <= n; ++frame) {
            const int before = caster.recorder().hitsOn(&target);
            step();
            if (caster.recorder().hitsOn(&target) > before)
                found.push_back(frame);
        }
        return found;
    }
};

// Traps.

TEST_F(PlacedSkillsTest, TrapsLieOnTheFirstEnemiesByAnEvenDrawAndElsewhereAtRandom) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> first = unitAt(*bots, 700, 650);
    rt::Ref<test::SkillTestUnit> second = unitAt(*bots, 900, 700);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        auto skill = skillOf<TrapDurativeSkill>(*caster, trapCfg(TRAP_FILE, 1000));
        // Reseeded after the skill is made, so that nothing drawn while making it can shift the
        // sequence. The twin starts from the same seed and repeats the draws in the skill's order:
        // x, y, then whether to lie on an enemy. A draw added or moved in the skill must be
        // repeated here.
        host_->randomSource().reseed(seed);
        rt::Random twin(seed);
        std::vector<bool> onEnemy;
        for (int i = 0; i < TrapDurativeSkill::TRAP_COUNT; ++i) {
            twin.next(); // the point's x
            twin.next(); // the point's y
            // Trap i can only lie on enemy i, and there are two enemies, so the third and fourth
            // traps are placed at random whatever they draw.
            onEnemy.push_back(twin.next() > TrapDurativeSkill::ON_ENEMY_ABOVE && i < 2);
        }
        skill->active();
        frames(2);
        std::vector<orvane::BmpMC*> traps = amongUnits();
        ASSERT_EQ(traps.size(), 4u);
        const Unit* enemies[] = {first.get(), second.get()};
        for (int i = 0; i < 2; ++i) {
            // A trap on an enemy has the enemy's x and a y one greater. Both must match, so a
            // random point that shares only one of them does not count.
            const bool lies = traps[i]->x() == enemies[i]->x() && traps[i]->y() == enemies[i]->y() + 1;
            EXPECT_EQ(lies, onEnemy[i]) << "trap " << i;
        }
        // 1000 ms at 24 frames a second is 24 frames, so 30 more are enough for every trap to have
        // ended.
        frames(30);
        EXPECT_TRUE(amongUnits().empty());
        EXPECT_EQ(VirtualUnit::poolSize(), 4u) << "every point went back";
        skill->dispose();
    }
}

TEST_F(PlacedSkillsTest, ATrapHitsWhatStandsInItOnEveryFrameOfItsTimeEvenAfterACancel) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 700);
    auto skill = skillOf<TrapDurativeSkill>(*caster, trapCfg(TRAP_FILE, 3000));
    // Every trap on the enemy.
    host_->randomSource().reseed(1);
    // The effect is made directly and handed the enemy as its target, so its place does not depend
    // on the skill's draw.
    auto trap = rt::make<TrapDurativeEffect>(skill.get());
    trap->activeEffect(effectUrl(TRAP_FILE), caster.get(), enemy.get());
    frames(2);
    ASSERT_TRUE(trap->armed());
    skill->cancel();
    EXPECT_TRUE(trap->irrevocable());
    // The trap may already have hit during the two frames it took to appear. Those hits belong to
    // its total time, so they are added back below.
    const int before = caster->recorder().hitsOn(enemy.get());
    const std::vector<int> hit = hitFrames(*caster, *enemy, 80, [this] { frames(1); });
    ASSERT_FALSE(hit.empty());
    EXPECT_EQ(hit.front(), 1);
    EXPECT_EQ(static_cast<int>(hit.size()), hit.back()) << "no frame is skipped";
    // 3000 ms at 24 frames a second, counted from the frame the trap stood.
    const int total = before + static_cast<int>(hit.size());
    EXPECT_GE(total, 71);
    EXPECT_LE(total, 73);
    EXPECT_FALSE(trap->armed());
    EXPECT_TRUE(amongUnits().empty());
}

TEST_F(PlacedSkillsTest, ATrapEndsOnTheFrameAfterItsSkillIsDisposedAndOneWhoseFileFailsEndsAtOnce) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 700);
    // 60000 ms is 1440 frames, far more than are stepped here, so only the disposal of the skill
    // can end this trap.
    auto skill = skillOf<TrapDurativeSkill>(*caster, trapCfg(TRAP_FILE, 60000));
    auto trap = rt::make<TrapDurativeEffect>(skill.get());
    trap->activeEffect(effectUrl(TRAP_FILE), caster.get(), enemy.get());
    frames(2);
    ASSERT_EQ(amongUnits().size(), 1u);
    skill->dispose();
    // Disposing the skill does not remove the trap at once: it notices on its next frame. The
    // count is taken now to show that it ends on that frame without one more hit.
    const int hits = caster->recorder().hitsOn(enemy.get());
    frames(1);
    EXPECT_TRUE(trap->disposed());
    EXPECT_TRUE(amongUnits().empty());
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), hits);

    auto failing = skillOf<TrapDurativeSkill>(*caster, trapCfg(MISSING_FILE, 60000));
    failing->active();
    frames(3);
    EXPECT_EQ(VirtualUnit::poolSize(), 4u) << "the failed traps ended and gave their points back";
    EXPECT_FALSE(failing->disposed());
}

TEST_F(PlacedSkillsTest, AFreezingTrapStrikesTheFirstFourEnemiesAndShowsItsPictureAtFourPlaces) {
    struct Case {
        const char* name;
        std::string picture;
        std::size_t pictures;
    };
    // An empty name and the text "null" both mean that there is no picture. The strike itself must
    // be the same in all three cases.
    const Case cases[] = {{"a picture", TRAP_FILE, 4}, {"none", "", 0}, {"the text null", "null", 0}};
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 2500); // far off, outside the battle area
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skill = skillOf<TrapFrozenSkill>(*caster, trapCfg(c.picture));
        skill->active();
        // Checked before any frame is stepped: the strike happens inside active() and waits for no
        // clip. The enemy stands outside the battle area and is struck all the same.
        EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), ++hits);
        frames(2);
        std::vector<orvane::BmpMC*> shown = amongUnits();
        ASSERT_EQ(shown.size(), c.pictures);
        if (c.pictures) {
            EXPECT_EQ(shown[0]->x(), 2500);
            EXPECT_EQ(shown[0]->y(), GROUND + 1);
        }
        frames(10);
        EXPECT_TRUE(amongUnits().empty());
        // With one enemy, one of the four places is the enemy itself and the other 4 - 1 = 3 are
        // virtual points, which have all gone back to the pool.
        EXPECT_EQ(VirtualUnit::poolSize(), 3u);
    }

    // Of five enemies the first four are struck, the dead one among them.
    std::vector<rt::Ref<test::SkillTestUnit>> enemies = {enemy};
    for (int i = 1; i < 5; ++i)
        enemies.push_back(unitAt(*bots, 400 + 100 * i));
    enemies[1]->setState(UnitState::DEAD);
    skillOf<TrapFrozenSkill>(*caster, trapCfg(""))->active();
    // The first enemy carries the 3 hits of the cases above, so it is expected to have 4. Enemies
    // 1 to 3 have one each, the dead one included, and the fifth has none.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(caster->recorder().hitsOn(enemies[i].get()), (i == 0 ? hits : 0) + (i < 4 ? 1 : 0)) << i;
}

// Placed areas.

TEST_F(PlacedSkillsTest, AnAreaStandsAheadOfItsCasterWithinTheBattleAreaAndNeverAboveTheRoad) {
    struct Case {
        const char* name;
        double casterX;
        int face;
        int activeX;
        int activeY;
        double x;
        double y;
    };
    // The place is the caster's x plus or minus activeX, by the way it faces: 500 + 260 = 760 or
    // 500 - 260 = 240. At the edges, 1400 + 260 = 1660 and 100 - 260 = -160 fall outside the
    // battle area and are held at its limits. An activeY of -300 would lift the area off the road,
    // so y is held at MIN_Y.
    const Case cases[] = {
        {"ahead, to the right", 500, Unit::FACE_RIGHT, 260, 20, 760, GROUND + 20},
        {"ahead, to the left", 500, Unit::FACE_LEFT, 260, 20, 240, GROUND + 20},
        {"held at the right edge", 1400, Unit::FACE_RIGHT, 260, 0, BaseBattleControl::BATTLE_RIGHT, GROUND},
        {"held at the left edge", 100, Unit::FACE_LEFT, 260, 0, BaseBattleControl::BATTLE_LEFT, GROUND},
        {"held on the road", 500, Unit::FACE_RIGHT, 0, -300, 500, TargetPlaceEffect::MIN_Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, c.casterX);
        caster->setFace(c.face);
        auto skill = skillOf<TargetPlaceSkill>(*caster, areaCfg(c.activeX, c.activeY));
        skill->active();
        frames(2);
        std::vector<orvane::BmpMC*> shown = onTop();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->x(), c.x);
        EXPECT_EQ(shown[0]->y(), c.y);
        // The area would play on into the next case, where exactly one clip is expected, so the
        // skill is disposed first; its area must leave the layer without another frame.
        skill->dispose();
        EXPECT_TRUE(onTop().empty());
        caster->dispose();
    }
}

TEST_F(PlacedSkillsTest, AnAreaHurtsEachEnemyOnceAndStopsWhenTheFirstSparkEnds) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> inside = unitAt(*bots, 560);
    rt::Ref<test::SkillTestUnit> outside = unitAt(*bots, 800);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 520);
    dead->setState(UnitState::DEAD);
    // An enemy where the area would count as standing before its clip has come.
    rt::Ref<test::SkillTestUnit> corner = unitAt(*bots, 0, 0);
    // The one loading slot is held, so that the area's clip comes only when it is let go.
    orvane::GLoader::INIT(1, "");
    auto held = rt::make<orvane::GLoader>();
    held->load(onSite("held.bin"));
    auto skill = skillOf<TargetPlaceSkill>(*caster, areaCfg());
    skill->active();
    // The skill counts as hitting from the moment it is activated, even though its area has no
    // clip and no place yet.
    EXPECT_TRUE(skill->hitting());
    frames(3);
    EXPECT_TRUE(onTop().empty());
    EXPECT_EQ(caster->recorder().hitsOn(corner.get()), 0) << "nothing is hit before the area stands";
    held->dispose();
    frames(4);
    ASSERT_EQ(onTop().size(), 1u);
    // Several frames have passed with this enemy inside, and the count is still one: an area hurts
    // the same enemy only once.
    EXPECT_EQ(caster->recorder().hitsOn(inside.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(outside.get()), 0);
    EXPECT_EQ(caster->recorder().hitsOn(dead.get()), 0);
    EXPECT_EQ(caster->recorder().hitsOn(corner.get()), 0);
    frames(SPARK_FRAMES + 1);
    EXPECT_FALSE(skill->hitting());
    // 540 lies inside the area, and this enemy has not been hurt yet. It would be hit if the area
    // were still hitting.
    outside->setX(540);
    frames(2);
    EXPECT_EQ(caster->recorder().hitsOn(outside.get()), 0) << "the hitting ended with the spark";
    EXPECT_EQ(onTop().size(), 1u) << "the area plays on";
    frames(AREA_FRAMES);
    EXPECT_TRUE(onTop().empty());
    EXPECT_TRUE(skill->effects().empty());
}

TEST_F(PlacedSkillsTest, AnAreaThatHurtNobodyGoesOnHittingNewcomersUntilItsClipEnds) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> walker = unitAt(*bots, 900);
    auto skill = skillOf<TargetPlaceSkill>(*caster, areaCfg());
    skill->active();
    // Nobody is in reach during these frames, so there is no spark whose end could stop the
    // hitting.
    frames(5);
    walker->setX(550);
    frames(1);
    EXPECT_EQ(caster->recorder().hitsOn(walker.get()), 1);
    frames(AREA_FRAMES);
    EXPECT_FALSE(skill->hitting());
    EXPECT_EQ(skill->area(), nullptr);
}

TEST_F(PlacedSkillsTest, AnAreaWhoseFileFailsOrWhoseClipStopsShortEndsAndItsSkillStopsHitting) {
    std::vector<FramePlan> stopping(6);
    // The script halts the clip on its third frame of six, so its last frame is never reached. The
    // area must notice the halt, or its skill would go on hitting.
    stopping[2].script = "stop";
    writeClip(effectUrl(STOPPING_FILE), "Stops", stopping);
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> corner = unitAt(*bots, 0, 0);
    for (const char* file : {MISSING_FILE, STOPPING_FILE}) {
        SCOPED_TRACE(file);
        auto cfg = areaCfg();
        cfg->itemUrl = file;
        auto skill = skillOf<TargetPlaceSkill>(*caster, cfg);
        skill->active();
        frames(8);
        EXPECT_FALSE(skill->hitting());
        EXPECT_TRUE(skill->effects().empty());
        EXPECT_TRUE(onTop().empty());
        // The enemy at 0, 0 stands where an area that was never placed would count as standing, so
        // a hit on it would mean that hitting ran without a place.
        EXPECT_EQ(caster->recorder().hitsOn(corner.get()), 0);
        // A failed or halted area ends only its effect. The skill stays usable for another
        // activation.
        EXPECT_FALSE(skill->disposed());
    }
}

TEST_F(PlacedSkillsTest, AnAreaOrWhirlWithNowhereToStandSaysSoAndEndsLeavingNothing) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto skill = skillOf<TargetPlaceSkill>(*caster, areaCfg());
    struct Case {
        rt::Ref<TargetPlaceEffect> effect;
        const char* message;
        Unit* caster;
    };
    // The plain area and the whirl take their place from the caster and so fail without one. The
    // replayed area has a caster but needs a place set beforehand. Each class has its own
    // PLACE_ERROR, so the message also shows which check spoke.
    const Case cases[] = {
        {rt::make<TargetPlaceEffect>(skill.get()), TargetPlaceEffect::PLACE_ERROR, nullptr},
        // No place was given before the play.
        {rt::make<ReenabledTargetPlaceEffect>(skill.get()), ReenabledTargetPlaceEffect::PLACE_ERROR,
         caster.get()},
        {rt::make<IngulfEffect>(skill.get()), IngulfEffect::PLACE_ERROR, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case, so that a message logged by the case before cannot satisfy the
        // check.
        logged.clear();
        c.effect->activeEffect(effectUrl(WHIRL_FILE), c.caster, nullptr);
        frames(2);
        EXPECT_TRUE(loggedStart(c.message));
        EXPECT_FALSE(c.effect->shown());
        EXPECT_EQ(c.effect->clip(), nullptr);
        EXPECT_TRUE(onTop().empty());
        c.effect->dispose();
    }
}

TEST_F(PlacedSkillsTest, AReplayedAreaFollowsItsTargetAndMovesOnWhenItDies) {
    rt::Ref<test::SkillTestUnit> caster = casterWithClip(300);
    rt::Ref<test::SkillTestUnit> first = unitAt(*bots, 700);
    rt::Ref<test::SkillTestUnit> second = unitAt(*bots, 1000, 650);
    auto cfg = areaCfg(50, 0);
    cfg->times = 2;
    cfg->reattackLabel = "reattack";
    auto skill = skillOf<ReattackTargetPlaceSkill>(*caster, cfg);
    // The caster has to be in the skill's state with its clip running before the skill is
    // activated, because each replay sends that clip back to the reattack label.
    caster->showSkillState(skill.get(), "skill_1");
    skill->active("skill_1_action");
    frames(6);
    ASSERT_EQ(onTop().size(), 1u);
    // The place is measured from the target and not from the caster: 700 + 50 = 750, and later
    // 1000 + 50 = 1050 for the second enemy.
    EXPECT_EQ(onTop()[0]->x(), 750) << "ahead of the target, as the target faces";
    EXPECT_EQ(caster->recorder().hitsOn(first.get()), 1);
    EXPECT_EQ(skill->timesLeft(), 2);
    first->setState(UnitState::DEAD);
    // One round is the area's 12 frames plus a few for the caster's clip to run from the reattack
    // label to the action label, where the next area is placed.
    frames(AREA_FRAMES + 4);
    EXPECT_EQ(skill->timesLeft(), 1);
    EXPECT_EQ(skill->target(), second.get());
    ASSERT_EQ(onTop().size(), 1u);
    EXPECT_EQ(onTop()[0]->x(), 1050);
    EXPECT_EQ(onTop()[0]->y(), 650);
    EXPECT_EQ(caster->recorder().hitsOn(second.get()), 1);
    // Two further rounds: the last play on the second enemy, then the end that returns the caster
    // to idle. timesLeft goes 2, 1, 0, as the first play takes nothing off it.
    frames(2 * (AREA_FRAMES + 4));
    EXPECT_EQ(skill->timesLeft(), 0);
    EXPECT_EQ(caster->recorder().hitsOn(second.get()), 2) << "times 2: three plays, one on the first";
    EXPECT_EQ(caster->state(), UnitState::IDLE);
    EXPECT_TRUE(onTop().empty());
}

TEST_F(PlacedSkillsTest, AReplayedAreaWithNobodyAliveLeavesItsCasterStandingAndPlacesNothing) {
    rt::Ref<test::SkillTestUnit> caster = casterWithClip(300);
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 700);
    dead->setState(UnitState::DEAD);
    auto cfg = areaCfg();
    cfg->times = 2;
    auto skill = skillOf<ReattackTargetPlaceSkill>(*caster, cfg);
    caster->showSkillState(skill.get(), "skill_1");
    skill->active("skill_1_action");
    // The caster is back to idle inside active() itself, before any frame. Otherwise it would be
    // left in its skill state with no area whose end could release it.
    EXPECT_EQ(caster->state(), UnitState::IDLE);
    frames(6);
    EXPECT_TRUE(onTop().empty());
    EXPECT_FALSE(skill->hitting());
}

// The whirl.

TEST_F(PlacedSkillsTest, AWhirlHurtsThoseInsideEveryHitSlotFramesAndPullsTheOthersIn) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    // The 300 is the distance ahead of the caster: 500 + 300 = 800, the centre checked below. A
    // hundred rounds keep the whirl turning for the whole test.
    auto cfg = SkillCfgVO::box(0, 0, 0, 0, 300);
    cfg->itemUrl = WHIRL_FILE;
    cfg->xRadii = 120;
    cfg->yRadii = 30;
    cfg->hitSlot = 12;
    cfg->rounds = 100;
    auto skill = skillOf<IngulfSkill>(*caster, cfg);
    skill->active();
    frames(2);
    ASSERT_EQ(onTop().size(), 1u);
    auto* whirl = dynamic_cast<IngulfEffect*>(skill->effects().front().get());
    ASSERT_TRUE(whirl);
    const double cx = whirl->x();
    const double cy = whirl->y();
    EXPECT_EQ(cx, 800);
    // At 100 and 20 px from the centre this unit is within both radii, 120 and 30. The reach is a
    // box and not an ellipse: (100 / 120)² + (20 / 30)² is more than 1, so an ellipse would leave
    // it out. The next unit, 40 px below, is outside the 30.
    rt::Ref<test::SkillTestUnit> aside = unitAt(*bots, cx + 100, cy + 20);
    rt::Ref<test::SkillTestUnit> below = unitAt(*bots, cx, cy + 40);
    const int start = whirl->frameCount();
    frames(1);
    // The pull grows as the distance shrinks and is not held at the centre: from 40 px below, the
    // unit lands 210 px above it. Straight below, it has no sideways distance, so its x stays.
    EXPECT_EQ(below->y(), cy + 40 - 250) << "pulled 10000 / 40 px, past the centre";
    EXPECT_EQ(below->x(), cx);
    std::vector<int> hurtOn;
    for (int frame = start + 1; frame < start + 40; ++frame) {
        const int before = caster->recorder().hitsOn(aside.get());
        // Read before the step, because the whirl checks the number it has when the frame begins.
        // Reading it afterwards would shift each recorded frame by one.
        const int counted = whirl->frameCount();
        frames(1);
        if (caster->recorder().hitsOn(aside.get()) > before)
            hurtOn.push_back(counted);
    }
    for (int counted : hurtOn)
        EXPECT_EQ(counted % 12, 0) << counted;
    // The loop steps 39 frames, and any 39 numbers in a row hold at least three multiples of 12.
    EXPECT_GE(hurtOn.size(), 3u);
    EXPECT_EQ(aside->x(), cx + 100) << "inside the inner area it stays";
    EXPECT_EQ(aside->y(), cy + 20);
}

TEST_F(PlacedSkillsTest, AWhirlLoopsItsRoundsThenEndsAtItsClosingLabelAndOneWithoutItEndsAtOnce) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto cfg = SkillCfgVO::box(0, 0, 0, 0, 300);
    cfg->itemUrl = WHIRL_FILE;
    cfg->rounds = 2;
    auto skill = skillOf<IngulfSkill>(*caster, cfg);
    skill->active();
    frames(2);
    ASSERT_EQ(skill->effects().size(), 1u);
    // Holds its own reference, since the skill drops the effect from its list when it ends and
    // loopCount is read after that.
    rt::Ref<IngulfEffect> whirl = rt::cast<IngulfEffect>(skill->effects().front());
    frames(30);
    EXPECT_EQ(whirl->loopCount(), 4) << "goes on to hide at its fourth pass";
    EXPECT_TRUE(skill->effects().empty());
    EXPECT_TRUE(onTop().empty());

    // The same settings object is changed and used again, which works because the first whirl has
    // already ended.
    cfg->itemUrl = NO_END_FILE;
    auto bare = skillOf<IngulfSkill>(*caster, cfg);
    logged.clear();
    bare->active();
    frames(3);
    EXPECT_TRUE(bare->effects().empty());
    EXPECT_TRUE(onTop().empty());
    EXPECT_TRUE(loggedStart("IngulfEffect: the clip"));
}

TEST_F(PlacedSkillsTest, ACancelRemovesAreasAndWhirlsAtOnce) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    auto whirlCfg = SkillCfgVO::box(0, 0, 0, 0, 300);
    whirlCfg->itemUrl = WHIRL_FILE;
    const std::vector<rt::Ref<BaseSkill>> kinds = {skillOf<TargetPlaceSkill>(*caster, areaCfg()),
                                                   skillOf<IngulfSkill>(*caster, whirlCfg)};
    for (const rt::Ref<BaseSkill>& skill : kinds) {
        SCOPED_TRACE(skill->describe());
        skill->active();
        frames(2);
        ASSERT_EQ(onTop().size(), 1u);
        // No frame is stepped between the cancel and the checks, so the removal must happen within
        // cancel() itself. Traps differ: they run on until their time is over.
        skill->cancel();
        EXPECT_TRUE(onTop().empty());
        EXPECT_TRUE(skill->effects().empty());
    }
}

TEST_F(PlacedSkillsTest, SkillsThatGoWithTheirBattleLeaveNoTrapAreaOrWhirlBehind) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 700);
    auto traps = skillOf<TrapDurativeSkill>(*caster, trapCfg(TRAP_FILE, 60000));
    auto areas = skillOf<TargetPlaceSkill>(*caster, areaCfg());
    auto whirlCfg = SkillCfgVO::box(0, 0, 0, 0, 300);
    whirlCfg->itemUrl = WHIRL_FILE;
    // Long lives for the traps and the whirl, and an area only a few frames into its clip, make
    // sure that none of them is about to end by itself when the skills are disposed.
    whirlCfg->rounds = 100;
    auto whirls = skillOf<IngulfSkill>(*caster, whirlCfg);
    traps->active();
    areas->active();
    whirls->active();
    frames(2);
    ASSERT_EQ(amongUnits().size(), 4u);
    ASSERT_EQ(onTop().size(), 2u);
    // Weak references, so that the test does not keep the effects alive. Afterwards an effect may
    // be gone or merely disposed; both are accepted.
    std::vector<rt::Weak<SkillEffect>> left;
    for (const rt::Ref<BaseSkill>& skill : {rt::Ref<BaseSkill>(areas), rt::Ref<BaseSkill>(whirls)})
        for (const rt::Ref<SkillEffect>& effect : skill->effects())
            left.emplace_back(effect.get());
    // A battle that ends disposes its units' skills; the traps, in no list, go on the next frame.
    for (const rt::Ref<BaseSkill>& skill : skills)
        skill->dispose();
    frames(1);
    EXPECT_TRUE(amongUnits().empty());
    EXPECT_TRUE(onTop().empty());
    for (const rt::Weak<SkillEffect>& effect : left)
        EXPECT_TRUE(!effect.get() || effect.get()->disposed());
    EXPECT_EQ(VirtualUnit::poolSize(), 4u);
}

TEST_F(PlacedSkillsTest, TheMagiciansBlowoutAndSwirlHitWhatTheirBoxesCover) {
    // The two files carry the names that the magician's own settings ask for, as this test uses
    // the real set and not settings made here.
    writeClip(effectUrl("BSBlowoutEffect.bin"), "Blowout", plain(AREA_FRAMES));
    writeClip(effectUrl("BSMagicianSwirl.bin"), "Swirl", whirlPlan());
    std::optional<HeroSkillSets::Set> set = HeroSkillSets::of(HeroSkillSets::MAGICIAN);
    ASSERT_TRUE(set);
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    // The blowout stands 260 px ahead and spans 120 px either way.
    rt::Ref<test::SkillTestUnit> inBlowout = unitAt(*bots, 870, GROUND + 70);
    // The blowout's centre is at 500 + 260 = 760. The first enemy is 110 px from it and is hit;
    // this one is 130 px away, just past the 120.
    rt::Ref<test::SkillTestUnit> pastBlowout = unitAt(*bots, 890);
    const HeroSkillSets::Entry& blowout = set->expresses[1];
    // Entries are taken by position, so the kind is checked first: a set in another order then
    // stops the test here and not at a puzzling hit count.
    ASSERT_EQ(blowout.kind, HeroSkillSets::Kind::TargetPlace);
    rt::Ref<BaseSkill> placed =
        HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), blowout);
    skills.push_back(placed);
    placed->active();
    frames(4);
    EXPECT_EQ(caster->recorder().hitsOn(inBlowout.get()), 1);
    EXPECT_EQ(caster->recorder().hitsOn(pastBlowout.get()), 0);
    // Lets the blowout play out before the swirl begins, so the two do not overlap.
    frames(AREA_FRAMES + 2);

    // The swirl stands 300 px ahead and 70 px up, and hurts within 120 by 30 px of its centre.
    const HeroSkillSets::Entry& swirl = set->expresses[2];
    ASSERT_EQ(swirl.kind, HeroSkillSets::Kind::Ingulf);
    // With its centre at x 800 and y GROUND - 70, this unit is 100 and 20 px off and so inside the
    // inner area, where it is hurt but not pulled. The next one is 170 px below, outside it, and
    // is pulled instead.
    rt::Ref<test::SkillTestUnit> inSwirl = unitAt(*bots, 900, GROUND - 50);
    rt::Ref<test::SkillTestUnit> belowSwirl = unitAt(*bots, 800, GROUND + 100);
    rt::Ref<BaseSkill> whirl = HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), swirl);
    skills.push_back(whirl);
    whirl->active();
    frames(3);
    EXPECT_EQ(caster->recorder().hitsOn(inSwirl.get()), 1) << "hurt on its first frame";
    EXPECT_EQ(inSwirl->x(), 900);
    EXPECT_LT(belowSwirl->y(), GROUND + 100) << "pulled up toward the centre";
}

// The makers.

TEST_F(PlacedSkillsTest, CategoriesAndTheMagiciansKindsMakeThePlacedTrapAndPullSkills) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 500);
    const std::pair<int, const rt::ClassInfo*> categories[] = {
        {BaseAI::CATEGORY_TRAP_DURATIVE, &rt::classInfo<TrapDurativeSkill>()},
        {BaseAI::CATEGORY_TRAP_FROZEN, &rt::classInfo<TrapFrozenSkill>()},
        {BaseAI::CATEGORY_TARGET_PLACE, &rt::classInfo<TargetPlaceSkill>()},
        {BaseAI::CATEGORY_REATTACK_TARGET_PLACE, &rt::classInfo<ReattackTargetPlaceSkill>()},
    };
    for (const auto& [category, kind] : categories) {
        // All categories get the same area settings, trap kinds too. That is enough here because
        // only the class is checked and no skill is activated.
        rt::Ref<BaseSkill> skill = BaseAI::createSkillOfCategory(
            caster->ctrlAI(), test::SkillFixture::pairing(300001, category), areaCfg());
        ASSERT_TRUE(skill);
        // Comparing the addresses of the class infos demands the exact class, which matters for
        // kinds that may build on one another.
        EXPECT_EQ(&skill->classInfo(), kind) << category;
        // These skills are not put into skills, so each is disposed on the spot.
        skill->dispose();
    }
    const std::pair<HeroSkillSets::Kind, const rt::ClassInfo*> kinds[] = {
        {HeroSkillSets::Kind::TargetPlace, &rt::classInfo<TargetPlaceSkill>()},
        {HeroSkillSets::Kind::Ingulf, &rt::classInfo<IngulfSkill>()},
    };
    for (const auto& [kind, info] : kinds) {
        // The entry is built in place from the kind and the settings, so this checks the maker by
        // itself, apart from any hero's set.
        rt::Ref<BaseSkill> skill =
            HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), {kind, areaCfg()});
        ASSERT_TRUE(skill);
        EXPECT_EQ(&skill->classInfo(), info) << HeroSkillSets::nameOf(kind);
        skill->dispose();
    }
}

} // namespace
} // namespace game
