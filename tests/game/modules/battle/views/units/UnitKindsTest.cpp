/*
 * Checks what sets each kind of battle unit apart: the role's single instance and its MP, the
 * called beast's tie to its button, the enemy's stage entry and AI record, and the arena sides'
 * answer to hits. Units reach the field through place, which also lists them for teardown, or are
 * listed by hand when their own position matters. That list is disposed before the base fixture
 * lets go of the camp and the field they use.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/units/ArenaUnit.h"
#include "game/modules/battle/views/units/BotUnit.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "orvane/framework/Error.h"
#include "runtime/event/Event.h"
#include "tests/game/modules/battle/views/units/UnitFixture.h"

namespace game {
namespace {

class UnitKindsTest : public test::UnitFixture {
protected:
    void tearDownContent() override {
        // Disposing a role unit also clears PrimaryUnit::current(); a role left over would make
        // the next one fail to build. Units that a case disposed itself are disposed again here.
        for (const rt::Ref<Unit>& unit : kinds)
            unit->dispose();
        kinds.clear();
        UnitFixture::tearDownContent();
    }
    rt::Ref<RoleVO> role() {
        auto vo = rt::make<RoleVO>();
        vo->cunitId = 999991;
        vo->name = "云游";
        vo->hp = HP;
        vo->mp = 80;
        vo->level = 9;
        return vo;
    }
    // Returns the unit under its own type, while the list holds it as a Unit.
    template <class Kind>
    rt::Ref<Kind> place(rt::Ref<Kind> unit) {
        unit->setX(600);
        unit->setY(600);
        field->addChild(unit);
        kinds.push_back(unit);
        // Gives the unit's clip time to arrive, as in makeUnit.
        frames(2);
        return unit;
    }
    std::vector<rt::Ref<Unit>> kinds;
};

TEST_F(UnitKindsTest, OnlyOneRoleUnitLivesAtATime) {
    rt::Ref<PrimaryUnit> first = place(rt::make<PrimaryUnit>(camp, cUnit(), role()));
    EXPECT_EQ(PrimaryUnit::current(), first.get());
    try {
        rt::make<PrimaryUnit>(camp, cUnit(), role());
        // Reached only if the constructor did not throw.
        ADD_FAILURE() << "a second role unit was built";
    } catch (const orvane::Error& error) {
        EXPECT_STREQ(error.what(), PrimaryUnit::SECOND_ROLE_ERROR);
    }
    // The failed attempt must neither replace the living role nor clear it.
    EXPECT_EQ(PrimaryUnit::current(), first.get());
    first->dispose();
    EXPECT_EQ(PrimaryUnit::current(), nullptr);
    rt::Ref<PrimaryUnit> next = place(rt::make<PrimaryUnit>(camp, cUnit(), role()));
    EXPECT_EQ(PrimaryUnit::current(), next.get());
}

TEST_F(UnitKindsTest, TheRolesMPStaysAtMostItsTotalAndIsReportedWhenItChanges) {
    rt::Ref<PrimaryUnit> unit = place(rt::make<PrimaryUnit>(camp, cUnit(), role()));
    int events = 0;
    rt::Listener onMP = rt::Listener::fn(unit.get(), [&](rt::Event&) { ++events; });
    unit->addEventListener(BattleEvent::UNIT_MP_CHANGED, onMP);
    EXPECT_EQ(unit->maxMP(), 80);
    unit->setMp(30);
    EXPECT_EQ(unit->mp(), 30);
    unit->setMp(500);
    EXPECT_EQ(unit->mp(), 80);
    unit->setMp(80);
    // Setting 30 is the first change. Setting 500 is cut to 80, a change from 30 and so the
    // second; setting 80 again changes nothing and reports nothing.
    EXPECT_EQ(events, 2);
}

TEST_F(UnitKindsTest, ARevivedRoleGetsItsMPBack) {
    rt::Ref<PrimaryUnit> unit = place(rt::make<PrimaryUnit>(camp, cUnit(), role()));
    unit->setMp(10);
    // Damage equal to the full HP kills the unit, which is what revive needs.
    unit->hurt(HP, 0, nullptr, false, false, false);
    EXPECT_TRUE(unit->revive());
    EXPECT_EQ(unit->mp(), 80);
    EXPECT_EQ(unit->hp(), HP);
}

TEST_F(UnitKindsTest, TheRoleTurnsOnlyWhereItsAttackOrItsMovementAllows) {
    rt::Ref<PrimaryUnit> unit = place(rt::make<PrimaryUnit>(camp, cUnit(), role()));
    EXPECT_TRUE(unit->faceChangeable());
    unit->setState(UnitState::ATTACK);
    EXPECT_TRUE(unit->faceChangeable()); // on the label "attack"
    unit->hurt(1, 0, nullptr, false, false, true);
    EXPECT_FALSE(unit->faceChangeable());
}

TEST_F(UnitKindsTest, ABeastCalledBackReturnsWithTheHPItsButtonRemembersAndReportsItsHP) {
    auto button = rt::make<BattleUnitForCallItem>();
    button->setHP(400, HP);
    rt::Ref<Reinforcement> beast = place(rt::make<Reinforcement>(camp, cUnit(), record()));
    // The beast is built with 1000 HP from its record and takes over the button's 400 when the two
    // are joined. The hit of 100 then leaves 300 on the button.
    beast->setReinforcementItem(button.get());
    EXPECT_EQ(beast->hp(), 400);
    EXPECT_EQ(beast->hpTotal(), HP);
    beast->hurt(100, 0, nullptr, false, false, false);
    EXPECT_EQ(button->hp(), 300);
    // The beast was given a plain pointer to the button, so it is disposed first.
    beast->dispose();
    button->dispose();
}

TEST_F(UnitKindsTest, ABeastsDeathAndReviveReachItsCallButton) {
    auto button = rt::make<BattleUnitForCallItem>();
    button->setHP(HP, HP);
    // Selected beforehand, so that the death has something to clear and the revive something to
    // restore.
    button->setSelected(true);
    rt::Ref<Reinforcement> beast = place(rt::make<Reinforcement>(camp, cUnit(), record()));
    beast->setReinforcementItem(button.get());
    beast->hurt(HP, 0, nullptr, false, false, false);
    EXPECT_EQ(button->hp(), 0);
    EXPECT_FALSE(button->selected());
    EXPECT_TRUE(beast->revive());
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(button->hp(), HP);
    beast->dispose();
    button->dispose();
}

TEST_F(UnitKindsTest, AnEnemyStandsWhereItsStageEntrySaysAndFollowsItsAIRecord) {
    auto entry = rt::make<CampaignUnitVO>();
    entry->hp = HP;
    entry->attP = ATTACK;
    entry->x = 900;
    entry->y = 640;
    entry->face = Unit::FACE_LEFT;
    entry->level = 7;
    rt::Ref<CAIVo> ai = facingAI();
    auto enemy = rt::make<BotUnit>(camp, cUnit(), entry, ai);
    // Listed by hand because place would move the enemy to 600, 600 and hide the position from its
    // entry.
    kinds.push_back(enemy);
    EXPECT_EQ(enemy->x(), 900);
    EXPECT_EQ(enemy->y(), 640);
    EXPECT_EQ(enemy->face(), Unit::FACE_LEFT);
    EXPECT_EQ(enemy->level(), 7);
    // Compares references: the AI must hold this very record, not an equal one.
    EXPECT_EQ(enemy->ctrlAI()->record(), ai);
    EXPECT_EQ(enemy->attP(), ATTACK);
}

TEST_F(UnitKindsTest, ArenaSidesNeitherReactToHitsNorRetreatButTrainingOpponentsDo) {
    struct Case {
        int battleType;
        bool reacts;
    };
    for (Case c : {Case{BattleType::CHALLENGE, false}, Case{BattleType::TRAINING, true}}) {
        // The type is set on the shared model before the unit is made and hit.
        registry().fetchSingleton<BattleModel>()->setBattleType(c.battleType);
        rt::Ref<ArenaUnit> unit = place(rt::make<ArenaUnit>(camp, cUnit(), record()));
        unit->hurt(10, 0, nullptr, true, false, true);
        EXPECT_EQ(unit->state() == UnitState::HIT, c.reacts) << c.battleType;
        frames(14);
        // Both start at 600. Within 14 frames the training opponent has retreated 50, to 550,
        // while the challenge side has not moved.
        EXPECT_EQ(unit->x(), c.reacts ? 550 : 600) << c.battleType;
    }
}

} // namespace
} // namespace game
