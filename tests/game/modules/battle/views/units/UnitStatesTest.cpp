/*
 * Puts states on a unit through appendBuffDebuff and checks that their effects last exactly as
 * long as they should. Each test builds its rows with stateRow or attackDown, applies them, then
 * ends them by letting frames pass, removing them, replacing them, killing, pausing or disposing.
 * It then reads the unit's stats, its AI and its count of states of a type. Rows are told apart by
 * id, while the count goes by type, so two rows of one type can be active together. Time is
 * counted in frames, 24 to the second.
 */
#include <gtest/gtest.h>

#include "tests/game/modules/battle/views/units/UnitFixture.h"

namespace game {
namespace {

constexpr int FROZEN = 1;
constexpr int UNIT_STATES_SLOW = 2;
constexpr int BUFF = 3;
constexpr int ATTACK_DOWN = 11;
constexpr int UNBEATABLE = 12;
constexpr int UNIT_STATES_TAUNT = 14;

class UnitStatesTest : public test::UnitFixture {
public:
    /// Lowers the attack by a sixth of the attack power handed to it: 50 of ATTACK.
    static rt::Ref<CStateVo> attackDown(int id = 6001) {
        // The id names the row and ATTACK_DOWN its type; the refusal and replacement lists below
        // work with the id. The first ratio is applied to the power given to appendBuffDebuff: a
        // loss of 50 at 0.1667 fits a power of about 300, as 300 * 0.1667 = 50.01.
        rt::Ref<CStateVo> row = stateRow(id, ATTACK_DOWN);
        row->ratios = rt::Value::array({"0.1667|0|0"});
        return row;
    }
    // Ids go in as strings, 6100 as "6100", and the value must already hold an array, since
    // asArray() is dereferenced unchecked. Both the replaceable and the incompatible list of a row
    // are filled this way.
    static void listIn(rt::Value& list, int id) {
        list.asArray()->dense.push_back(rt::Value(std::to_string(id)));
    }
    /// A state's five ticks of 1000 ms and a little more.
    void runOut() { frames(5 * 24 + 4); }
};

TEST_F(UnitStatesTest, StatesLowerTheirStatsAndGiveThemBackHoweverTheyEnd) {
    struct Case {
        const char* end;
        void (*run)(UnitStatesTest&, test::TestUnit&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and get the fixture
    // and the unit as arguments. runOut lasts 124 frames, about 5.17 s, which leaves the fifth
    // tick four frames to arrive.
    const Case cases[] = {
        {"its time is over", [](UnitStatesTest& t, test::TestUnit&) { t.runOut(); }},
        {"replaced by another",
         [](UnitStatesTest&, test::TestUnit& u) {
             // The attack row gives way to the newcomer; the slow one does not.
             EXPECT_TRUE(u.appendBuffDebuff(stateRow(6100, BUFF), nullptr, 0));
         }},
        {"death", [](UnitStatesTest&, test::TestUnit& u) { u.hurt(HP, 0, nullptr, false, false, false); }},
        {"an outside pause", [](UnitStatesTest&, test::TestUnit& u) { u.pauseByExternal(true); }},
    };
    for (const Case& c : cases) {
        // A fresh unit for each case, because a death or a pause would otherwise carry over into
        // the next one.
        rt::Ref<test::TestUnit> unit = makeUnit();
        rt::Ref<CStateVo> weak = attackDown();
        rt::Ref<CStateVo> slow = stateRow(6002, UNIT_STATES_SLOW);
        // The active row names who may replace it: 6100 is listed on the attack row and not on the
        // slow one, so the newcomer ends just one of the two.
        listIn(weak->replaceable, 6100);
        ASSERT_TRUE(unit->appendBuffDebuff(weak, nullptr, ATTACK));
        ASSERT_TRUE(unit->appendBuffDebuff(slow, nullptr, ATTACK));
        EXPECT_EQ(unit->attP(), ATTACK - 50) << c.end;
        EXPECT_EQ(unit->moveSpeed(), SPEED / 3) << c.end;
        c.run(*this, *unit);
        // This end is partial, so it has its own expectations and skips the common ones below,
        // which want both stats back.
        if (std::string(c.end) == "replaced by another") {
            // The slow one is not replaced: only the attack comes back.
            EXPECT_EQ(unit->attP(), ATTACK) << c.end;
            EXPECT_EQ(unit->moveSpeed(), SPEED / 3) << c.end;
            EXPECT_EQ(unit->activeState(*weak), nullptr) << c.end;
            continue;
        }
        EXPECT_EQ(unit->attP(), ATTACK) << c.end;
        EXPECT_EQ(unit->moveSpeed(), SPEED) << c.end;
        EXPECT_EQ(unit->activeState(*weak), nullptr) << c.end;
        EXPECT_EQ(unit->stateCount(UNIT_STATES_SLOW), 0) << c.end;
    }
}

TEST_F(UnitStatesTest, AStateThatAnActiveOneRefusesIsNotApplied) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    rt::Ref<CStateVo> guard = stateRow(6003, BUFF);
    // Here the active row holds the veto: the guard lists 6001, the default id of attackDown, and
    // the later append must return false without touching the attack or the count.
    listIn(guard->incompatible, 6001);
    ASSERT_TRUE(unit->appendBuffDebuff(guard, nullptr, 0));
    EXPECT_FALSE(unit->appendBuffDebuff(attackDown(), nullptr, ATTACK));
    EXPECT_EQ(unit->attP(), ATTACK);
    EXPECT_EQ(unit->stateCount(ATTACK_DOWN), 0);
}

// The second append takes the same row while it is active. If it were added a second time, the
// count would be 2 and the attack would drop by 100 instead of 50.
TEST_F(UnitStatesTest, ReapplyingAStateRestartsItWithoutCountingItTwice) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    rt::Ref<CStateVo> weak = attackDown();
    unit->appendBuffDebuff(weak, nullptr, ATTACK);
    frames(72); // 3 s
    EXPECT_TRUE(unit->appendBuffDebuff(weak, nullptr, ATTACK));
    EXPECT_EQ(unit->stateCount(ATTACK_DOWN), 1);
    EXPECT_EQ(unit->attP(), ATTACK - 50);
    frames(96); // 4 s after the restart, 7 s after the start
    EXPECT_NE(unit->activeState(*weak), nullptr);
    // 96 + 30 = 126 frames after the restart, 5.25 s, so the restarted five seconds are over and
    // the attack returns in full.
    frames(30);
    EXPECT_EQ(unit->activeState(*weak), nullptr);
    EXPECT_EQ(unit->attP(), ATTACK);
}

// A freeze sets the state, pauses the AI and holds the clip on one frame. These belong to all
// active freezes together, so ending one must not release the unit while another is active.
TEST_F(UnitStatesTest, TwoFreezesHoldTheUnitUntilBothHaveEnded) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    rt::Ref<CStateVo> first = stateRow(6004, FROZEN);
    rt::Ref<CStateVo> second = stateRow(6005, FROZEN);
    unit->appendBuffDebuff(first, nullptr, 0);
    EXPECT_EQ(unit->state(), UnitState::FROZEN);
    EXPECT_TRUE(unit->ctrlAI()->paused());
    EXPECT_EQ(unit->clip()->currentFrame(), DEAD_FRAME);
    // The request is dropped, not stored: the unit stays FROZEN although RUN was asked for.
    unit->setState(UnitState::RUN);
    EXPECT_EQ(unit->state(), UnitState::FROZEN);
    unit->hurt(10, 0, nullptr, false, false, true);
    EXPECT_EQ(unit->state(), UnitState::FROZEN); // no hit reaction while frozen

