/*
 * Settles single hits through hurtTarget and compares its answer, the HP lost and the target's
 * state with values worked out beforehand. Each test makes its fighters first and seeds the host's
 * random source just before the hit, because the draws are consumed in order and an extra one in
 * between would shift the rest. Loops over cases call freshCamps after each hit, so no damage,
 * state or unit carries over to the next case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/config/models/tables/CState.h"
#include "game/modules/main/model/MainModel.h"
#include "runtime/bytes/ByteArray.h"
#include "tests/game/modules/battle/scripts/ai/BattleAIFixture.h"

namespace game {
namespace {

// The attacker's normal hit is worth its attack power: 1000 against a defence of 400 does 600
// before the crit. With equal levels, agility and crit the hit chance is 0.9 and the crit
// chance 0.88; each case seeds the draws of the hit, the crit and the crit's bonus.
class BaseAIDamageTest : public test::BattleAIFixture {
protected:
    using Draws = std::vector<std::pair<double, double>>;

    // Ranges are half open, as seedDraws reads them: 0.9 itself is not a hit here, and 0.88 itself
    // is already no crit.
    static constexpr std::pair<double, double> HITS{0, 0.9};
    static constexpr std::pair<double, double> NO_CRIT{0.88, 1};
    static constexpr std::pair<double, double> CRIT{0, 0.88};
    /// The bonus of a crit: near 0.2 or near 0.5 of the damage.
    static constexpr std::pair<double, double> LOW_BONUS{0.99, 1};
    // The bonus shrinks as the draw grows, so the lowest draws give the highest bonus: 600 becomes
    // 898 to 900 here, but 720 to 721 with LOW_BONUS.
    static constexpr std::pair<double, double> HIGH_BONUS{0, 0.01};
};

// The answer and the HP lost are separate results: a landed hit answers its value before defence,
// 1000, even when a defence of 1500 lets only 1 HP through. A miss or an immunity answers 0.
TEST_F(BaseAIDamageTest, SettlesEachHitAsWorkedOutByHand) {
    struct Case {
        const char* what;
        Stats attacker;
        Stats target;
        Draws draws;
        int answer;
        int leastDamage;
        int mostDamage;
    };
    Stats equal;
    // Level 5 against 10 lowers both chances. Its cases draw from 0.85 to 0.9 for the hit and from
    // 0.79 to 0.88 for the crit, ranges that would still hit and crit between equals.
    Stats fiveBelow;
    fiveBelow.level = 5;
    Stats quick;
    quick.agility = 300;
    Stats hardShell;
    hardShell.defenseP = 1500;
    Stats stiff;
    stiff.agility = 0;
    stiff.crit = 0;
    Stats immune;
    immune.skills = {PASSIVE};
    Stats softened;
    softened.skills = {QUARTER_OFF};
    Stats twiceSoftened;
    twiceSoftened.skills = {FIFTH_OFF, HALF_OFF};
    Stats neverImmune;
    neverImmune.skills = {NEVER_IMMUNE};
    // Draws are listed in the order they are used: the hit, then one for an immunity passive of
    // the target, then the crit, then its bonus if it crits. A case that ends early lists fewer.
    // An immunity of ratio 0 still uses up its draw, hence the extra range before NO_CRIT in the
    // last case.
    const Case cases[] = {
        {"a plain hit", equal, equal, {HITS, NO_CRIT}, 1000, 600, 600},
        {"a miss above 0.9", equal, equal, {{0.9001, 1}}, 0, 0, 0},
        {"a crit adding little more than a fifth", equal, equal, {HITS, CRIT, LOW_BONUS}, 1000, 720, 721},
        {"a crit adding half", equal, equal, {HITS, CRIT, HIGH_BONUS}, 1000, 898, 900},
        {"defence above the value does 1", equal, hardShell, {HITS, NO_CRIT}, 1000, 1, 1},
        {"the minimum comes after the crit", equal, hardShell, {HITS, CRIT, HIGH_BONUS}, 1000, 1, 1},
        {"five levels below: a draw of 0.85 misses", fiveBelow, equal, {{0.85, 0.9}}, 0, 0, 0},
        {"five levels below: a draw of 0.8 is no crit",
         fiveBelow,
         equal,
         {{0, 0.8}, {0.79, 0.88}},
         1000,
         600,
         600},
        {"three times the agility never misses", quick, equal, {{0.99, 1}, NO_CRIT}, 1000, 600, 600},
        {"no agility and no crit on both sides: always a hit, never a crit",
         stiff,
         stiff,
         {{0.99, 1}, {0, 0.01}},
         1000,
         600,
         600},
        {"an immune target", equal, immune, {HITS, {0, 1}}, 0, 0, 0},
        {"a reduction before the crit", equal, softened, {HITS, CRIT, LOW_BONUS}, 1000, 540, 541},
        {"two reductions in turn: int(int(600 × 0.8) × 0.5)",
         equal,
         twiceSoftened,
         {HITS, NO_CRIT},
         1000,
         240,
         240},
        {"an immunity of ratio 0 never blocks",
         equal,
         neverImmune,
         {HITS, {0, 0.01}, NO_CRIT},
         1000,
         600,
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Ref<test::OpenBot> attacker = fighter(*mine, c.attacker);
        rt::Ref<test::OpenBot> target = fighter(*theirs, c.target);
        seedDraws(c.draws);
        // Damage is measured as a difference, with a least and a most value because a seeded draw
        // is only known to lie within its range.
        int before = target->hp();
        int answer = attacker->ctrlAI()->hurtTarget(target.get(), attacker->skillAttack().get(), 0);
        EXPECT_EQ(answer, c.answer);
        EXPECT_GE(before - target->hp(), c.leastDamage);
        EXPECT_LE(before - target->hp(), c.mostDamage);
        freshCamps();
    }
}

TEST_F(BaseAIDamageTest, AKnockUpHitLiftsATargetWhoseBodyBreaks) {
    Stats fragile;
    // The body is a tenth of the default 1000. The attacker is a FLOATER, whose normal attack is
    // the skill row with beatFloat set.
    fragile.body = 100;
    rt::Ref<test::OpenBot> attacker = fighter(*mine, Stats{}, nullptr, FLOATER);
    rt::Ref<test::OpenBot> target = fighter(*theirs, fragile);
    seedDraws({HITS, NO_CRIT});
    EXPECT_EQ(attacker->ctrlAI()->hurtTarget(target.get(), attacker->skillAttack().get(), 0), 1000);
    EXPECT_TRUE(target->isFloating());
}

TEST_F(BaseAIDamageTest, APausedAttackerOrADeadTargetSettlesNothing) {
    rt::Ref<test::OpenBot> attacker = fighter(*mine, Stats{});
    rt::Ref<test::OpenBot> target = fighter(*theirs, Stats{});
    // This draw would be a miss, which also answers 0, so the answer alone could not tell a miss
    // from a hit that was never settled. The draw left over afterwards can.
    seedDraws({{0.95, 1}});
    attacker->ctrlAI()->setPaused(true);
    EXPECT_EQ(attacker->ctrlAI()->hurtTarget(target.get(), attacker->skillAttack().get(), 0), 0);
    // Not even a miss: the draw that would have missed is still the next one.
    EXPECT_GE(host_->random(), 0.95);
    // Without resuming, the last expectation would get its 0 from the pause and not from the dead
    // target.
    attacker->ctrlAI()->setPaused(false);

    Stats weak;
    // With 1 HP a plain hit of 600 kills, which sets up the second hit on a dead target.
    weak.hp = 1;
    rt::Ref<test::OpenBot> dying = fighter(*theirs, weak);
    seedDraws({HITS, NO_CRIT});
    attacker->ctrlAI()->hurtTarget(dying.get(), attacker->skillAttack().get(), 0);
    ASSERT_EQ(dying->state(), UnitState::DEAD);
    EXPECT_EQ(attacker->ctrlAI()->hurtTarget(dying.get(), attacker->skillAttack().get(), 0), 0);
}

TEST_F(BaseAIDamageTest, TheAttackersBuffPassiveFollowsEveryHitPassedOnButNotAMissAnImmunityOrAKill) {
    // The slow is tied together by ids: the passive's settings, keyed by its skill id, name a
    // stateId, and that must be the id of this state row.
    test::fillTable<CStateDBModel>(test::table(
        {{std::to_string(SLOW_STATE), test::record({{"id", SLOW_STATE}, {"type", Unit::STATE_SLOW}})}}));
    rt::Value settings = rt::Value::object();
    settings.set(std::to_string(SLOW_ON_HIT), rt::Value::object().set("stateId", SLOW_STATE));
    auto file = rt::make<rt::ByteArray>();
    // The settings are read from a stream holding a string first and the object after it, so the
    // two writes must stay in this order.
    file->writeUTF("skills");
    file->writeObject(settings);
    registry().fetchSingleton<MainModel>()->readSkillConfig(file->bytes());
    rt::Ref<CStateVo> slow = registry().fetchSingleton<CStateDBModel>()->getCStateVo(SLOW_STATE);

    Stats slowing;
    slowing.skills = {SLOW_ON_HIT};
    Stats immune;
    immune.skills = {PASSIVE};
    Stats weak;
    weak.hp = 1;
    struct Case {
        const char* what;
        Stats target;
        Draws draws;
        bool slowed;
    };
    // The range {0, 1} accepts any draw, since the passive's ratio is 100 / 100. In the cases that
    // expect no slow, it shows that the outcome does not hang on a lucky draw.
    const Case cases[] = {
        {"a landed hit", Stats{}, {HITS, NO_CRIT, {0, 1}}, true},
        {"a miss", Stats{}, {{0.95, 1}, {0, 1}}, false},
        {"an immunity", immune, {HITS, {0, 1}, {0, 1}}, false},
        {"a kill", weak, {HITS, NO_CRIT, {0, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Ref<test::OpenBot> attacker = fighter(*mine, slowing);
        // Guards the three cases that expect no slow: they would pass for the wrong reason if the
        // attacker had no passive at all.
        ASSERT_EQ(attacker->ctrlAI()->passiveSkills().size(), 1u);
        rt::Ref<test::OpenBot> target = fighter(*theirs, c.target);
        seedDraws(c.draws);
        attacker->ctrlAI()->hurtTarget(target.get(), attacker->skillAttack().get(), 0);
        // activeState is asked for the very row that the passive's stateId names, and a null
        // answer means the target was not slowed.
        EXPECT_EQ(target->activeState(*slow) != nullptr, c.slowed);
        freshCamps();
    }
}

} // namespace
} // namespace game
