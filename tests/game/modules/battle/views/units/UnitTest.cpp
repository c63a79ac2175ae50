/*
 * Follows a single unit through damage, knock-up, retreat, death, revival and disposal. The tests
 * drive it mainly through hurt, which takes the damage, the body damage, the attacker and flags
 * for a critical hit, a float hit and the hit reaction. They then advance frames, 24 to the
 * second, and compare the unit's state, clip, position and AI, as well as what its camp was told.
 * Outcomes that need time, such as a fade or a landing, are checked just before and just after
 * they are due.
 */
#include <gtest/gtest.h>

#include "game/common/components/QBubbleText.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/event/Event.h"
#include "tests/game/modules/battle/views/units/UnitFixture.h"

namespace game {
namespace {

class UnitTest : public test::UnitFixture {};

// The first hit stays within both bars and the second goes past them. One event per bar is
// expected for the first hit, which is why both counters are read before the second.
TEST_F(UnitTest, HurtTakesHPAndBodyAndShowsTheDamage) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    int hpEvents = 0;
    int bodyEvents = 0;
    rt::Listener onHP = rt::Listener::fn(unit.get(), [&](rt::Event&) { ++hpEvents; });
    rt::Listener onBody = rt::Listener::fn(unit.get(), [&](rt::Event&) { ++bodyEvents; });
    unit->addEventListener(BattleEvent::UNIT_HP_CHANGED, onHP);
    unit->addEventListener(BattleEvent::UNIT_BODY_CHANGED, onBody);

    EXPECT_EQ(unit->hurt(150, 120, nullptr, false, false, false), 150);
    EXPECT_EQ(unit->hp(), HP - 150);
    EXPECT_EQ(unit->bodyValue(), BODY - 120);
    EXPECT_EQ(hpEvents, 1);
    EXPECT_EQ(bodyEvents, 1);
    ASSERT_EQ(QBubbleText::liveCount(), 1u);

    // Body and HP stop at 0; the bubble shows the whole damage and the unit dies.
    EXPECT_EQ(unit->hurt(5000, 500, nullptr, true, false, false), 5000);
    EXPECT_EQ(unit->hp(), 0);
    EXPECT_EQ(unit->bodyValue(), 0);
    EXPECT_EQ(unit->state(), UnitState::DEAD);
    EXPECT_EQ(QBubbleText::liveCount(), 2u);
}

// A refused hit must leave no trace: it returns 0, and HP, body, bubbles and floating stay as they
// were, even with all three flags set.
TEST_F(UnitTest, AUnitThatCannotBeHurtTakesNothing) {
    struct Case {
        const char* why;
        void (*prepare)(test::TestUnit&);
    };
    const Case cases[] = {
        {"dead", [](test::TestUnit& u) { u.hurt(HP, 0, nullptr, false, false, false); }},
        {"translating", [](test::TestUnit& u) { u.setIsTranslating(true); }},
        {"unbeatable", [](test::TestUnit& u) { u.appendBuffDebuff(stateRow(5001, 12), nullptr, 0); }},
        {"outside the battle area", [](test::TestUnit& u) { u.setX(1600); }},
    };
    for (const Case& c : cases) {
        rt::Ref<test::TestUnit> unit = makeUnit();
        c.prepare(*unit);
        // Read after prepare, because the killing blow has already changed the HP and may have
        // added a bubble.
        int hp = unit->hp();
        int body = unit->bodyValue();
        std::size_t bubbles = QBubbleText::liveCount();
        EXPECT_EQ(unit->hurt(100, 120, nullptr, true, true, true), 0) << c.why;
        EXPECT_EQ(unit->hp(), hp) << c.why;
        EXPECT_EQ(unit->bodyValue(), body) << c.why;
        EXPECT_EQ(QBubbleText::liveCount(), bubbles) << c.why;
        EXPECT_FALSE(unit->isFloating()) << c.why;
    }
}

// A float hit lifts the unit if its body is at 0 afterwards: with a body of 120 and a body damage
// of 120 it rises, with the full BODY it just loses some. A critical or a deadly hit pushes it
// back instead. An absorbed float hit gives no hit reaction either, so the state stays IDLE.
TEST_F(UnitTest, KnockUpRetreatAndHitReactionFollowBodyCritAndFloat) {
    struct Case {
        const char* what;
        int body, damage, bodyDamage;
        bool crit, floatHit;
        bool floats, retreats;
        int state;
    };
    const Case cases[] = {
        {"a float hit that the body absorbs", BODY, 100, 120, false, true, false, false, UnitState::IDLE},
        {"a float hit that breaks the body", 120, 100, 120, false, true, true, false, UnitState::IDLE},
        {"a body of 0 is lifted every time", 0, 100, 0, false, true, true, false, UnitState::IDLE},
        {"a float hit that kills", 0, HP, 120, false, true, false, true, UnitState::DEAD},
        {"a critical ordinary hit", BODY, 100, 120, true, false, false, true, UnitState::HIT},
        {"an ordinary hit", BODY, 100, 120, false, false, false, false, UnitState::HIT},
    };
    for (const Case& c : cases) {
        rt::Ref<test::TestUnit> unit = makeUnit(c.body);
        double x = unit->x();
        unit->hurt(c.damage, c.bodyDamage, nullptr, c.crit, c.floatHit, true);
        // Floating and state are set by hurt itself and are checked before any frame passes. The
        // retreat is a movement and needs the 14 frames, about 583 ms, to finish.
        EXPECT_EQ(unit->isFloating(), c.floats) << c.what;
        EXPECT_EQ(unit->state(), c.state) << c.what;
        frames(14);
        EXPECT_EQ(unit->x() != x, c.retreats) << c.what;
        if (c.retreats) {
            // The unit starts out facing right, so 50 pixels back means a smaller x. The exact
            // match shows that the slide has ended and not just begun.
            EXPECT_EQ(unit->x(), x - 50) << c.what;
        }
    }
}

// The damage counts, but the reaction is left out: neither the SKILL state nor the running AI is
// interrupted.
TEST_F(UnitTest, ASkillInProgressKeepsGoingWhenHit) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->showSkillState(nullptr, "attack");
    unit->hurt(100, 120, nullptr, false, false, true);
    EXPECT_EQ(unit->state(), UnitState::SKILL);
    EXPECT_EQ(unit->hp(), HP - 100);
    EXPECT_FALSE(unit->ctrlAI()->paused());
}

