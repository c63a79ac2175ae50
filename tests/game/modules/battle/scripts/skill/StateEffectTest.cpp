/*
 * Puts states on test units, lets frames run on the headless host and checks what each state does
 * to its unit at the start, on its ticks and at its end. Most states go on through
 * appendBuffDebuff() with a row from the state table, an attack power and a skill level, from
 * which the state's value is worked out. Some effects are started directly, and one arrives
 * through the hit of a real skill. The frame counts rest on 24 frames a second and on a life of
 * five ticks, one second apart.
 */
#include <gtest/gtest.h>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"

namespace game {
namespace {

constexpr int BURN = 180003;
constexpr int SLOW = 180002;
constexpr int BREAK = 180006;
constexpr int MEND = 180010;

class StateEffectTest : public test::SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // The base set-up clears the registry, so the rows go in after it. A rule reads as share
        // of the attack power, factor on the level, amount: BURN with 100 and level 2 is worth 10
        // + 2 × 2 = 14, and MEND at level 1 is worth 40. SLOW has no rule, as its cut to a third
        // needs no value.
        stateRows({
            {std::to_string(BURN), test::record({{"id", BURN},
                                                 {"type", StateEffect::TYPE_HARM},
                                                 {"effectUrl", "assets/res/effects/Missing.bin"},
                                                 {"ratios", rt::Value::array({"0.1|1|2"})}})},
            {std::to_string(MEND),
             test::record(
                 {{"id", MEND}, {"type", StateEffect::TYPE_HEAL}, {"ratios", rt::Value::array({"0|1|40"})}})},
            {std::to_string(SLOW), test::record({{"id", SLOW}, {"type", Unit::STATE_SLOW}})},
            {std::to_string(BREAK), test::record({{"id", BREAK},
                                                  {"type", Unit::STATE_DEFENCE_DOWN},
                                                  {"ratios", rt::Value::array({"0|1|30"})}})},
        });
    }
    // Looks the row up on each call, so it also finds rows that a test adds after SetUp, such as
    // 7001 and 7002.
    rt::Ref<CStateVo> row(int id) { return registry().fetchSingleton<CStateDBModel>()->getCStateVo(id); }
};

TEST_F(StateEffectTest, AStateTicksFiveTimesASecondApartAndARestartGivesFiveMore) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 900);
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
    ASSERT_TRUE(target->appendBuffDebuff(row(BURN), caster.get(), 100, true, 2));
    StateEffect* burn = target->activeState(*row(BURN));
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->value(), 14); // 10 % of the attack power and 2 for each level; its clip never loads
    EXPECT_EQ(burn->unitCaster(), caster.get());

    std::vector<int> tickTimes;
    int lastTicks = 0;
    // The limit of 20000 ms makes a state that never ends fail the checks below instead of hanging
    // the test.
    while (target->activeState(*row(BURN)) && host_->millis() < 20000) {
        frames(1);
        // The state is looked up again after each frame, because it may have ended during that
        // frame; the burn pointer from above must not be relied on here.
        if (StateEffect* running = target->activeState(*row(BURN)); running && running->ticks() > lastTicks) {
            lastTicks = running->ticks();
            tickTimes.push_back(static_cast<int>(host_->millis()));
            // The size check lets the restart happen once only: in the second run the third tick
            // is the sixth time noted. The restarted state counts its ticks from 0 again, so
            // lastTicks has to go back too, or ticks 1 to 3 of the second run would be missed.
            if (lastTicks == 3 && tickTimes.size() == 3) {
                target->appendBuffDebuff(row(BURN), caster.get(), 100, true, 2); // at about 3000 ms
                lastTicks = 0;
            }
        }
    }
    const int endedAt = static_cast<int>(host_->millis());
    // Three ticks are seen before the restart and four after it.
    ASSERT_EQ(tickTimes.size(), 7u); // the fifth tick of each run ends the state instead
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(tickTimes[i], 1000 * static_cast<int>(i + 1), 50);
    // The restart at about 3000 ms also starts the second anew: the next tick comes at 4000 and
    // the fifth at 8000.
    EXPECT_NEAR(tickTimes[3], 4000, 100);
    EXPECT_NEAR(endedAt, 8000, 100);
    // Three ticks and then five at 14 each take 112, which leaves 888.
    EXPECT_EQ(target->hp(), 1000 - 14 * (3 + 5)); // the fifth tick's work comes before the end
}

