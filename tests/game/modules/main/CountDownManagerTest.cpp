/*
 * Checks when the lights of the left button column come on and go out, against a server clock set
 * to a fixed time. The fixture gives the column six dark lights and a role and user for whom
 * nothing is ready. A test then changes one of these records, calls refresh on the manager, plays
 * game time or frames, and looks at the visibility of a light. Column, manager and clock are
 * shared singletons or statics, so the clock and the waiting timeouts are cleared after each test.
 */
#include <gtest/gtest.h>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/modules/main/model/CountDownManager.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "tests/game/modules/main/RoleFixture.h"

namespace game {
namespace {

// Server time in milliseconds. The tests write other times as offsets from it: NOW - 11 minutes is
// something done eleven minutes ago, NOW + 90 * 1000 is due in a minute and a half.
constexpr double NOW = 1.7e12;
constexpr double COUNT_DOWN_MANAGER_MINUTE = 60 * 1000;

class CountDownManagerTest : public test::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // Set before any record, since whether something is due is judged against this clock.
        ServerDateTime::setServerTime(rt::Date{NOW});
        column = orvane::MVCCharge::Instance().fetchSingleton<MainLeftBtnContainer>();
        // The list holds pointers to the column's own fields, so the assignment in the loop fills
        // the column itself and not copies of its references.
        for (rt::Ref<orvane::KUIBmpMC>* light :
             {&column->efLoginReward, &column->efWabao, &column->efHeroTraining, &column->efMailIcon,
              &column->efFirst, &column->efSVIP}) {
            auto descriptor = rt::make<orvane::KUIBmpMCChildVO>();
            descriptor->itemId = "efLight";
            *light = rt::make<orvane::KUIBmpMC>(descriptor);
            (*light)->setVisible(false);
        }
        frames(2); // the lights' pictures are looked for, and not found
        manager = orvane::MVCCharge::Instance().fetchSingleton<CountDownManager>();
        // Nothing is ready unless a test says so.
        auto r = role(10, MAX_ENERGY);
        // Each of the three activities was last done just now, so its waiting time has only begun.
        r->coinDiggingTime = rt::Date{NOW};
        r->diamondDiggingTime = rt::Date{NOW};
        r->heroTrainingTime = rt::Date{NOW};
        // One means that the eggs have been taken; zero would light the super VIP button.
        r->svipGiftsEggs = 1;
        // High enough that no weapon waits. The gift test uses 10 for one that does.
        r->svipGiftsEquipLevel = 40;
        r->svipLoginGiftsTime = rt::Date{NOW + 60 * COUNT_DOWN_MANAGER_MINUTE};
        auto u = user(0);
        u->isSVIP = 1;
        u->rechargeSum = 100;
        // With 2 no first-recharge gift waits; 1 would light the button.
        u->firstRechargeGifts = 2;
        model->setUserVO(u);
        model->setCurrentRoleVO(r);
        model->setLoginNextTime(rt::Date{NOW + 60 * COUNT_DOWN_MANAGER_MINUTE});
    }
    void tearDownService() override {
        ServerDateTime::reset();
        // A count-down still waiting would otherwise fire in a later test.
        orvane::GTimerManager::Instance().removeAllTimeout();
        manager = nullptr;
        column = nullptr;
        RoleFixture::tearDownService();
    }
    RoleVO& theRole() { return *model->currentRoleVO(); }
    static bool lit(const rt::Ref<orvane::KUIBmpMC>& light) { return light->visible(); }
    // Reports a light as claimed, which is the way a taken reward puts it out. A refresh follows
    // the command, so the light comes straight back if something is still due.
    void claimed(std::string_view key) {
        orvane::MVCCharge::Instance().sendCommand<CountDownCommand>(CountDownCommand::light(key, false));
    }

    rt::Ref<MainLeftBtnContainer> column;
    rt::Ref<CountDownManager> manager;
};