    unit->appendBuffDebuff(second, nullptr, 0);
    // The older freeze goes first, so the unit must be held by the second one and not by whichever
    // row started the freeze.
    unit->removeBuffDebuff(unit->activeState(*first));
    EXPECT_TRUE(unit->isFrozen());
    EXPECT_TRUE(unit->ctrlAI()->paused());
    unit->removeBuffDebuff(unit->activeState(*second));
    EXPECT_FALSE(unit->isFrozen());
    EXPECT_FALSE(unit->ctrlAI()->paused());
    EXPECT_NE(unit->state(), UnitState::FROZEN);
    EXPECT_TRUE(unit->moveEnabled());
}

// Freeze and knock-up both hold the AI. When the freeze goes first, the AI must stay paused until
// the unit has landed, or it would act in mid-air.
TEST_F(UnitStatesTest, AFreezeEndingInTheAirLetsTheUnitGoOnlyOnLanding) {
    // With a body of 0 a float hit lifts the unit without any body damage, even while it is
    // frozen.
    rt::Ref<test::TestUnit> unit = makeUnit(0);
    rt::Ref<CStateVo> ice = stateRow(6006, FROZEN);
    unit->appendBuffDebuff(ice, nullptr, 0);
    unit->hurt(10, 0, nullptr, false, true, true);
    EXPECT_TRUE(unit->isFloating());
    unit->removeBuffDebuff(unit->activeState(*ice));
    EXPECT_TRUE(unit->ctrlAI()->paused());
    // 40 frames, about 1.67 s, are enough for the rest of the flight and the landing.
    frames(40);
    EXPECT_FALSE(unit->isFloating());
    EXPECT_FALSE(unit->ctrlAI()->paused());
    EXPECT_TRUE(unit->moveEnabled());
}

// A later taunt does not take the target over from the first caster. The target is cleared when
// the last taunt ends, provided that taunt's caster is the current target.
TEST_F(UnitStatesTest, TheTauntTargetIsTheFirstCasterAndGoesOnlyWithTheLastTauntIfItIsTheirs) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    rt::Ref<test::TestUnit> a = makeUnit();
    rt::Ref<test::TestUnit> b = makeUnit();
    rt::Ref<CStateVo> byA = stateRow(6007, UNIT_STATES_TAUNT);
    rt::Ref<CStateVo> byB = stateRow(6008, UNIT_STATES_TAUNT);