TEST_F(StateEffectTest, AHealTicksTheUnitBackUpToItsTotalAndNoFurther) {
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
    target->hurt(100, 0, nullptr, false, false, false);
    ASSERT_EQ(target->hp(), 900);
    ASSERT_TRUE(target->appendBuffDebuff(row(MEND), nullptr, 0, true, 1));
    // Two seconds of frames, and two frames more so that a tick due right at the edge has surely
    // come: 900 + 2 × 40 = 980.
    frames(24 * 2 + 2);
    EXPECT_EQ(target->hp(), 980);
    frames(24 * 4);
    // A third full tick would give 1020, but health stops at the total of 1000.
    EXPECT_EQ(target->hp(), 1000);
    EXPECT_EQ(target->activeState(*row(MEND)), nullptr);
}

TEST_F(StateEffectTest, AnEndedStateGivesBackTheStatAndADisposedOneStopsTicking) {
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
    ASSERT_TRUE(target->appendBuffDebuff(row(SLOW), nullptr, 0));
    EXPECT_EQ(target->moveSpeed(), 8 / 3);
    // The speed is changed while the slow is on, to show that the end brings back the 8 from
    // before the state and not 20 or something worked out from it.
    target->setMoveSpeed(20);
    frames(24 * 5 + 2);
    EXPECT_EQ(target->activeState(*row(SLOW)), nullptr);
    EXPECT_EQ(target->moveSpeed(), 8);

    target->unitVO()->defenseP = 50;
    // The record and the live value are both set to 50 so that they agree before the state takes
    // its 1 × 30.
    target->setDefenseP(50);
    ASSERT_TRUE(target->appendBuffDebuff(row(BREAK), nullptr, 0, true, 1));
    EXPECT_EQ(target->defenseP(), 20);

    // A state that ends while no unit holds it, and one disposed early, leave nothing running.
    auto loose = rt::make<StateEffect>(target.get(), row(BURN), 100, 2);
    // Started directly and not through appendBuffDebuff(), so the target does not hold it; it has
    // to tick and end by itself.
    loose->activeEffect("", nullptr, nullptr);
    auto early = rt::make<StateEffect>(target.get(), row(BURN), 100, 2);
    early->activeEffect("", nullptr, nullptr);
    // Both effects tick once within 25 frames, 14 each.
    frames(25);
    EXPECT_EQ(target->hp(), 1000 - 2 * 14);
    early->dispose();
    frames(24 * 5);
    // Only loose goes on: its remaining four ticks take 56, while early adds nothing after its
    // dispose(). The count of early reads 0 although it had ticked once.
    EXPECT_EQ(target->hp(), 1000 - 2 * 14 - 4 * 14);
    EXPECT_TRUE(loose->disposed());
    EXPECT_EQ(early->ticks(), 0);
}