TEST_F(CountDownManagerTest, ALoginGiftDueLightsAtOnceAndOneAheadLightsAfterThatMuchGameTime) {
    model->setLoginNextTime(rt::Date{NOW - COUNT_DOWN_MANAGER_MINUTE});
    manager->refresh();
    EXPECT_TRUE(lit(column->efLoginReward));

    claimed(CountDownCommand::LOGIN); // the refresh that follows still finds it due
    EXPECT_TRUE(lit(column->efLoginReward));

    // Put out by hand, because the claim above left it on and the next part needs a dark light.
    column->efLoginReward->setVisible(false);
    // Due in 90 seconds: after 89 it must still be dark, and after 2 more, at 91, it must be lit.
    model->setLoginNextTime(rt::Date{NOW + 90 * 1000});
    manager->refresh();
    play(89 * 1000);
    EXPECT_FALSE(lit(column->efLoginReward));
    play(2000);
    EXPECT_TRUE(lit(column->efLoginReward));
}

TEST_F(CountDownManagerTest, AWaitingCountDownKeepsItsFirstSchedule) {
    model->setLoginNextTime(rt::Date{NOW + 90 * 1000});
    manager->refresh();
    // The earlier time is ignored while the first count-down waits. At 31 seconds the light is
    // still dark, and at 91 the schedule of 90 seconds has run out.
    model->setLoginNextTime(rt::Date{NOW + 30 * 1000});
    manager->refresh();
    play(31 * 1000);
    EXPECT_FALSE(lit(column->efLoginReward));
    play(60 * 1000);
    EXPECT_TRUE(lit(column->efLoginReward));
}

TEST_F(CountDownManagerTest, HeroTrainingLightsAtTheNextFrameFromLevelFifteenOnly) {
    // Level 14 has to come first: the light is not put out between the rounds, so a lit 15 would
    // spoil the check for 14.
    for (int level : {14, 15}) {
        SCOPED_TRACE(level);
        theRole().level = level;
        theRole().heroTrainingTime = rt::Date{NOW - 11 * COUNT_DOWN_MANAGER_MINUTE};
        manager->refresh();
        // Even a training that is long due does not light within refresh itself, unlike the login
        // gift.
        EXPECT_FALSE(lit(column->efHeroTraining));
        frames(2);
        EXPECT_EQ(lit(column->efHeroTraining), level >= CountDownManager::HERO_TRAINING_LEVEL);
    }
}

TEST_F(CountDownManagerTest, GoldAndDiamondDiggingShareOneLight) {
    struct Case {
        const char* name;
        int goldDigsToday;
        double lastGold;
        double lastDiamond;
        bool lit;
    };
    // Either kind is enough to light the button. Gold needs its waiting time over, which 11
    // minutes satisfy and 5 do not, and digs left for the day, which 3 leaves and 10 does not. A
    // diamond dig is ready after 24 hours but not after one.
    for (const Case& c :
         {Case{"gold ready", 3, NOW - 11 * COUNT_DOWN_MANAGER_MINUTE, NOW, true},
          Case{"gold used up for the day", 10, NOW - 11 * COUNT_DOWN_MANAGER_MINUTE, NOW, false},
          Case{"diamond ready though gold is used up", 10, NOW, NOW - 24 * 60 * COUNT_DOWN_MANAGER_MINUTE,
               true},
          Case{"neither ready", 3, NOW - 5 * COUNT_DOWN_MANAGER_MINUTE, NOW - 60 * COUNT_DOWN_MANAGER_MINUTE,
               false}}) {
        SCOPED_TRACE(c.name);
        // A light left on by the case before must not count for this one.
        column->efWabao->setVisible(false);
        theRole().coinDiggingDailyTimes = c.goldDigsToday;
        theRole().coinDiggingTime = rt::Date{c.lastGold};
        theRole().diamondDiggingTime = rt::Date{c.lastDiamond};
        manager->refresh();
        EXPECT_EQ(lit(column->efWabao), c.lit);
    }
}

TEST_F(CountDownManagerTest, ADigTurnsTheSharedLightOffAndItComesBackAtOnceWhenTheOtherKindIsReady) {
    // The last diamond dig is 25 hours old and therefore ready, while gold was dug just now.
    theRole().diamondDiggingTime = rt::Date{NOW - 25 * 60 * COUNT_DOWN_MANAGER_MINUTE};
    manager->refresh();
    ASSERT_TRUE(lit(column->efWabao));
    claimed(CountDownCommand::WABAO_GOLD);
    // The claim puts the light out, but the refresh after it finds the diamond dig ready and
    // lights it again.
    EXPECT_TRUE(lit(column->efWabao));

    // With both kinds just used, nothing relights the button and the claim holds.
    theRole().diamondDiggingTime = rt::Date{NOW};
    claimed(CountDownCommand::WABAO_GOLD);
    EXPECT_FALSE(lit(column->efWabao));
}