    unit->appendBuffDebuff(byA, a.get(), 0);
    unit->appendBuffDebuff(byB, b.get(), 0);
    EXPECT_EQ(unit->ctrlAI()->firstTarget(), a.get());
    // Another taunt is still active at this point, so the target stays whatever the caster of the
    // ended one.
    unit->removeBuffDebuff(unit->activeState(*byB));
    EXPECT_EQ(unit->ctrlAI()->firstTarget(), a.get());
    unit->removeBuffDebuff(unit->activeState(*byA));
    EXPECT_EQ(unit->ctrlAI()->firstTarget(), nullptr);

    // Ended in the other order, the last taunt is B's, and A stays the target.
    unit->appendBuffDebuff(byA, a.get(), 0);
    unit->appendBuffDebuff(byB, b.get(), 0);
    unit->removeBuffDebuff(unit->activeState(*byA));
    unit->removeBuffDebuff(unit->activeState(*byB));
    EXPECT_EQ(unit->ctrlAI()->firstTarget(), a.get());
}

// Each case blocks movement in its own way, and the outside pause has to clear that reason as well
// as hold the AI. Otherwise the resume would leave the unit stuck in a reaction whose end has
// already been dropped.
TEST_F(UnitStatesTest, AUnitPausedWhileHitFrozenOrInTheAirCanMoveAfterTheResume) {
    struct Case {
        const char* what;
        void (*prepare)(test::TestUnit&);
    };
    const Case cases[] = {
        {"hit", [](test::TestUnit& u) { u.hurt(10, 0, nullptr, false, false, true); }},
        {"frozen", [](test::TestUnit& u) { u.appendBuffDebuff(stateRow(6009, FROZEN), nullptr, 0); }},
        {"in the air", [](test::TestUnit& u) { u.hurt(10, BODY, nullptr, false, true, true); }},
    };
    for (const Case& c : cases) {
        rt::Ref<test::TestUnit> unit = makeUnit();
        c.prepare(*unit);
        EXPECT_FALSE(unit->moveEnabled()) << c.what;
        unit->pauseByExternal(true);
        // The pause puts an airborne body back on the ground at once instead of leaving it
        // hanging.
        EXPECT_EQ(unit->bodyOffsetY(), 0) << c.what;
        EXPECT_TRUE(unit->ctrlAI()->paused()) << c.what;
        // 30 frames are 1.25 s. Nothing may release the unit in that time, and nothing old may be
        // left to block it afterwards.
        frames(30); // longer than any reaction
        unit->pauseByExternal(false);
        EXPECT_FALSE(unit->ctrlAI()->paused()) << c.what;
        EXPECT_FALSE(unit->isFrozen()) << c.what;
        EXPECT_TRUE(unit->moveEnabled()) << c.what;
    }
}