// Every type of state, put on with an attack power of 100 by a skill of level 2 and worth
// round(100 × 0.1) + int(2 × 1) × 5 = 20 where it has a value: what it does when it starts,
// after two ticks, and once it has ended.
TEST_F(StateEffectTest, EachTypeDoesItsWorkAtTheStartOnEachTickAndAtTheEnd) {
    constexpr int STAT = 50;
    struct Case {
        const char* what;
        int type;
        // The lambdas below capture nothing, so they convert to this plain function pointer; what
        // they need comes in as the unit and the caster.
        int (*read)(test::SkillTestUnit&, Unit* caster);
        int atStart;
        int afterTwoTicks;
        int atEnd;
        // Worth 20 here; a case that leaves it out gets this rule.
        const char* rule = "0.1|1|5";
    };
    // Health starts at 1000 - 200 = 800, so a harm of 20 gives 760 after two ticks and 700 after
    // five. The rule 0.8|0|0 is worth 80, more than the stat of 50: it stops at 0 and still comes
    // back as 50, so the end cannot simply add the value again.
    const Case cases[] = {
        {"a slow keeps a third of the speed", Unit::STATE_SLOW,
         [](test::SkillTestUnit& u, Unit*) { return u.moveSpeed(); }, 2, 2, 8},
        {"a heal gives its value on each tick", StateEffect::TYPE_HEAL,
         [](test::SkillTestUnit& u, Unit*) { return u.hp(); }, 800, 840, 900},
        {"a mana gift asks for its value on each tick", StateEffect::TYPE_MANA,
         [](test::SkillTestUnit& u, Unit*) { return u.mpGiven; }, 0, 40, 100},
        {"a harm takes its value on each tick", StateEffect::TYPE_HARM,
         [](test::SkillTestUnit& u, Unit*) { return u.hp(); }, 800, 760, 700},
        {"a lowered defence", Unit::STATE_DEFENCE_DOWN,
         [](test::SkillTestUnit& u, Unit*) { return u.defenseP(); }, STAT - 20, STAT - 20, STAT},
        {"a lowered attack", Unit::STATE_ATTACK_DOWN, [](test::SkillTestUnit& u, Unit*) { return u.attP(); },
         STAT - 20, STAT - 20, STAT},
        {"a lowered crit", Unit::STATE_CRIT_DOWN, [](test::SkillTestUnit& u, Unit*) { return u.crit(); },
         STAT - 20, STAT - 20, STAT},
        {"a lowered agility", Unit::STATE_AGILITY_DOWN,
         [](test::SkillTestUnit& u, Unit*) { return u.agility(); }, STAT - 20, STAT - 20, STAT},
        {"a lowered stat stops at 0", Unit::STATE_AGILITY_DOWN,
         [](test::SkillTestUnit& u, Unit*) { return u.agility(); }, 0, 0, STAT, "0.8|0|0"},
        {"a freeze", Unit::STATE_FROZEN,
         [](test::SkillTestUnit& u, Unit*) { return int(u.isFrozen() && u.ctrlAI()->paused()); }, 1, 1, 0},
        {"unbeatable", Unit::STATE_UNBEATABLE,
         [](test::SkillTestUnit& u, Unit*) { return int(u.isUnbeatable() && !u.canBeHurt()); }, 1, 1, 0},
        {"a taunt", Unit::STATE_TAUNT,
         [](test::SkillTestUnit& u, Unit* caster) { return int(u.ctrlAI()->firstTarget() == caster); }, 1, 1,
         0},
        {"any other type only shows", 3, [](test::SkillTestUnit& u, Unit*) { return u.hp() + u.attP(); },
         800 + STAT, 800 + STAT, 800 + STAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same id is filled anew for each case, so the row must be fetched after this.
        stateRows({{"7001",
                    test::record({{"id", 7001}, {"type", c.type}, {"ratios", rt::Value::array({c.rule})}})}});
        rt::Ref<CStateVo> state = row(7001);
        // New units for each case keep the health and states of an earlier one out of the
        // readings.
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 900);
        rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
        rt::Ref<UnitVO> record = target->unitVO();
        record->defenseP = record->attP = record->crit = record->agility = STAT;
        target->setDefenseP(STAT);
        target->setAttP(STAT);
        target->setCrit(STAT);
        target->setAgility(STAT);
        target->hurt(200, 0, nullptr, false, false, false);
        ASSERT_TRUE(target->appendBuffDebuff(state, caster.get(), 100, true, 2));
        EXPECT_EQ(c.read(*target, caster.get()), c.atStart);
        frames(24 * 2 + 2);
        EXPECT_EQ(c.read(*target, caster.get()), c.afterTwoTicks);
        // With the 50 frames above this makes 124, just past the 120 of five ticks.
        frames(24 * 3 + 2);
        EXPECT_EQ(target->activeState(*state), nullptr);
        EXPECT_EQ(c.read(*target, caster.get()), c.atEnd);
        EXPECT_EQ(target->stateCount(c.type), 0);
    }
}

TEST_F(StateEffectTest, AStateTakesTheLevelOfTheSkillWhoseHitPutItOnAndNoneWithoutOne) {
    constexpr int POISON = 7002;
    stateRows({{std::to_string(POISON), test::record({{"id", POISON},
                                                      {"type", StateEffect::TYPE_HARM},
                                                      {"ratios", rt::Value::array({"0.1|1|5"})}})}});
    auto cfg = SkillCfgVO::box(0, 200, 50, 50);
    cfg->stateId = POISON;
    // The qualified name is needed: the new variable already hides the function of the same name
    // in its own initializer.
    rt::Ref<BattleUnitSkillVO> pairing = test::SkillFixture::pairing();
    pairing->data->level = 4;
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 1000);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
    auto skill = skillOf<NormalHitSkill>(*caster, cfg, pairing);
    // The hit lands within this call; no frame runs before the state is looked up.
    skill->active(std::nullopt);
    StateEffect* poison = enemy->activeState(*row(POISON));
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->skillLevel(), 4);
    EXPECT_EQ(poison->value(), 10 + 4 * 5);

    // Without a skill, only the share of the attack power counts.
    rt::Ref<test::SkillTestUnit> other = unitAt(*bots, 1200);
    other->appendBuffDebuff(row(POISON), nullptr, 100);
    EXPECT_EQ(other->activeState(*row(POISON))->value(), 10);
    // The value comes from the rule as a skill's does; a row without a rule is worth 0.
    EXPECT_EQ(Calculator::calcStateValue(100, *row(POISON), 4), 30);
    EXPECT_EQ(Calculator::calcStateValue(100, *rt::make<CStateVo>(), 4), 0);
    auto curve = rt::make<CStateVo>();
    // At level 4 this gives 4 + 5 = 9, with no share of the attack power of 100.
    curve->ratios = rt::Value::array({"10|10|1|0|1|5"}); // 10 / 10 × level + 5, in whole numbers
    EXPECT_EQ(Calculator::calcStateValue(100, *curve, 4), 9);
}

} // namespace
} // namespace game
