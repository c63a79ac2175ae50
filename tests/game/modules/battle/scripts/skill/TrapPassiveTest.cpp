/*
 * Tests a passive skill that may leave a trap where a killed target stood. Each test places units
 * on a shown battle view, calls doSkill() by hand with a target, runs frames and then looks for
 * trap clips in the units' layer, for hits noted by the owner's RecordingAI and for points
 * returned to the VirtualUnit pool. The chance comes from the skill table, which SetUp fills with
 * one row that is sure to leave a trap and one that never does.
 */
#include <gtest/gtest.h>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/skill/PassiveSKill5.h"
#include "game/modules/battle/scripts/skill/effects/TrapDurativeEffect.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "tests/game/modules/battle/scripts/skill/FieldSkillFixture.h"

namespace game {
namespace {

constexpr const char* TRAP_PASSIVE_TRAP_FILE = "KillTrap.bin";
/// Trap passives that leave a trap on every kill and on none.
constexpr int TRAP_PASSIVE_ALWAYS = 302100;
constexpr int TRAP_PASSIVE_NEVER = 302000;
// At 24 frames a second this is 24 frames, which the waits below are measured against.
constexpr int TRAP_MS = 1000;

/// The trap passive on the field of a real battle view.
class TrapPassiveTest : public test::FieldSkillFixture {
protected:
    void SetUp() override {
        FieldSkillFixture::SetUp();
        // The file goes where the effects folder and the name in trapEffectUrl lead, so the trap
        // gets a real clip that traps() can find.
        writeFile(std::string(EffectUrl::FOLDER) + TRAP_PASSIVE_TRAP_FILE,
                  package("KillTrap", document("Bmpd_9_KillTrap", std::vector<orvane::test::FramePlan>(6))));
        // The last number of the rule is the chance in percent: 100 for the row that always works,
        // 0 for the other.
        auto percent = [](int id, int hundredths) {
            return test::record({{"id", id},
                                 {"type", 2},
                                 {"category", 5},
                                 {"valueType", 1},
                                 {"ratios", rt::Value::array({"0|1|1|0|1|" + std::to_string(hundredths)})}});
        };
        test::fillTable<CSkillDBModel>(
            test::table({{std::to_string(TRAP_PASSIVE_ALWAYS), percent(TRAP_PASSIVE_ALWAYS, 100)},
                         {std::to_string(TRAP_PASSIVE_NEVER), percent(TRAP_PASSIVE_NEVER, 0)}}));
        Calculator::init();
        showTheField();
    }
    void tearDownContent() override {
        Calculator::release();
        FieldSkillFixture::tearDownContent();
    }

    rt::Ref<PassiveSKill5> trapPassive(Unit& owner, int id) {
        auto cfg = SkillCfgVO::box(0, 0, 0, 0);
        cfg->trapEffectUrl = TRAP_PASSIVE_TRAP_FILE;
        cfg->xRadii = 60;
        cfg->yRadii = 20;
        cfg->duration = TRAP_MS;
        rt::Ref<BattleUnitSkillVO> skill = test::SkillFixture::pairing(id, 5);
        // pairing() sets the category but leaves the type alone, so the type is set here to match
        // the table row.
        skill->cdata->type = 2;
        auto made_ = rt::make<PassiveSKill5>(owner.ctrlAI(), skill, cfg);
        skills.push_back(made_);
        return made_;
    }
    // Takes exactly the health that is left, so it works for a unit already hurt.
    static void kill(Unit& unit) { unit.hurt(unit.hp(), 0, nullptr, false, false, false); }
    /// The clips among the units that are no unit.
    std::vector<orvane::BmpMC*> traps() const {
        std::vector<orvane::BmpMC*> found;
        rt::Sprite& layer = *view->unitsContainer();
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto* clip = dynamic_cast<orvane::BmpMC*>(&layer.getChildAt(i)))
                found.push_back(clip);
        return found;
    }
};

TEST_F(TrapPassiveTest, AKillLeavesATrapWhereTheTargetFellThatHitsWhatStandsInItUntilItsTimeIsOver) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> victim = unitAt(*bots, 700);
    // The trap at 700 reaches 60 across and 20 down. This unit is 50 and 20 away, so it is hit;
    // the next one, at 761, is one step too far.
    rt::Ref<test::SkillTestUnit> near = unitAt(*bots, 750, GROUND + 20);
    rt::Ref<test::SkillTestUnit> far = unitAt(*bots, 761);
    auto skill = trapPassive(*owner, TRAP_PASSIVE_ALWAYS);

    skill->doSkill(victim.get()); // alive: nothing
    frames(2);
    EXPECT_TRUE(traps().empty());

    kill(*victim);
    skill->doSkill(victim.get());
    frames(2);
    ASSERT_EQ(traps().size(), 1u);
    EXPECT_EQ(traps()[0]->x(), 700);
    EXPECT_EQ(traps()[0]->y(), GROUND + 1);
    // The trap may already have hit during the two frames above, so only hits after this count are
    // compared.
    const int nearBefore = owner->recorder().hitsOn(near.get());
    frames(5);
    EXPECT_EQ(owner->recorder().hitsOn(near.get()) - nearBefore, 5) << "a hit on every frame";
    EXPECT_EQ(owner->recorder().hitsOn(far.get()), 0);
    // With the frames already run, this goes well past the trap's 24.
    frames(24 + 2);
    EXPECT_TRUE(traps().empty());
    EXPECT_EQ(skill->trapCount(), 0u);
    EXPECT_EQ(VirtualUnit::poolSize(), 1u) << "its point went back";
}

TEST_F(TrapPassiveTest, NoTrapWithoutTheChanceAndTheTrapsEndWithTheirSkill) {
    rt::Ref<test::SkillTestUnit> owner = unitAt(*users, 300);
    rt::Ref<test::SkillTestUnit> victim = unitAt(*bots, 700);
    rt::Ref<test::SkillTestUnit> other = unitAt(*bots, 900);
    auto never = trapPassive(*owner, TRAP_PASSIVE_NEVER);
    kill(*victim);
    never->doSkill(victim.get());
    frames(2);
    EXPECT_TRUE(traps().empty());

    auto always = trapPassive(*owner, TRAP_PASSIVE_ALWAYS);
    // The victim is already dead from the first half, so the trap comes at once.
    always->doSkill(victim.get());
    kill(*other);
    always->doSkill(other.get());
    frames(2);
    ASSERT_EQ(traps().size(), 2u);
    // Only two frames of the traps' second have passed, so it is the skill's end and not their
    // time that removes them.
    always->dispose();
    frames(1);
    EXPECT_TRUE(traps().empty());
    // Each trap had a point of its own, and both are back.
    EXPECT_EQ(VirtualUnit::poolSize(), 2u);
}

} // namespace
} // namespace game