// For a living unit pauseByExternal(false) restarts the AI. A dead one must keep it paused, or the
// corpse would act again.
TEST_F(UnitStatesTest, ADeadUnitIgnoresTheOutsidePause) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(HP, 0, nullptr, false, false, false);
    unit->pauseByExternal(false);
    EXPECT_TRUE(unit->ctrlAI()->paused());
    EXPECT_EQ(unit->state(), UnitState::DEAD);
}

// What the unit itself does for a freeze, a ward and a taunt, and a lowered stat, is undone at
// every end of the state, once: the unit is then free, can be hurt, chooses its target again
// and has its stat back.
TEST_F(UnitStatesTest, EveryEndOfAStateUndoesWhatItDid) {
    struct End {
        const char* what;
        void (*run)(UnitStatesTest&, test::TestUnit&, StateEffect&);
        /// Whether the unit is left alive and free to act.
        bool free;
    };
    const End ends[] = {
        {"its time is over", [](UnitStatesTest& t, test::TestUnit&, StateEffect&) { t.runOut(); }, true},
        {"replaced by another",
         [](UnitStatesTest&, test::TestUnit& u, StateEffect&) {
             EXPECT_TRUE(u.appendBuffDebuff(stateRow(6100, BUFF), nullptr, 0, false));
         },
         true},
        {"death",
         [](UnitStatesTest&, test::TestUnit& u, StateEffect&) {
             u.hurt(HP, 0, nullptr, false, false, false);
         },
         false},
        {"an outside pause",
         [](UnitStatesTest&, test::TestUnit& u, StateEffect&) { u.pauseByExternal(true); }, false},
        {"the state disposed", [](UnitStatesTest&, test::TestUnit&, StateEffect& e) { e.dispose(); }, true},
        {"the unit disposed at the battle's end",
         [](UnitStatesTest&, test::TestUnit& u, StateEffect&) { u.dispose(); }, false},
    };
    // Pairs a state type with a check that its effect is gone. The same check runs before the end,
    // where it must be false, so a state that never took effect cannot pass unnoticed.
    struct Kind {
        int type;
        bool (*undone)(test::TestUnit&);
    };
    // A disposed unit has no AI any more, so the taunt check asks disposed() before it reads
    // firstTarget().
    const Kind kinds[] = {
        {FROZEN, [](test::TestUnit& u) { return !u.isFrozen() && u.state() != UnitState::FROZEN; }},
        {UNBEATABLE, [](test::TestUnit& u) { return !u.isUnbeatable(); }},
        {UNIT_STATES_TAUNT,
         [](test::TestUnit& u) { return !u.disposed() ? u.ctrlAI()->firstTarget() == nullptr : true; }},
        {ATTACK_DOWN, [](test::TestUnit& u) { return u.attP() == ATTACK; }},
    };
    // Six ends times four types, less the one skipped pair, make 23 combinations, each with its
    // own unit and caster.
    for (const End& end : ends) {
        for (const Kind& kind : kinds) {
            // An unbeatable unit cannot be killed.
            if (kind.type == UNBEATABLE && std::string(end.what) == "death")
                continue;
            SCOPED_TRACE(std::string(end.what) + ", type " + std::to_string(kind.type));
            rt::Ref<test::TestUnit> unit = makeUnit();
            rt::Ref<test::TestUnit> caster = makeUnit();
            rt::Ref<CStateVo> row = kind.type == ATTACK_DOWN ? attackDown() : stateRow(6010, kind.type);
            // Listed on each row, though just the replacement end appends 6100; for the other ends
            // the entry has no effect.
            listIn(row->replaceable, 6100);
            ASSERT_TRUE(unit->appendBuffDebuff(row, caster.get(), ATTACK));
            EXPECT_FALSE(kind.undone(*unit));
            // Holds a reference of its own, so that disposed() can still be read below after the
            // unit has let go of the effect.
            rt::Ref<StateEffect> effect(unit->activeState(*row));
            end.run(*this, *unit, *effect);
            EXPECT_TRUE(kind.undone(*unit));
            EXPECT_EQ(unit->activeState(*row), nullptr);
            EXPECT_EQ(unit->stateCount(kind.type), 0);
            EXPECT_TRUE(effect->disposed());
            // After a death, an outside pause or a disposal the unit is rightly held, so the AI
            // and canBeHurt are checked for the other three ends.
            if (end.free) {
                EXPECT_FALSE(unit->ctrlAI()->paused());
                EXPECT_TRUE(unit->canBeHurt());
            }
        }
    }
}

} // namespace
} // namespace game
