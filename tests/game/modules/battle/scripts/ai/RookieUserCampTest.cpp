#include <gtest/gtest.h>

#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/service/RegDataClassCommand.h"
#include "runtime/core/ClassAlias.h"
#include "tests/game/modules/battle/scripts/ai/BattleViewCampFixture.h"

namespace game {
namespace {

class OpenRookieUserCamp : public RookieUserCamp {
public:
    using RookieUserCamp::_getReinforcementsSource;
    using RookieUserCamp::RookieUserCamp;
};

class RookieUserCampTest : public test::BattleViewCampFixture {
protected:
    void SetUp() override {
        BattleViewCampFixture::SetUp();
        // The role is copied through the wire's format, under the records' aliases.
        registry().sendCommand<RegDataClassCommand>();
        camp = rt::make<OpenRookieUserCamp>(view);
        bots = rt::make<BotsCamp>(view);
        camp->setTargetCamp(bots.get());
        bots->setTargetCamp(camp.get());
    }
    void tearDownContent() override {
        camp->dispose();
        bots->dispose();
        camp = nullptr;
        bots = nullptr;
        rt::clearClassAliases();
        BattleViewCampFixture::tearDownContent();
    }
    static rt::Ref<SkillVO> skill(int cid, int level) {
        auto record = rt::make<SkillVO>();
        record->cid = cid;
        record->level = level;
        record->maxLevel = level;
        return record;
    }

    rt::Ref<OpenRookieUserCamp> camp;
    rt::Ref<BotsCamp> bots;
};

TEST_F(RookieUserCampTest, FightsWithAStrengthenedCopyOfTheRole) {
    // The unit row's attack skills are 1, 3 and 5; the role has 3 above level 50, then 9 and 1
    // below it, and no 5.
    role->skills = rt::Value::array({skill(EXPRESS, 60), skill(9, 20), skill(HIT, 20)});
    camp->createPrimaryUnit();
    PrimaryUnit* unit = camp->primaryUnit();
    ASSERT_TRUE(unit);
    const UnitVO& copy = *unit->unitVO();
    EXPECT_NE(&copy, role.get());
    EXPECT_EQ(copy.attP, RookieUserCamp::ROLE_ATT);
    EXPECT_EQ(copy.hp, RookieUserCamp::ROLE_HP);
    EXPECT_EQ(copy.level, RookieUserCamp::ROLE_LEVEL);
    EXPECT_EQ(unit->hpTotal(), RookieUserCamp::ROLE_HP);
    // The real record is as it was.
    EXPECT_EQ(role->attP, 100);
    EXPECT_EQ(role->skills[1].as<SkillVO>()->level, 20);

    std::vector<std::pair<int, int>> skills;
    for (std::size_t i = 0; i < copy.skills.size(); ++i) {
        rt::Ref<SkillVO> record = copy.skills[i].as<SkillVO>();
        skills.emplace_back(record->cid, record->level);
    }
    // Every skill passed on the way to an attack skill is raised; one above 50 keeps its level;
    // the missing attack skill comes last.
    const std::vector<std::pair<int, int>> expected = {{EXPRESS, 60}, {9, 50}, {HIT, 50}, {5, 50}};
    EXPECT_EQ(skills, expected);
    rt::Ref<SkillVO> added = copy.skills[3].as<SkillVO>();
    EXPECT_EQ(added->roleId, role->id);
    EXPECT_EQ(added->type, 1);
    EXPECT_EQ(added->locked, 0);
}

TEST_F(RookieUserCampTest, OffersOneMadeUpBeast) {
    std::vector<rt::Ref<UnitVO>> beasts = camp->_getReinforcementsSource();
    ASSERT_EQ(beasts.size(), 1u);
    EXPECT_EQ(beasts[0]->cunitId, RookieUserCamp::BEAST_CUNIT_ID);
    EXPECT_EQ(beasts[0]->name, RookieUserCamp::BEAST_NAME);
    EXPECT_EQ(beasts[0]->hp, RookieUserCamp::ROLE_HP);
    EXPECT_EQ(beasts[0]->level, RookieUserCamp::ROLE_LEVEL);
}

} // namespace
} // namespace game