TEST_F(UnitTest, TheHitReactionLastsHalfASecondOnTheHostsClockFromTheLastHit) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(10, 0, nullptr, false, false, true);
    EXPECT_EQ(unit->state(), UnitState::HIT);
    EXPECT_TRUE(unit->ctrlAI()->paused());
    EXPECT_EQ(unit->clip()->currentFrame(), DEAD_FRAME);
    frames(8); // ~333 ms
    // The second hit restarts the half second. The check 11 frames later is 19 frames, about 792
    // ms, after the first hit, so a reaction timed from that one would already be over.
    unit->hurt(10, 0, nullptr, false, false, true);
    frames(11); // ~458 ms after the second hit
    EXPECT_EQ(unit->state(), UnitState::HIT);
    // 13 frames after the second hit are about 542 ms, just past the half second.
    frames(2);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    EXPECT_FALSE(unit->ctrlAI()->paused());
    // The reaction must not leave the clip shifted inside the unit.
    EXPECT_EQ(unit->clip()->x(), 0);
}

TEST_F(UnitTest, AnAttackerTurnsTheAIOfAUnitThatSurvives) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    rt::Ref<test::TestUnit> attacker = makeUnit();
    // The attacker goes to the left of the unit at 600. The unit starts out facing right, so the
    // new face can come from the hit alone.
    attacker->setX(100);
    unit->hurt(10, 0, attacker.get(), false, false, false);
    EXPECT_EQ(unit->face(), Unit::FACE_LEFT);
}

