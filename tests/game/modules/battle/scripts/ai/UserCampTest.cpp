/*
 * Drives the player's camp through calls on the camp and touches on the view's buttons, and reads
 * back the role, the called beast and the view's controls. Before each test the fixture pairs the
 * camp with an enemy camp that is given no units, places the role and starts the battle, so a test
 * begins with a living role whose AI runs. Deaths go through the kill helper, and where the body's
 * leaving matters, frames are stepped afterwards so that the death can play out.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "runtime/input/TouchEvent.h"
#include "tests/game/modules/battle/scripts/ai/BattleViewCampFixture.h"

namespace game {
namespace {

// The player's side in a shown battle view, against an empty enemy side.
class UserCampTest : public test::BattleViewCampFixture {
protected:
    void SetUp() override {
        BattleViewCampFixture::SetUp();
        user = rt::make<UserCamp>(view);
        bots = rt::make<BotsCamp>(view);
        // Each camp needs the other as its target, so both are made first, and the role is created
        // and started only once the two are paired.
        user->setTargetCamp(bots.get());
        bots->setTargetCamp(user.get());
        user->createPrimaryUnit();
        user->startBattle();
    }
    void tearDownContent() override {
        // Each camp was given the other as its target, so both are disposed before either
        // reference is dropped.
        user->dispose();
        bots->dispose();
        user = nullptr;
        bots = nullptr;
        BattleViewCampFixture::tearDownContent();
    }
    void killRole() { kill(*user->primaryUnit()); }
    // The button plays the pressed portrait: it carries the record of the unit with this id at 500
    // of 500 HP. It is not put on the stage, so the test that made it disposes it.
    static rt::Ref<BattleUnitForCallItem> buttonFor(int id) {
        auto button = rt::make<BattleUnitForCallItem>();
        button->setData(rt::Value(unitRecord(id)));
        button->setHP(500, 500);
        return button;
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

    // The beginning of the touch is enough to end auto fight; no release follows. The camp's flag
    // and the AI's must fall together.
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
    // The same event is sent twice, during the move and after the arrival, so only the camp's
    // listening can make the difference.
    auto press = rt::make<rt::TouchEvent>(rt::TouchEvent::TOUCH_BEGIN);
    user->setAutoFighting(true);
    view->bnAttack->dispatchEvent(press);
    // The attack button is not listened to while the role moves on.
    EXPECT_TRUE(user->autoFighting());
    // The arrival is reported by hand, so the role need not walk to 800.
    user->onArrivedAutoX();
    EXPECT_TRUE(view->mouseChildren());
    EXPECT_TRUE(view->bnAttack->visible());
    view->bnAttack->dispatchEvent(press);
    EXPECT_FALSE(user->autoFighting());
}

TEST_F(UserCampTest, ACallReplacesTheBeastInItsPlaceAndPassesOnAutoFight) {
    rt::Ref<BattleUnitForCallItem> first = buttonFor(1);
    rt::Ref<BattleUnitForCallItem> second = buttonFor(2);
    user->setAutoFighting(true);
    user->callUnit(first.get());
    // A counted reference keeps the beast alive past its replacement, so that it can still be
    // asked whether it was disposed.
    rt::Ref<Reinforcement> beast(user->reinforcement());
    ASSERT_TRUE(beast);
    // A first call may land anywhere within CALL_SPREAD of ROLE_X, so x is checked as a range and
    // y exactly.
    EXPECT_GE(beast->x(), UserCamp::ROLE_X - UserCamp::CALL_SPREAD);
    EXPECT_LE(beast->x(), UserCamp::ROLE_X + UserCamp::CALL_SPREAD);
    EXPECT_EQ(beast->y(), UserCamp::CALL_Y);
    EXPECT_EQ(beast->reinforcementItem(), first.get());
    EXPECT_TRUE(beast->ctrlAI()->autoFighting());
    EXPECT_EQ(user->units().size(), 2u);

    // The beast is moved by hand, so that 400 and 650 on the next one can only be its
    // predecessor's place.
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
    // Still two, the role and the new beast: the old one has left the list.
    EXPECT_EQ(user->units().size(), 2u);
    first->dispose();
    second->dispose();
}

TEST_F(UserCampTest, ADeadBeastStaysInTheListUntilTheNextCallDisposesIt) {
    rt::Ref<BattleUnitForCallItem> first = buttonFor(1);
    rt::Ref<BattleUnitForCallItem> second = buttonFor(2);
    user->callUnit(first.get());
    rt::Ref<Reinforcement> beast(user->reinforcement());
    kill(*beast);
    frames(40);
    EXPECT_EQ(user->units().size(), 2u);
    EXPECT_FALSE(beast->parent());
    EXPECT_FALSE(beast->disposed());
    // The dead beast is off the field but still held as the camp's unit, and this call frees its
    // place in the list.
    user->callUnit(second.get());
    EXPECT_TRUE(beast->disposed());
    ASSERT_EQ(user->units().size(), 2u);
    EXPECT_EQ(user->reinforcement()->unitVO()->id, 2);
    EXPECT_NEAR(user->reinforcement()->x(), UserCamp::ROLE_X, UserCamp::CALL_SPREAD);
    first->dispose();
    second->dispose();
}

} // namespace
} // namespace game
