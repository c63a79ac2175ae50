#include <gtest/gtest.h>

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
    while (target->activeState(*row(BURN)) && host_->millis() < 20000) {
        frames(1);
        if (StateEffect* running = target->activeState(*row(BURN)); running && running->ticks() > lastTicks) {
            lastTicks = running->ticks();
            tickTimes.push_back(static_cast<int>(host_->millis()));
            if (lastTicks == 3 && tickTimes.size() == 3) {
                target->appendBuffDebuff(row(BURN), caster.get(), 100, true, 2); // at about 3000 ms
                lastTicks = 0;
            }
        }
    }
    const int endedAt = static_cast<int>(host_->millis());
    ASSERT_EQ(tickTimes.size(), 7u); // the fifth tick of each run ends the state instead
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(tickTimes[i], 1000 * static_cast<int>(i + 1), 50);
    EXPECT_NEAR(tickTimes[3], 4000, 100);
    EXPECT_NEAR(endedAt, 8000, 100);
    EXPECT_EQ(target->hp(), 1000 - 14 * (3 + 5)); // the fifth tick's work comes before the end
}

TEST_F(StateEffectTest, AHealTicksTheUnitBackUpToItsTotalAndNoFurther) {
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
    target->hurt(100, 0, nullptr, false, false, false);
    ASSERT_EQ(target->hp(), 900);
    ASSERT_TRUE(target->appendBuffDebuff(row(MEND), nullptr, 0, true, 1));
    frames(24 * 2 + 2);
    EXPECT_EQ(target->hp(), 980);
    frames(24 * 4);
    EXPECT_EQ(target->hp(), 1000);
    EXPECT_EQ(target->activeState(*row(MEND)), nullptr);
}

TEST_F(StateEffectTest, AnEndedStateGivesBackTheStatAndADisposedOneStopsTicking) {
    rt::Ref<test::SkillTestUnit> target = unitAt(*bots, 1000);
    ASSERT_TRUE(target->appendBuffDebuff(row(SLOW), nullptr, 0));
    EXPECT_EQ(target->moveSpeed(), 8 / 3);
    target->setMoveSpeed(20);
    frames(24 * 5 + 2);
    EXPECT_EQ(target->activeState(*row(SLOW)), nullptr);
    EXPECT_EQ(target->moveSpeed(), 8);

    target->unitVO()->defenseP = 50;
    target->setDefenseP(50);
    ASSERT_TRUE(target->appendBuffDebuff(row(BREAK), nullptr, 0, true, 1));
    EXPECT_EQ(target->defenseP(), 20);

    // A state that ends while no unit holds it, and one disposed early, leave nothing running.
    auto loose = rt::make<StateEffect>(target.get(), row(BURN), 100, 2);
    loose->activeEffect("", nullptr, nullptr);
    auto early = rt::make<StateEffect>(target.get(), row(BURN), 100, 2);
    early->activeEffect("", nullptr, nullptr);
    frames(25);
    EXPECT_EQ(target->hp(), 1000 - 2 * 14);
    early->dispose();
    frames(24 * 5);
    EXPECT_EQ(target->hp(), 1000 - 2 * 14 - 4 * 14);
    EXPECT_TRUE(loose->disposed());
    EXPECT_EQ(early->ticks(), 0);
}

} // namespace
} // namespace game