TEST_F(UnitTest, AKnockUpRisesToItsTopFallsAndNeverPassesTheLimit) {
    rt::Ref<test::TestUnit> unit = makeUnit(0);
    unit->hurt(10, 0, nullptr, false, true, true);
    EXPECT_TRUE(unit->ctrlAI()->paused());
    EXPECT_EQ(unit->clip()->currentFrame(), END_DEAD_FRAME);
    std::vector<int> heights;
    for (int i = 0; i < 8; ++i) {
        frames(1);
        heights.push_back(static_cast<int>(unit->bodyOffsetY()));
    }
    // Up is negative. The first step is 40 pixels and each later one is 5 shorter: 40 + 35 + 30 +
    // 25 + 20 + 15 + 10 + 5 = 180, the top of a single knock-up.
    EXPECT_EQ(heights, (std::vector<int>{-40, -75, -105, -130, -150, -165, -175, -180}));
    frames(30);
    EXPECT_FALSE(unit->isFloating());
    EXPECT_EQ(unit->bodyOffsetY(), 0);
    EXPECT_FALSE(unit->ctrlAI()->paused());

    // A stream of float hits keeps it hovering, never above 200 px.
    unit->hurt(1, 0, nullptr, false, true, true);
    double highest = 0;
    for (int i = 0; i < 60; ++i) {
        // A hit on every frame would add lift without end if the height were not limited. The 60
        // frames last longer than the whole flight above, so still floating at the end shows that
        // the hits hold the unit up.
        unit->hurt(1, 0, nullptr, false, true, true);
        frames(1);
        highest = std::min(highest, unit->bodyOffsetY());
    }
    // The smallest offset is the highest point, hence min above and a lower bound here.
    EXPECT_GE(highest, -200);
    EXPECT_TRUE(unit->isFloating());
    // The hit point rises with the body, so attacks aim at where the unit is seen and not at its
    // place on the ground.
    EXPECT_LT(unit->worldHitY(), unit->y() + HIT_Y);
}

// The wait runs from the first time the body reaches 0. Setting it to 50 and back to 0 after 3 s
// neither cancels nor restarts it; a restart would move the recovery to 8 s.
TEST_F(UnitTest, BodyComesBackFiveSecondsAfterItFirstReachedZero) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->setBodyValue(0);
    frames(72); // 3 s
    unit->setBodyValue(50);
    unit->setBodyValue(0);
    frames(47); // 4.96 s
    EXPECT_EQ(unit->bodyValue(), 0);
    // 72 + 47 + 2 = 121 frames, about 5.04 s after the first zero.
    frames(2);
    EXPECT_EQ(unit->bodyValue(), BODY);
}

// The answers are independent of one another. An attacking unit cannot move but may attack again,
// and a translating one counts as unbeatable yet moves and attacks. A dead unit is not unbeatable,
// although hurt refuses it as well.
TEST_F(UnitTest, TheQueriesFollowStateFreezeAndFloat) {
    struct Case {
        const char* what;
        void (*prepare)(test::TestUnit&);
        bool moveEnabled, canDoAttacking, unbeatable, frozen;
    };
    const Case cases[] = {
        {"standing", [](test::TestUnit&) {}, true, true, false, false},
        {"running", [](test::TestUnit& u) { u.setState(UnitState::RUN); }, true, true, false, false},
        {"attacking", [](test::TestUnit& u) { u.setState(UnitState::ATTACK); }, false, true, false, false},
        {"in a skill", [](test::TestUnit& u) { u.showSkillState(nullptr, "attack"); }, false, false, false,
         false},
        {"hit", [](test::TestUnit& u) { u.hurt(1, 0, nullptr, false, false, true); }, false, false, false,
         false},
        {"floating", [](test::TestUnit& u) { u.hurt(1, BODY, nullptr, false, true, true); }, false, false,
         false, false},
        {"frozen", [](test::TestUnit& u) { u.appendBuffDebuff(stateRow(5002, 1), nullptr, 0); }, false, false,
         false, true},
        {"translating", [](test::TestUnit& u) { u.setIsTranslating(true); }, true, true, true, false},
        {"dead", [](test::TestUnit& u) { u.hurt(HP, 0, nullptr, false, false, false); }, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        rt::Ref<test::TestUnit> unit = makeUnit();
        c.prepare(*unit);
        EXPECT_EQ(unit->moveEnabled(), c.moveEnabled) << c.what;
        EXPECT_EQ(unit->canDoAttacking(), c.canDoAttacking) << c.what;
        EXPECT_EQ(unit->isUnbeatable(), c.unbeatable) << c.what;
        EXPECT_EQ(unit->isFrozen(), c.frozen) << c.what;
        // Being a valid target depends on death alone: frozen, floating and unbeatable units can
        // all still be attacked.
        EXPECT_EQ(unit->canBeAttacked(), unit->state() != UnitState::DEAD) << c.what;
    }
}

// The local hit x changes sign with the face, so the world point goes from 600 + HIT_X to 600 -
// HIT_X. The clip is mirrored by its scale, which keeps the picture and the hit point together.
TEST_F(UnitTest, HitPointsMirrorWithTheFace) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    EXPECT_EQ(unit->localHitX(), HIT_X);
    EXPECT_EQ(unit->worldHitX(), 600 + HIT_X);
    EXPECT_EQ(unit->worldHitY(), 600 + HIT_Y);
    unit->faceToX(10);
    EXPECT_EQ(unit->localHitX(), -HIT_X);
    EXPECT_EQ(unit->worldHitX(), 600 - HIT_X);
    EXPECT_EQ(unit->clip()->scaleX(), -1);
    EXPECT_TRUE(unit->isInView());
    unit->setX(WIDTH + 10);
    EXPECT_FALSE(unit->isInView());
}

