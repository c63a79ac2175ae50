#include <gtest/gtest.h>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "runtime/input/TouchEvent.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

// The player's side in a shown battle view, against an empty enemy side.
class UserCampTest : public test::BattleViewFixture {
protected:
    static constexpr int ROLE_ROW = 20;
    static constexpr int HIT = 1;

    void SetUp() override {
        BattleViewFixture::SetUp();
        test::fillTable<CSkillDBModel>(test::table({
            {"1", test::record(
                      {{"id", HIT}, {"type", 1}, {"category", 1}, {"ratios", rt::Value::array({"1|0|0"})}})},
        }));
        test::fillTable<CUnitDBModel>(test::table({
            {"20", test::record({{"id", ROLE_ROW},
                                 {"attackSkill", HIT},
                                 {"moveSpeed", 10},
                                 {"attackSlot", 500},
                                 {"resource", "assets/res/units/none.bin"}})},
        }));
        Calculator::init();
        auto role = rt::make<RoleVO>();
        role->cunitId = ROLE_ROW;
        role->hp = 1000;
        role->attP = 100;
        role->level = 10;
        role->agility = 100;
        role->body = 100;
        registry().fetchSingleton<MainModel>()->setCurrentRoleVO(role);
        showBattle();
        startFight();
        user = rt::make<UserCamp>(view);
        bots = rt::make<BotsCamp>(view);
        user->setTargetCamp(bots.get());
        bots->setTargetCamp(user.get());
        user->createPrimaryUnit();
        user->startBattle();
    }
    void tearDownContent() override {
        user->dispose();
        bots->dispose();
        user = nullptr;
        bots = nullptr;
        Calculator::release();
        BattleViewFixture::tearDownContent();
    }
    /// Kills the role at once, as a hit does.
    void killRole() {
        PrimaryUnit* role = user->primaryUnit();
        role->hurt(role->hp(), 0, nullptr, false, false, false);
        ASSERT_EQ(role->state(), UnitState::DEAD);
    }

    rt::Ref<UserCamp> user;
    rt::Ref<BotsCamp> bots;
};

TEST_F(UserCampTest, PlacesTheRoleFacingRightAndStartsIt) {
    PrimaryUnit* role = user->primaryUnit();
    ASSERT_TRUE(role);
    EXPECT_EQ(role, PrimaryUnit::current());
    EXPECT_EQ(role->x(), UserCamp::ROLE_X);
    EXPECT_EQ(role->y(), UserCamp::ROLE_Y);
    EXPECT_EQ(role->face(), Unit::FACE_RIGHT);
    EXPECT_TRUE(role->parent());
    EXPECT_FALSE(role->ctrlAI()->paused());
    EXPECT_FALSE(user->isFailed());
}

TEST_F(UserCampTest, TheDeadRoleStaysInTheListOffTheFieldUntilARevive) {
    PrimaryUnit* role = user->primaryUnit();
    killRole();
    EXPECT_TRUE(user->isFailed());
    frames(40);
    ASSERT_EQ(user->units().size(), 1u);
    EXPECT_FALSE(role->parent());
    user->revive();
    EXPECT_EQ(role->state(), UnitState::IDLE);
    EXPECT_EQ(role->hp(), role->hpTotal());
    EXPECT_TRUE(role->parent());
    EXPECT_FALSE(user->isFailed());
}

TEST_F(UserCampTest, AutoFightIsIgnoredForADeadRoleAndEndsWithTheAttackButton) {
    killRole();
    user->setAutoFighting(true);
    EXPECT_FALSE(user->autoFighting());
    user->revive();
    user->setAutoFighting(true);
    EXPECT_TRUE(user->autoFighting());
    EXPECT_TRUE(user->primaryUnit()->ctrlAI()->autoFighting());
    EXPECT_FALSE(view->bnAutoFight->visible());

    auto press = rt::make<rt::TouchEvent>(rt::TouchEvent::TOUCH_BEGIN);
    view->bnAttack->dispatchEvent(press);
    EXPECT_FALSE(user->autoFighting());
    EXPECT_FALSE(user->primaryUnit()->ctrlAI()->autoFighting());
    EXPECT_TRUE(view->bnAutoFight->visible());
}

TEST_F(UserCampTest, AMoveBetweenWavesTakesTheControlsAwayUntilTheRoleArrives) {
    user->autoMoveTo(800, 40);
    EXPECT_FALSE(view->mouseChildren());
    EXPECT_FALSE(view->bnAttack->visible());
    auto press = rt::make<rt::TouchEvent>(rt::TouchEvent::TOUCH_BEGIN);
    user->setAutoFighting(true);
    view->bnAttack->dispatchEvent(press);
    // The attack button is not listened to while the role moves on.
    EXPECT_TRUE(user->autoFighting());
    user->onArrivedAutoX();
    EXPECT_TRUE(view->mouseChildren());
    EXPECT_TRUE(view->bnAttack->visible());
    view->bnAttack->dispatchEvent(press);
    EXPECT_FALSE(user->autoFighting());
}

TEST_F(UserCampTest, ACallReplacesTheBeastInItsPlaceAndPassesOnAutoFight) {
    auto buttonFor = [](int id) {
        auto beast = rt::make<UnitVO>();
        beast->id = id;
        beast->cunitId = ROLE_ROW;
        beast->hp = 500;
        beast->level = 10;
        auto button = rt::make<BattleUnitForCallItem>();
        button->setData(rt::Value(beast));
        button->setHP(500, 500);
        return button;
    };
    rt::Ref<BattleUnitForCallItem> first = buttonFor(1);
    rt::Ref<BattleUnitForCallItem> second = buttonFor(2);
    user->setAutoFighting(true);
    user->callUnit(first.get());
    rt::Ref<Reinforcement> beast(user->reinforcement());
    ASSERT_TRUE(beast);
    EXPECT_GE(beast->x(), UserCamp::ROLE_X - UserCamp::CALL_SPREAD);
    EXPECT_LE(beast->x(), UserCamp::ROLE_X + UserCamp::CALL_SPREAD);
    EXPECT_EQ(beast->y(), UserCamp::CALL_Y);
    EXPECT_EQ(beast->reinforcementItem(), first.get());
    EXPECT_TRUE(beast->ctrlAI()->autoFighting());
    EXPECT_EQ(user->units().size(), 2u);

    beast->setX(400);
    beast->setY(650);
    user->callUnit(second.get());
    Reinforcement* next = user->reinforcement();
    ASSERT_TRUE(next);
    EXPECT_NE(next, beast.get());
    EXPECT_TRUE(beast->disposed());
    EXPECT_EQ(next->x(), 400);
    EXPECT_EQ(next->y(), 650);
    EXPECT_EQ(next->unitVO()->id, 2);
    EXPECT_EQ(user->units().size(), 2u);
    first->dispose();
    second->dispose();
}

} // namespace
} // namespace game
