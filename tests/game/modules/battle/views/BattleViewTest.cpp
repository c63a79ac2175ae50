/*
 * Drives a BattleView from the loading cover to gameOver and checks what it shows and what it asks
 * of its control on the way. Showing the view brings init, the completed map brings readyBattle
 * and beginReadyGo, the end of the clip brings startBattle, and leaving brings dispose. The log
 * keeps that order, so comparing it whole also catches a call too many. The tests leave this path
 * at different points: the exit question, a failed map, an unknown kind, or a kind with another
 * HUD.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/views/BattleView.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"

namespace game {
namespace {

using test::controlCalls;
using test::StandInControl;
using Calls = std::vector<std::string>;

class BattleViewTest : public test::BattleViewFixture {
protected:
    // Frames and timers are run by two managers, and the game stands still only when both are
    // stopped.
    bool paused() const {
        return orvane::EnterFrame::Instance().allPaused() && orvane::GTimerManager::Instance().paused();
    }
};

TEST_F(BattleViewTest, ABattleRunsFromTheCoverThroughTheMapAndReadyGoToTheFight) {
    showBattle();
    ASSERT_TRUE(view->isViewInited());
    ASSERT_TRUE(dynamic_cast<StandInControl*>(view->battleCtrl()));
    EXPECT_EQ(controlCalls(), (Calls{"init"}));
    ASSERT_TRUE(field());
    EXPECT_EQ(field()->loading, StandInControl::MAP);
    auto* body = dynamic_cast<rt::DisplayObjectContainer*>(view->body());
    ASSERT_TRUE(body);
    EXPECT_EQ(&body->getChildAt(0), view->battleField()) << "the field lies under the whole HUD";
    EXPECT_FALSE(view->battleField()->mouseEnabled());
    EXPECT_TRUE(registry().fetchView<LoadingPanel>()->isShown()) << "the cover while the map loads";
    EXPECT_FALSE(view->mouseChildren()) << "no input before the fight";
    // The battle layout along the screen's edges.
    EXPECT_EQ(view->bnAttack->x(), WIDTH);
    EXPECT_EQ(view->bnAttack->y(), HEIGHT);
    // Here x is the button's left edge, so its picture width of 88 and the gap both come off the
    // screen width. The attack button needs no such step, because its picture hangs to the left of
    // and above its point.
    EXPECT_EQ(view->bnAutoFight->x(), WIDTH - 88 - BattleView::AUTO_FIGHT_RIGHT_SPACE);
    EXPECT_EQ(view->bnExit->x(), WIDTH - 88 - BattleView::EXIT_RIGHT_SPACE) << "no boss bar in this layout";

    field()->complete();
    EXPECT_EQ(BattleView::mapHeight(), BaseMapField::MAP_HEIGHT);
    // Both calls are made within complete(), before another frame has run.
    EXPECT_EQ(controlCalls(), (Calls{"init", "readyBattle", "beginReadyGo"}));
    EXPECT_FALSE(registry().fetchView<LoadingPanel>()->isShown());
    EXPECT_FALSE(view->mouseChildren()) << "Ready-GO plays without input";
    int ticks = 0;
    // The limit of 60 turns a fight that never starts into a failed check instead of an endless
    // loop.
    while (controlCalls().back() != "startBattle" && ticks < 60) {
        frames(1);
        ++ticks;
    }
    EXPECT_EQ(controlCalls(), (Calls{"init", "readyBattle", "beginReadyGo", "startBattle"}));
    EXPECT_GT(ticks, 9) << "the clip plays its frames first";
    EXPECT_TRUE(view->mouseChildren());
    // Twenty more frames give a second start the time to show up in the log.
    frames(20);
    EXPECT_EQ(controlCalls().size(), 4u) << "started once";
}

TEST_F(BattleViewTest, TheExitQuestionFreezesTheGameAndOnlyYesEndsTheBattle) {
    showBattle();
    startFight();
    tapMiddleOf(*view->bnExit);
    EXPECT_TRUE(paused());
    ASSERT_TRUE(boxShown());
    // The answer has to work while frames and timers are paused, so the box may not depend on
    // either manager.
    answerBox("bnNo");
    EXPECT_FALSE(paused());
    EXPECT_EQ(controlCalls().back(), "startBattle") << "no asks the control nothing";

    // Asking again shows that a "no" leaves the exit button usable.
    tapMiddleOf(*view->bnExit);
    EXPECT_TRUE(paused());
    answerBox("bnYes");
    EXPECT_FALSE(paused()) << "resumed before the control leaves";
    EXPECT_EQ(controlCalls().back(), "forceEndGame");
}

TEST_F(BattleViewTest, GameOverReleasesControlFieldAndClipsSoThatASecondBattleLeavesNothingBehind) {
    auto battleOnce = [&] {
        showBattle();
        startFight();
        // The GO clip is put up shortly before the end, so gameOver has a clip to release besides
        // control and field.
        view->showGO(true);
        frames(2);
        view->gameOver();
        // The test's own reference would keep the view alive, and collect() then clears what is
        // left before objects are counted.
        view = nullptr;
        frames(2);
        rt::Object::collect();
    };
    battleOnce();
    EXPECT_EQ(controlCalls().back(), "dispose");
    EXPECT_FALSE(registry().hasSingleton<StandInControl>()) << "the next battle fetches a fresh control";
    EXPECT_EQ(stage().color(), 0xFF000000u);
    // The first battle may leave objects that are made once and kept, so the count after it is the
    // baseline. The second battle must add nothing to it.
    std::size_t afterFirst = rt::Object::liveCount();

    controlCalls().clear();
    battleOnce();
    EXPECT_EQ(controlCalls(), (Calls{"init", "readyBattle", "beginReadyGo", "startBattle", "dispose"}));
    EXPECT_EQ(rt::Object::liveCount(), afterFirst);

    registry().fetchView<BattleView>()->gameOver();
    EXPECT_EQ(rt::Object::liveCount(), afterFirst) << "a second gameOver releases nothing more";
}

TEST_F(BattleViewTest, AMapThatFailsToLoadIsToldAndTheBattleIsLeft) {
    showBattle();
    model->setBattleType(BattleType::CHALLENGE); // a kind that reopens no window here
    field()->fail();
    EXPECT_FALSE(registry().fetchView<LoadingPanel>()->isShown());
    // Neither readyBattle nor beginReadyGo may follow a failed load.
    EXPECT_EQ(controlCalls(), (Calls{"init"})) << "no fight on a map that is not there";
    ASSERT_TRUE(boxShown());
    answerBox("bnOK");
    EXPECT_FALSE(view->isShow());
    EXPECT_EQ(controlCalls().back(), "dispose");
}

TEST_F(BattleViewTest, TheArenaKeepsOnlyTheExitLeftOfTheCentreAndTheTutorialHasNoExit) {
    auto standIn = [](BattleView::Hud hud) {
        return BattleView::KindSetup{&rt::classInfo<StandInControl>(),
                                     [] { return rt::Ref<BaseMapField>(rt::make<test::StandInField>()); },
                                     hud};
    };
    // The fixture gives the arena's back; the tutorial's is given back here, for the tests after.
    const BattleView::KindSetup tutorial = *BattleView::kindSetup(BattleType::ROOKIE);
    BattleView::setKindSetup(BattleType::CHALLENGE, standIn(BattleView::Hud::Arena));
    BattleView::setKindSetup(BattleType::ROOKIE, standIn(BattleView::Hud::Rookie));

    showBattle(BattleType::CHALLENGE);
    EXPECT_FALSE(view->bnAttack->visible());
    EXPECT_FALSE(view->bnAutoFight->visible());
    EXPECT_TRUE(view->bnExit->visible());
    // The exit button's right edge meets the centre of the screen, 88 being its width.
    EXPECT_EQ(view->bnExit->x(), WIDTH / 2 - 88);
    // The first battle is ended before the next kind is shown, so the rookie battle builds its own
    // control and field.
    view->gameOver();

    showBattle(BattleType::ROOKIE);
    EXPECT_FALSE(view->bnExit->visible()) << "the tutorial cannot be left by hand";
    EXPECT_FALSE(view->bnAutoFight->visible());
    EXPECT_TRUE(view->bnAttack->visible());
    EXPECT_EQ(view->bnAttack->x(), WIDTH);
    view->gameOver();

    // The fixture restores only the campaign and the arena. Nothing but EXPECT checks stand before
    // this line in the test, so it is reached even when one fails; an ASSERT could return early
    // and leave the double in place for later tests.
    BattleView::setKindSetup(BattleType::ROOKIE, tutorial);
}

TEST_F(BattleViewTest, AnUnknownKindIsRefusedWithAnAlertAndLoadsNothing) {
    showBattle(9);
    EXPECT_TRUE(boxShown());
    EXPECT_FALSE(view->battleCtrl());
    EXPECT_FALSE(view->battleField());
    EXPECT_TRUE(controlCalls().empty());
    EXPECT_FALSE(registry().fetchView<LoadingPanel>()->isShown());
    // gameOver has to cope with a battle that never got a control or a field.
    view->gameOver();
    EXPECT_FALSE(view->isShow());
}

TEST_F(BattleViewTest, EffectsAndUnitsGoThroughTheFieldAndAreIgnoredWithoutOne) {
    showBattle();
    auto unit = rt::make<rt::Sprite>();
    EXPECT_EQ(view->addUnit(unit), unit);
    EXPECT_EQ(unit->parent(), view->unitsContainer());
    view->setMapFieldX(-200);
    EXPECT_EQ(view->mapFieldX(), -200);
    view->removeUnit(*unit, false);
    EXPECT_EQ(unit->parent(), nullptr);

    view->gameOver();
    // Made after gameOver, so the battle's end has not touched this clip, and the test disposes it
    // itself. With the field gone, adding and removing it must leave it without a parent.
    auto clip = orvane::BmpPlayer::Instance().createMCBy(
        orvane::BuiltInAnimations::document(BattleView::GO_CLIP), false);
    view->addEffectMC(clip);
    view->removeEffectMC(*clip);
    EXPECT_EQ(clip->parent(), nullptr);
    clip->dispose();
}

} // namespace
} // namespace game