TEST_F(UnitTest, TheHPBarShowsTheSideStandsAtItsHeightAndStaysDownInAKnockUp) {
    rt::Ref<test::TestUnit> unit = makeUnit(0);
    auto* bar = dynamic_cast<orvane::KUISprite*>(unit->hpBarView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->name(), "KUI_HPBar");
    EXPECT_EQ(bar->y(), HP_BAR_Y);
    // As the last child the bar is drawn above the unit's clip.
    EXPECT_EQ(unit->getChildIndex(*bar), unit->numChildren() - 1);
    unit->hurt(10, 0, nullptr, false, true, true);
    frames(4);
    // After four frames the body is at -130, while the bar keeps its own y because the lift moves
    // the body and not the whole unit.
    EXPECT_LT(unit->bodyOffsetY(), -50);
    EXPECT_EQ(bar->y(), HP_BAR_Y);

    // This unit belongs to a second camp made here, so the test disposes it itself, before the
    // camp it refers to.
    rt::Ref<test::RecordingCamp> enemies = rt::make<test::RecordingCamp>(UnitCamp::AI);
    auto enemy = rt::make<test::TestUnit>(enemies, cUnit(), record(), facingAI(), ctrl);
    made.push_back(enemy);
    EXPECT_EQ(enemy->hpBarView()->name(), "KUI_HPBar2");
    enemy->dispose();
    enemies->dispose();
}

// A unit can be asked for labels and frames before its clip has arrived. It must answer -1, 0,
// false or nothing instead of reaching for a clip, and its state can still change.
TEST_F(UnitTest, BeforeItsClipComesAUnitKeepsItsFaceAndAnswersTheDefaults) {
    auto unit = rt::make<test::TestUnit>(camp, cUnit(NO_CLIP), record(), facingAI(), ctrl);
    made.push_back(unit);
    field->addChild(unit);
    unit->setFace(Unit::FACE_LEFT);
    frames(2);
    EXPECT_FALSE(unit->isUILoaded());
    EXPECT_FALSE(unit->hasFrameLabel("idle_1"));
    EXPECT_EQ(unit->getFrameLabelIndex("idle_1"), -1);
    EXPECT_EQ(unit->uiSlow(), 0);
    EXPECT_EQ(unit->currentFrame(), 0);
    EXPECT_FALSE(unit->currentFrameLabel());
    unit->setState(UnitState::RUN);
    EXPECT_EQ(unit->state(), UnitState::RUN);
}

// There is a step between attack and idle: on reaching idle_1 the unit goes to TO_IDEL, in which
// it may already attack again, and a few frames later to IDLE.
TEST_F(UnitTest, TheClipReachingItsStandingSegmentEndsAnAttackAMomentLater) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->setState(UnitState::ATTACK);
    frames(2); // the attack runs on into idle_1
    EXPECT_EQ(unit->state(), UnitState::TO_IDEL);
    EXPECT_TRUE(unit->canDoAttacking());
    frames(4);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
}

// The camp hears of the death at once through entered and again through dead when the fade is
// over. A revive can come between the two.
TEST_F(UnitTest, DeathFadesTheUnitAndTellsTheCampTwice) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(HP, 0, nullptr, false, false, false);
    EXPECT_EQ(unit->state(), UnitState::DEAD);
    EXPECT_TRUE(unit->ctrlAI()->paused());
    ASSERT_EQ(camp->entered.size(), 1u);
    EXPECT_TRUE(camp->dead.empty());
    frames(3); // the death segment reaches end_dead_1, where the fade starts
    EXPECT_EQ(unit->clip()->currentFrame(), END_DEAD_FRAME);
    // Three frames of death segment, then 12 of fade: more than half transparent, but not yet
    // reported as dead. Six more frames finish it.
    frames(12);
    EXPECT_TRUE(camp->dead.empty());
    EXPECT_LT(unit->alpha(), 0.5);
    frames(6);
    ASSERT_EQ(camp->dead.size(), 1u);
    EXPECT_EQ(camp->dead[0], unit.get());
    EXPECT_LT(unit->alpha(), Unit::FADE_END);
}

