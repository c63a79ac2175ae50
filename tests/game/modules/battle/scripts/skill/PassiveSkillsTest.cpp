/*
 * Checks the passive skills of a battle: how the ratio of each is worked out, and what that ratio
 * does to immunity, damage and states. SetUp fills the skill table with one row for each ratio the
 * tests need and the state table with a single slowing state, then starts the Calculator. A test
 * picks a row by its id through passive(), makes the skill on a unit, and reads the outcome from
 * the skill or from the unit it was used on. One test loads the tables of the built content
 * instead, and the last checks which class each category leads to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/scripts/skill/PassiveSkill20.h"
#include "game/modules/battle/scripts/skill/PassiveSkill21.h"
#include "game/modules/battle/scripts/skill/PassiveSkillWithBuff.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/main/model/MainModel.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Zlib.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"

namespace game {
namespace {

// Id of the one state row SetUp writes. withState() names the same id, so the row and the settings
// have to change together.
constexpr int PASSIVE_SKILLS_SLOWING = 7101;
/// Passive rows: the ratio is the last part in hundredths (level curves of no slope).
constexpr int NEVER = 301000;
constexpr int QUARTER = 301025;
constexpr int HALF = 301050;
constexpr int ALWAYS = 301100;
/// 10 / 10 × level in hundredths: 0.05 at level 5.
constexpr int BY_LEVEL = 301200;
/// round(the record attack × 0.01): 1 for a record attack of 100.
constexpr int BY_ATTACK = 301300;

// The path comes from a macro set by the build. Only the test of the monk reads it, and that test
// is skipped when the files are not there.
const std::filesystem::path PASSIVE_SKILLS_BUILT = TQ_BUILT_CONTENT;
/// The monk's passive in the built content, at the level that unlocks it.
constexpr int MONKS_PASSIVE = 200014;
constexpr int MONKS_PASSIVE_LEVEL = 15;

// Reads the whole file unchanged, in binary mode so that no line ending is converted. A file that
// cannot be opened gives empty bytes and no error, so the caller checks that it exists first.
rt::Bytes bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PassiveSkillsTest : public test::SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Rows with valueType 1 are expected to give hundredths: a formula result of 25 becomes a
        // ratio of 0.25. BY_ATTACK is written out separately below because it has no valueType,
        // and its result of 1 stays 1.
        auto percent = [](int id, const char* rule) {
            return test::record(
                {{"id", id}, {"type", 2}, {"valueType", 1}, {"ratios", rt::Value::array({rule})}});
        };
        test::fillTable<CSkillDBModel>(test::table({
            {std::to_string(NEVER), percent(NEVER, "0|1|1|0|1|0")},
            {std::to_string(QUARTER), percent(QUARTER, "0|1|1|0|1|25")},
            {std::to_string(HALF), percent(HALF, "0|1|1|0|1|50")},
            {std::to_string(ALWAYS), percent(ALWAYS, "0|1|1|0|1|100")},
            {std::to_string(BY_LEVEL), percent(BY_LEVEL, "10|10|1|0|1|0")},
            {std::to_string(BY_ATTACK),
             test::record({{"id", BY_ATTACK}, {"type", 2}, {"ratios", rt::Value::array({"0.01|0|0"})}})},
        }));
        stateRows({{std::to_string(PASSIVE_SKILLS_SLOWING),
                    test::record({{"id", PASSIVE_SKILLS_SLOWING}, {"type", Unit::STATE_SLOW}})}});
        Calculator::init();
    }
    // Undoes SetUp in reverse: the Calculator is released before the base fixture takes the
    // content down.
    void tearDownContent() override {
        Calculator::release();
        SkillFixture::tearDownContent();
    }
    // Starts from the fixture's pairing and overrides what makes it a passive: the level the
    // formula reads, and type 2, the same type the rows of SetUp carry.
    static rt::Ref<BattleUnitSkillVO> passive(int id, int category, int level = 1) {
        rt::Ref<BattleUnitSkillVO> skill = pairing(id, category);
        skill->data->level = level;
        skill->cdata->type = 2;
        return skill;
    }
    rt::Ref<SkillCfgVO> withState() {
        auto cfg = rt::make<SkillCfgVO>();
        cfg->stateId = PASSIVE_SKILLS_SLOWING;
        return cfg;
    }
};

TEST_F(PassiveSkillsTest, TheRatioIsTheFirstFormulaValueWithTheRecordAttackAndTheLevel) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*users, 1000);
    owner->setAttP(500); // the current attack plays no part
    struct Case {
        int id;
        int level;
        double ratio;
    };
    // BY_LEVEL at level 9 gives 10 / 10 × 9 = 9 hundredths, so 0.09. BY_ATTACK expects 1, from the
    // record attack of 100; the current attack of 500 would have given 5.
    const Case cases[] = {{QUARTER, 1, 0.25}, {BY_LEVEL, 5, 0.05}, {BY_LEVEL, 9, 0.09}, {BY_ATTACK, 1, 1}};
    for (const Case& c : cases) {
        auto skill = skillOf<PassiveSkill>(*owner, nullptr, passive(c.id, 4, c.level));
        EXPECT_DOUBLE_EQ(skill->ratio(), c.ratio) << c.id << " at level " << c.level;
    }
    // A passive is never activated: nothing shakes.
    auto plain = skillOf<PassiveSkill>(*owner, nullptr, passive(QUARTER, 9));
    plain->active("attack_action");
    plain->active(std::nullopt);
    EXPECT_TRUE(control->shakes.empty());
}

TEST_F(PassiveSkillsTest, ImmunityAndReductionFollowTheirRatio) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*bots, 1000);
    auto never = skillOf<PassiveSkill20>(*owner, nullptr, passive(NEVER, 20));
    auto always = skillOf<PassiveSkill20>(*owner, nullptr, passive(ALWAYS, 20));
    auto half = skillOf<PassiveSkill20>(*owner, nullptr, passive(HALF, 20));
    int halfBlocked = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(never->activeImmunity());
        EXPECT_TRUE(always->activeImmunity());
        halfBlocked += half->activeImmunity() ? 1 : 0;
    }
    // The mean of 200 draws at one half is 100, with a standard deviation of about 7. The limits
    // of 60 and 140 lie more than five deviations away, so the test needs no fixed seed.
    EXPECT_GT(halfBlocked, 60);
    EXPECT_LT(halfBlocked, 140);

    auto quarter = skillOf<PassiveSkill21>(*owner, nullptr, passive(QUARTER, 21));
    EXPECT_EQ(quarter->reduceHurt(100), 75);
    // 99 × 0.75 = 74.25, and the fraction is dropped from what is left. Cutting the reduction of
    // 24.75 to 24 first would have left 75.
    EXPECT_EQ(quarter->reduceHurt(99), 74); // cut, not rounded
    EXPECT_EQ(skillOf<PassiveSkill21>(*owner, nullptr, passive(ALWAYS, 21))->reduceHurt(100), 0);
}

TEST_F(PassiveSkillsTest, ABuffPassivePutsItsStateOnALivingTargetWithItsChance) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*users, 1000);
    // Set before the passive strikes, because the state is expected to carry the caster's attack
    // of 120, as well as the skill's level of 3.
    owner->setAttP(120);
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1100);
    auto always = skillOf<PassiveSkillWithBuff>(*owner, withState(), passive(ALWAYS, 8, 3));
    auto never = skillOf<PassiveSkillWithBuff>(*owner, withState(), passive(NEVER, 10));

    // The skill without a chance goes first, while the target has no state yet; after the other
    // one a wrongly placed state would be harder to tell apart.
    never->doSkill(target.get());
    EXPECT_EQ(target->stateCount(Unit::STATE_SLOW), 0);
    always->doSkill(target.get());
    StateEffect* slow = target->activeState(*always->cState());
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->unitCaster(), owner.get());
    EXPECT_EQ(slow->attP(), 120);
    EXPECT_EQ(slow->skillLevel(), 3);

    // Neither on the dead nor on a unit that cannot be hurt.
    rt::Ref<test::SkillTestUnit> dead = unitAt(*bots, 1100);
    // Hurting the unit for all of its hp is what kills it here.
    dead->hurt(dead->hp(), 0, nullptr, false, false, false);
    always->doSkill(dead.get());
    EXPECT_EQ(dead->stateCount(Unit::STATE_SLOW), 0);
    rt::Ref<test::SkillTestUnit> warded = unitAt(*bots, 1100);
    warded->setIsTranslating(true);
    always->doSkill(warded.get());
    EXPECT_EQ(warded->stateCount(Unit::STATE_SLOW), 0);

    // A record without a state is said to have none, and puts none on.
    auto bare = skillOf<PassiveSkillWithBuff>(*owner, nullptr, passive(ALWAYS, 11));
    // Skill 301100 is ALWAYS, so the draw cannot be what keeps the state off the next target; only
    // the absent settings can.
    EXPECT_TRUE(loggedStart("PassiveSkillWithBuff: skill 301100 names no state"));
    rt::Ref<test::SkillTestUnit> other = unitAt(*bots, 1100);
    bare->doSkill(other.get());
    EXPECT_EQ(other->stateCount(Unit::STATE_SLOW), 0);
}

// The built content's monk: his passive is a buff passive whose settings name a state that works
// on the enemy he hits, and with its chance it puts that state on.
TEST_F(PassiveSkillsTest, TheMonksPassiveInTheBuiltContentWeakensTheEnemyItHits) {
    const std::filesystem::path tablesFile = PASSIVE_SKILLS_BUILT / "gameres/config/total.bin";
    const std::filesystem::path skillsFile = PASSIVE_SKILLS_BUILT / MainModel::SKILLS_PATH;
    if (!std::filesystem::is_regular_file(tablesFile) || !std::filesystem::is_regular_file(skillsFile))
        GTEST_SKIP() << "the content is not built yet";
    // The tables are one AMF3 value under zlib compression, so they are inflated before decoding.
    // The skill settings further down go to the model as raw bytes.
    rt::Value tables = rt::Amf3Reader::decode(rt::Zlib::inflate(bytesOf(tablesFile)));
    test::fillTable<CSkillDBModel>(tables["CSkill"]);
    rt::Ref<CStateDBModel> states = test::fillTable<CStateDBModel>(tables["CState"]);
    rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchModel<MainModel>();
    main->readSkillConfig(bytesOf(skillsFile));
    rt::Ref<CSkillVo> row =
        orvane::MVCCharge::Instance().fetchSingleton<CSkillDBModel>()->getCSkillVo(MONKS_PASSIVE);
    ASSERT_TRUE(row);
    rt::Ref<SkillCfgVO> cfg = SkillCfgVO::fromValue(main->getSkillCfg(MONKS_PASSIVE));
    ASSERT_TRUE(cfg);
    // The settings only hold the id of a state, so it is looked up in the state table of the same
    // content. This catches an id that points to no row.
    rt::Ref<CStateVo> state = states->getCStateVo(cfg->stateId);
    ASSERT_TRUE(state) << "the settings name a state of the table: " << cfg->stateId;
    const int enemyFacing[] = {Unit::STATE_FROZEN,       Unit::STATE_SLOW,        StateEffect::TYPE_HARM,
                               Unit::STATE_DEFENCE_DOWN, Unit::STATE_ATTACK_DOWN, Unit::STATE_CRIT_DOWN,
                               Unit::STATE_AGILITY_DOWN};
    EXPECT_NE(std::find(std::begin(enemyFacing), std::end(enemyFacing), state->type), std::end(enemyFacing))
        << "state type " << state->type;

    rt::Ref<test::SkillTestUnit> monk = unitAt(*users, 1000);
    auto skill = rt::make<BattleUnitSkillVO>(row, rt::make<SkillVO>());
    skill->data->cid = MONKS_PASSIVE;
    skill->data->level = MONKS_PASSIVE_LEVEL;
    // The skill is made from its category, as read from the content's row, and not by naming the
    // class. The cast below therefore fails if the row's category leads to another kind.
    rt::Ref<BaseSkill> made = BaseAI::createSkillOfCategory(monk->ctrlAI(), skill, cfg);
    auto* passive = dynamic_cast<PassiveSkillWithBuff*>(made.get());
    ASSERT_NE(passive, nullptr);
    skills.push_back(made);
    EXPECT_GT(passive->ratio(), 0);
    EXPECT_LT(passive->ratio(), 1) << "a chance, not every hit";
    rt::Ref<test::SkillTestUnit> foe = unitAt(*bots, 1100);
    // Stops at the first hit that puts the state on. Even with a ratio of only 0.05, all 200 hits
    // would miss about 3.5 times in 100000 runs.
    for (int hit = 0; hit < 200 && !foe->activeState(*state); ++hit)
        passive->doSkill(foe.get());
    StateEffect* weakened = foe->activeState(*state);
    ASSERT_NE(weakened, nullptr) << "the state is put on";
    EXPECT_EQ(weakened->unitCaster(), monk.get());
    main->dispose();
}

TEST_F(PassiveSkillsTest, EachPassiveCategoryMakesItsKind) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*users, 1000);
    struct Case {
        int category;
        const char* kind;
    };
    // Categories 4 and 9 share the plain class and 8 and 10 to 13 the buff class, while 20 and 21
    // have a class each.
    const Case cases[] = {
        {4, "PassiveSkill"},          {9, "PassiveSkill"},          {8, "PassiveSkillWithBuff"},
        {10, "PassiveSkillWithBuff"}, {11, "PassiveSkillWithBuff"}, {12, "PassiveSkillWithBuff"},
        {13, "PassiveSkillWithBuff"}, {20, "PassiveSkill20"},       {21, "PassiveSkill21"}};
    for (const Case& c : cases) {
        rt::Ref<BaseSkill> made =
            BaseAI::createSkillOfCategory(owner->ctrlAI(), passive(QUARTER, c.category), withState());
        ASSERT_TRUE(made) << c.category;
        // Comparing the full class name demands the exact class; a dynamic_cast would also accept
        // a class derived from it.
        EXPECT_EQ(std::string(made->classInfo().name()),
                  std::string("game.modules.battle.scripts.skill.") + c.kind)
            << c.category;
        made->dispose();
    }
}

} // namespace
} // namespace game