TEST_F(CountDownManagerTest, UnreadMailLightsAtTheFirstPollAndReadingItRestartsThePolling) {
    auto unread = rt::make<IntVO>();
    unread->value = 2;
    replies["GetUnreadEmailCounts"] = ok(unread);
    replies["GetEmails"] = ok(rt::make<ArrayVO>());
    manager->refresh();
    // The refresh only starts the polling; the first question goes out one full period later.
    EXPECT_EQ(sent("GetUnreadEmailCounts"), 0);
    play(CountDownManager::MAIL_POLL_PERIOD);
    frames(2);
    EXPECT_EQ(sent("GetUnreadEmailCounts"), 1);
    EXPECT_TRUE(lit(column->efMailIcon));
    // Once unread mail is known there is nothing left to ask, so the polling stops until the list
    // is read.
    EXPECT_FALSE(manager->pollingMail());

    model->requestEmailList();
    frames(2);
    EXPECT_FALSE(lit(column->efMailIcon));
    EXPECT_TRUE(manager->pollingMail());
    // The new period counts from the reading of the list. Two seconds short of its end no second
    // question may have gone out.
    play(CountDownManager::MAIL_POLL_PERIOD - 2000);
    EXPECT_EQ(sent("GetUnreadEmailCounts"), 1);
}

TEST_F(CountDownManagerTest, NoUnreadMailKeepsPolling) {
    // A fresh IntVO carries no unread count, so each answer leaves the light dark and the polling
    // goes on: two periods, two questions.
    replies["GetUnreadEmailCounts"] = ok(rt::make<IntVO>());
    manager->refresh();
    play(2.0 * CountDownManager::MAIL_POLL_PERIOD);
    frames(2);
    EXPECT_EQ(sent("GetUnreadEmailCounts"), 2);
    EXPECT_FALSE(lit(column->efMailIcon));
}

TEST_F(CountDownManagerTest, TheRechargeAndSuperVipGiftsLightFromTheUserAndRole) {
    struct Case {
        const char* name;
        int firstRecharge;
        int rechargeSum;
        int isSVIP;
        int eggs;
        int equipLevel;
        double nextDaily;
        bool first;
        bool svip;
    };
    // The first row is the quiet state, and each later row departs from it for one reason. The
    // first-recharge light comes on for a waiting gift and for a user who never paid; the super
    // VIP light for a user who is not one yet, for eggs, for a weapon or for a daily gift that is
    // due.
    for (const Case& c :
         {Case{"nothing waits", 2, 100, 1, 1, 40, NOW + COUNT_DOWN_MANAGER_MINUTE, false, false},
          Case{"a first-recharge gift", 1, 100, 1, 1, 40, NOW + COUNT_DOWN_MANAGER_MINUTE, true, false},
          Case{"never recharged", 0, 0, 1, 1, 40, NOW + COUNT_DOWN_MANAGER_MINUTE, true, false},
          Case{"not a super VIP", 2, 100, 0, 1, 40, NOW + COUNT_DOWN_MANAGER_MINUTE, false, true},
          Case{"eggs to take", 2, 100, 1, 0, 40, NOW + COUNT_DOWN_MANAGER_MINUTE, false, true},
          Case{"a weapon to take", 2, 100, 1, 1, 10, NOW + COUNT_DOWN_MANAGER_MINUTE, false, true},
          Case{"the daily gift due", 2, 100, 1, 1, 40, NOW - COUNT_DOWN_MANAGER_MINUTE, false, true}}) {
        SCOPED_TRACE(c.name);
        column->efFirst->setVisible(false);
        column->efSVIP->setVisible(false);
        model->userVO()->firstRechargeGifts = c.firstRecharge;
        model->userVO()->rechargeSum = c.rechargeSum;
        model->userVO()->isSVIP = c.isSVIP;
        theRole().svipGiftsEggs = c.eggs;
        theRole().svipGiftsEquipLevel = c.equipLevel;
        theRole().svipLoginGiftsTime = rt::Date{c.nextDaily};
        // No frame is played afterwards: both lights have to be right when refresh returns.
        manager->refresh();
        EXPECT_EQ(lit(column->efFirst), c.first);
        EXPECT_EQ(lit(column->efSVIP), c.svip);
    }
}

} // namespace
} // namespace game