TEST_F(UnitTest, AUnitWhoseClipNeverCameStillDiesAndFades) {
    auto unit = rt::make<test::TestUnit>(camp, cUnit(NO_CLIP), record(), facingAI(), ctrl);
    made.push_back(unit);
    // A unit outside the battle area takes no damage, so it has to stand inside for the blow to
    // kill it.
    unit->setX(600);
    field->addChild(unit);
    frames(2);
    unit->hurt(HP, 0, nullptr, false, false, false);
    // Without a clip there is no death segment whose end could start the fade. The unit must get
    // there by itself, or the camp would wait for its second notice for good.
    frames(20);
    EXPECT_EQ(camp->entered.size(), 1u);
    EXPECT_EQ(camp->dead.size(), 1u);
}

// The fade starts from an action on the frame end_dead_1. A revive before that frame is reached
// must take the action away, because a later knock-up shows the same frame.
TEST_F(UnitTest, AReviveDuringTheDeathSegmentIsNotFadedByItsLeftoverAction) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(HP, 0, nullptr, false, false, false);
    EXPECT_TRUE(unit->revive());
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    EXPECT_EQ(unit->hp(), HP);
    EXPECT_EQ(unit->revivedHooks, 1);
    // The knocked-up pose is the death segment's last picture.
    unit->gotoAndStop(rt::Value("end_dead_1"));
    // Longer than the 21 frames a whole death takes, so a fade started by mistake would show in
    // the alpha and in the camp's list.
    frames(30);
    EXPECT_EQ(unit->alpha(), 1);
    EXPECT_TRUE(camp->dead.empty());
}

// revive returns whether the unit was dead. A living one is healed to the full and gets false,
// without the revived hook; a dead one also gets back its alpha and its IDLE state.
TEST_F(UnitTest, ReviveAfterTheFadeBringsTheUnitBackAndHealingALivingOneIsAllItDoes) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(300, 0, nullptr, false, false, false);
    EXPECT_FALSE(unit->revive());
    EXPECT_EQ(unit->hp(), HP);
    EXPECT_EQ(unit->revivedHooks, 0);

    unit->hurt(HP, 0, nullptr, false, false, false);
    frames(30);
    ASSERT_EQ(camp->dead.size(), 1u);
    EXPECT_TRUE(unit->revive());
    EXPECT_EQ(unit->alpha(), 1);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    EXPECT_EQ(unit->revivedHooks, 1);
}

TEST_F(UnitTest, CureHealsUpToTheTotal) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->hurt(300, 0, nullptr, false, false, false);
    // HP - 300 + 200 leaves 100 missing. The next cure of 500 fills those and the rest is lost.
    unit->cure(200, nullptr);
    EXPECT_EQ(unit->hp(), HP - 100);
    unit->cure(500, nullptr);
    EXPECT_EQ(unit->hp(), HP);
}

// A full retreat from 30 would end at 30 - 50 = -20. It is cut off at 10, so a unit near the edge
// moves 20 pixels instead of 50.
TEST_F(UnitTest, ARetreatStopsTenPixelsInsideTheBattleArea) {
    rt::Ref<test::TestUnit> unit = makeUnit();
    unit->setX(30);
    unit->_retreat();
    frames(14);
    EXPECT_EQ(unit->x(), 10);
}

TEST_F(UnitTest, DisposeEndsEverythingAndMayBeCalledTwice) {
    rt::Ref<test::TestUnit> unit = makeUnit(0);
    // A state and a knock-up are both running when the unit goes, so dispose has something of each
    // to end.
    unit->appendBuffDebuff(stateRow(5003, 2), nullptr, 0);
    unit->hurt(10, 0, nullptr, false, true, true);
    unit->dispose();
    unit->dispose();
    EXPECT_EQ(unit->state(), UnitState::DEAD);
    EXPECT_EQ(unit->numChildren(), 0);
    EXPECT_EQ(unit->ctrlAI(), nullptr);
    // Nothing is compared after these frames. They give any timer or frame handler still tied to
    // the disposed unit the chance to run and fail.
    frames(10);
}

} // namespace
} // namespace game
