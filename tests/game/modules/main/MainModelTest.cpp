/*
 * Tests the main model through its public calls and through commands, with canned answers in place
 * of the server. A test puts a reply under a request's name, makes the call, plays frames until
 * the answer has arrived, and then compares the model's values with what the fixture's watcher was
 * told. Time-driven parts, energy and heartbeat, are moved on with play. The last suite uses a
 * fixture with real files, because the model reads its skills file at the moment it is made.
 */
#include <gtest/gtest.h>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/utils/ServerDateTime.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "game/service/HTTPServiceErrorCommand.h"
#include "runtime/bytes/ByteArray.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/game/modules/main/RoleFixture.h"

namespace game {
namespace {

class MainModelTest : public test::RoleFixture {
protected:
    // Heartbeat answers move the static server clock, which would otherwise stay moved for later
    // tests.
    void TearDown() override {
        ServerDateTime::reset();
        RoleFixture::TearDown();
    }
    // Builds an answer in which user and news may be null. A null account means that the server
    // sends no user along, and the model must then keep its own.
    static rt::Value heartbeat(const rt::Value& news, rt::Ref<UserVO> account = nullptr,
                               double clock = 1.0e12) {
        auto beat = rt::make<HeartbeatVO>();
        beat->serverTime = rt::make<DateVO>();
        beat->serverTime->value = rt::Date{clock};
        beat->user = std::move(account);
        beat->news = news;
        return beat;
    }
    // Builds a gain of a number of diamonds, negative for a loss. Without a role it must leave the
    // role record alone.
    static rt::Value things(int diamonds, rt::Ref<RoleVO> after = nullptr) {
        auto gain = rt::make<GetThingsVO>();
        gain->userDiamonds = diamonds;
        gain->svipRechargeFreediamond = 0;
        gain->roleVO = std::move(after);
        return gain;
    }
};

// Energy.

TEST_F(MainModelTest, EnergyRisesAfterTheServersSpanThenEverySixMinutesUpToTheMaximum) {
    // The last argument is the span in seconds until the next point. After 9 seconds nothing has
    // changed, and after 10.5 the first point is there.
    model->setCurrentRoleVO(role(5, MAX_ENERGY - 2, 10));
    play(9000);
    EXPECT_EQ(model->energy(), MAX_ENERGY - 2);
    play(1500);
    EXPECT_EQ(model->energy(), MAX_ENERGY - 1);
    // Half a second of the new span has already passed, so this stops 1.5 seconds before the next
    // point, and the 2.5 seconds after it carry the energy over to the maximum.
    play(MainModel::ENERGY_POINT_SECONDS * 1000.0 - 2000);
    EXPECT_EQ(model->energy(), MAX_ENERGY - 1);
    play(2500);
    EXPECT_EQ(model->energy(), MAX_ENERGY);
    play(MainModel::ENERGY_POINT_SECONDS * 1000.0 + 1000);
    EXPECT_EQ(model->energy(), MAX_ENERGY);
    // One push for each point gained and none for the time spent at the maximum.
    EXPECT_EQ(watcher->energies, (std::vector<int>{MAX_ENERGY - 1, MAX_ENERGY}));
}

TEST_F(MainModelTest, ARecordBelowTheMaximumWithNoSpanLeftGainsAPointAtTheNextFrame) {
    // A span of zero is a point already due: it comes with the next frame and not after a whole
    // new span.
    model->setCurrentRoleVO(role(5, 10, 0));
    frames(1);
    EXPECT_EQ(model->energy(), 11);
}

TEST_F(MainModelTest, NoRecoveryRunsAtOrAboveTheMaximumNotEvenALeftoverOne) {
    struct Case {
        const char* name;
        int before; // energy of an earlier record, whose recovery may still run; -1 for none
        int now;
    };
    for (const Case& c : {Case{"at the maximum", -1, MAX_ENERGY}, Case{"above it", -1, MAX_ENERGY + 5},
                          Case{"at it after a record below", MAX_ENERGY - 1, MAX_ENERGY}}) {
        SCOPED_TRACE(c.name);
        // Leaves a recovery with one second to go. The record set next is already full, so the old
        // recovery has to be cancelled or it would push the energy over the maximum.
        if (c.before >= 0)
            model->setCurrentRoleVO(role(5, c.before, 1));
        model->setCurrentRoleVO(role(5, c.now, 1));
        // Longer than the one second left and a whole span together, so a recovery that still ran
        // would show.
        play(MainModel::ENERGY_POINT_SECONDS * 1000.0 + 2000);
        EXPECT_EQ(model->energy(), c.now);
    }
}

// The role record.

TEST_F(MainModelTest, TheFirstRoleFindsItsClassAndALevelUpAlertsOnceWithTheFinalLevelsSkills) {
    // There is no earlier level to compare with, so the first record raises no alert, whatever its
    // level.
    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    EXPECT_EQ(boxCount(), 0);
    ASSERT_TRUE(model->roleCUnitVO());
    EXPECT_EQ(model->roleCUnitVO()->name_lang_id, 891001);

    // A jump from level 5 to 8 opens a single box, which lists the skills of level 8.
    model->setCurrentRoleVO(role(8, MAX_ENERGY));
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(topBoxText("txtContent"), "新技能：'旋风斩' '裂地击' ");
    EXPECT_EQ(topBoxText("txtTitle"), "升级");
    EXPECT_EQ(watcher->roles, 2);

    closeTopBox();
    // The same level again is no level-up, even though a new record object is set.
    model->setCurrentRoleVO(role(8, MAX_ENERGY));
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(MainModelTest, ALevelThatUnlocksNoSkillShowsNoAlert) {
    model->setCurrentRoleVO(role(6, MAX_ENERGY));
    auto next = role(7, MAX_ENERGY);
    model->setCurrentRoleVO(next);
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(MainModelTest, BeastsInBattleAreTheFirstThreeThatFightInListOrder) {
    // The second argument tells whether the beast fights. Beast 2 does not and is skipped, and
    // beast 5 does but comes after the first three, which leaves 1, 3 and 4.
    model->setBeasts(std::vector<rt::Ref<UnitVO>>{beast(1, true), beast(2, false), beast(3, true),
                                                  beast(4, true), beast(5, true)});
    std::vector<int> ids;
    for (const rt::Ref<UnitVO>& b : model->getBeastsInBattle())
        ids.push_back(b->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));

    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    rt::Ref<RoleAndBeastsVO> me = model->meRoleAndBeast();
    EXPECT_EQ(me->role, model->currentRoleVO());
    EXPECT_EQ(me->beasts.size(), 3u);
    // Asking again gives the same object, so a holder of it and a later caller share one record.
    EXPECT_EQ(model->meRoleAndBeast(), me);

    // The setter also takes a dynamic array, and it replaces the whole list, so the earlier
    // fighters are gone.
    model->setBeasts(rt::Value::array({beast(6, false)}));
    EXPECT_TRUE(model->getBeastsInBattle().empty());
}

TEST_F(MainModelTest, TheWornPieceOfASlotIsFoundAndAnEmptySlotGivesNothing) {
    auto r = role(5, MAX_ENERGY);
    auto helmet = rt::make<EquipmentVO>();
    helmet->type = 2;
    r->equipments = rt::Value::array({helmet});
    model->setCurrentRoleVO(r);
    // The very object from the role's list comes back, not a copy of it.
    EXPECT_EQ(model->getEqByLocalType(2), helmet);
    EXPECT_FALSE(model->getEqByLocalType(3));
}

// Gains.

TEST_F(MainModelTest, GainsApplyTheRoleOnlyWhenTheyBringOneAndDiamondsOnlyWhenTheyChange) {
    struct Case {
        const char* name;
        int diamonds;
        bool withRole;
        int diamondAfter;
        int coinsAfter;
        std::size_t diamondPushes;
    };
    // From 100 diamonds, 30 gives 130 and -20 gives 80, each with one push. The role alone leaves
    // the diamonds at 100 without a push and brings its coins, 4321 in place of 1000.
    for (const Case& c :
         {Case{"diamonds alone", 30, false, 130, 1000, 1}, Case{"a loss", -20, false, 80, 1000, 1},
          Case{"a role alone", 0, true, 100, 4321, 0}}) {
        SCOPED_TRACE(c.name);
        model->setUserVO(user(100));
        // Set to something other than the gain's zero, so that the check at the end shows the
        // value is taken over in all three cases, even when no diamonds change.
        model->userVO()->svipRechargeFreediamond = 9;
        model->setCurrentRoleVO(role(5, MAX_ENERGY));
        // Drops what setting the user may have pushed, so that only the gain's own pushes are
        // counted.
        watcher->diamonds.clear();
        auto after = role(5, MAX_ENERGY);
        after->coins = 4321;
        orvane::MVCCharge::Instance().sendCommand<UpdateRoleFromGetThingsVOCommond>(
            things(c.diamonds, c.withRole ? after : nullptr));
        EXPECT_EQ(model->diamond(), c.diamondAfter);
        EXPECT_EQ(model->coins(), c.coinsAfter);
        EXPECT_EQ(watcher->diamonds.size(), c.diamondPushes);
        EXPECT_EQ(model->userVO()->svipRechargeFreediamond, 0);
    }
}

TEST_F(MainModelTest, GainedItemsJoinTheBagAndAnUpgradeSetsTheCountsOfWhatItSpent) {
    auto bag = orvane::MVCCharge::Instance().fetchSingleton<BagModel>();
    // The bag needs its lists before a gain can add to them, so it starts with three empty ones.
    auto content = rt::make<BagDataVO>();
    content->equipments = rt::Value::array();
    content->Items = rt::Value::array();
    content->eggs = rt::Value::array();
    bag->setBagData(content);
    auto potion = rt::make<ItemVO>();
    potion->cid = 400001;
    potion->item_type = BagModel::ITEM_TYPE_PROP;
    potion->qty = 3;
    auto gain = things(0).as<GetThingsVO>();
    gain->bagItemsList = rt::Value::array({potion});
    orvane::MVCCharge::Instance().sendCommand<UpdateRoleFromGetThingsVOCommond>(gain);
    ASSERT_TRUE(bag->getBagItemVOByCID(400001));
    EXPECT_EQ(bag->getBagItemVOByCID(400001)->qty, 3);

    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    auto spent = rt::make<ItemChangeResultVO>();
    spent->cid = 400001;
    // The quantity is what is left, not what was used: the count goes from 3 to 1. Subtracting it
    // would give 2.
    spent->qty = 1;
    auto result = rt::make<SkillUpgradeResultVO>();
    result->unitVO = role(5, MAX_ENERGY);
    result->skillVO = skill(2, 200002);
    result->itemsChangeList = rt::Value::array({spent});
    replies["SkillUpgrade"] = ok(result);
    model->requestUpgradeSkill(rt::make<IntVO>());
    frames(2);
    EXPECT_EQ(bag->getBagItemVOByCID(400001)->qty, 1);
}

// The heartbeat.

TEST_F(MainModelTest, TheFirstHeartbeatGoesOutOnePeriodAfterTheStartAndASecondStartKeepsThePeriod) {
    model->startHeartBeat();
    play(MainModel::HEART_BEAT_TIME - 1000);
    // Comes one second before the period ends. Had it begun a new period, the heartbeat expected
    // after the next second would not go out.
    model->startHeartBeat();
    EXPECT_EQ(sent("Heartbeat"), 0);
    play(1000);
    EXPECT_EQ(sent("Heartbeat"), 1);
    play(MainModel::HEART_BEAT_TIME);
    EXPECT_EQ(sent("Heartbeat"), 2);
    model->stopHeartBeat();
    // Three periods without a further request show that the stop holds.
    play(3 * MainModel::HEART_BEAT_TIME);
    EXPECT_EQ(sent("Heartbeat"), 2);
}

TEST_F(MainModelTest, AHeartbeatAnswerSetsTheClockAndReplacesTheUserOnlyWhenItCarriesOne) {
    model->setUserVO(user(100));
    // An answer with no user and an empty news list: only the clock may change.
    replies["Heartbeat"] = ok(heartbeat(rt::Value::array()));
    model->startHeartBeat();
    play(MainModel::HEART_BEAT_TIME);
    frames(2);
    // The clock runs on during the frames played after the answer, hence the tolerance of a
    // second.
    EXPECT_NEAR(ServerDateTime::getServerTime().millis, 1.0e12, 1000);
    EXPECT_EQ(model->diamond(), 100);
    // No push either, which shows that the user was left alone and not replaced by an equal one.
    EXPECT_TRUE(watcher->diamonds.empty());
    EXPECT_TRUE(model->sysNews().empty());

    // Null news must be taken as no news, here together with a new user.
    replies["Heartbeat"] = ok(heartbeat(nullptr, user(250)));
    play(MainModel::HEART_BEAT_TIME);
    frames(2);
    EXPECT_EQ(model->diamond(), 250);
    EXPECT_EQ(watcher->diamonds, std::vector<int>{250});
}

TEST_F(MainModelTest, NewsNamesItsRecordsStartsTheTickerAndTheQueueKeepsTheTenNewest) {
    // The first entry is the id of the text and the others fill it in. The string goes in as it
    // is, while the number 300001 is turned into the name of its record, 体力药水.
    replies["Heartbeat"] = ok(heartbeat(rt::Value::array({890934, "阿强", 300001})));
    model->startHeartBeat();
    play(MainModel::HEART_BEAT_TIME);
    frames(2);
    // The ticker has taken the first text out of the queue.
    auto ticker = orvane::MVCCharge::Instance().fetchSingleton<MainLeftBtnContainer>();
    EXPECT_EQ(ticker->currentNews(), std::string(MainModel::NEWS_LEAD_SPACES, ' ') + "阿强购得体力药水");
    EXPECT_TRUE(model->sysNews().empty());

    replies["Heartbeat"] = ok(heartbeat(rt::Value::array({900077})));
    // Two more rounds than the queue can hold, so it has to drop entries to stay at its limit.
    for (std::size_t i = 0; i < MainModel::MAX_NEWS + 2; ++i) {
        play(MainModel::HEART_BEAT_TIME);
        frames(2);
    }
    EXPECT_EQ(model->sysNews().size(), MainModel::MAX_NEWS);
}

TEST_F(MainModelTest, EveryServerStateBelowTheLimitStopsTheHeartbeatAndNoOtherDoes) {
    struct Case {
        int state;
        bool stops;
    };
    // The limit lies between -1024, which keeps the heartbeat going, and -1025, which stops it.
    // Positive states do not touch it.
    for (const Case& c : {Case{-1025, true}, Case{-1026, true}, Case{-2000, true}, Case{-1024, false},
                          Case{64, false}, Case{3, false}}) {
        SCOPED_TRACE(c.state);
        // After a case that did not stop it the heartbeat is still running, and this second start
        // changes nothing.
        model->startHeartBeat();
        orvane::MVCCharge::Instance().sendCommand<HTTPServiceErrorCommand>(c.state);
        EXPECT_EQ(model->heartBeatRunning(), !c.stops);
    }
    // Stopped and started again, so that a full new period lies ahead when the error arrives.
    model->stopHeartBeat();
    model->startHeartBeat();
    orvane::MVCCharge::Instance().sendCommand<HTTPServiceErrorCommand>(-1025);
    // Checks the timer itself as well as the running flag: in two periods not one request may go
    // out.
    play(2 * MainModel::HEART_BEAT_TIME);
    EXPECT_EQ(sent("Heartbeat"), 0);
}

// Mails and login gifts.

TEST_F(MainModelTest, TheMailListIsTheLastAnswersAndAnAnswerWithoutAListEmptiesIt) {
    auto list = rt::make<ArrayVO>();
    list->value = rt::Value::array({rt::make<EmailVO>(), rt::make<EmailVO>()});
    replies["GetEmails"] = ok(list);
    model->requestEmailList();
    frames(2);
    EXPECT_EQ(model->mails().size(), 2u);

    // Two kinds of empty answer, no record at all and a record without a list. Both must clear the
    // two mails loaded before instead of keeping them.
    for (const rt::Value& empty : {rt::Value(nullptr), rt::Value(rt::make<ArrayVO>())}) {
        replies["GetEmails"] = ok(empty);
        model->requestEmailList();
        frames(2);
        EXPECT_TRUE(model->mails().empty());
    }
    // One push for each answer, the filled one and the two empty ones.
    EXPECT_EQ(watcher->mailLists, 3);
}

TEST_F(MainModelTest, ALoginGiftAppliesOnlyOnSuccessAndThenAsksForTheNextGift) {
    model->setUserVO(user(100));
    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    // The answer carries a gift of 50 together with state 64. The state decides: nothing is
    // credited, and no question about the next gift follows.
    replies["GetLoginGifts"] = ok(things(50), 64);
    model->requestLoginReward(2);
    frames(2);
    EXPECT_EQ(model->diamond(), 100);
    EXPECT_EQ(sent("GetLoginGiftsData"), 0);
    closeTopBox(); // the state's own text

    auto next = rt::make<StartGameVO>();
    next->loginGiftId = 3;
    next->loginGiftTime = rt::Date{2.0};
    replies["GetLoginGifts"] = ok(things(50));
    replies["GetLoginGiftsData"] = ok(next);
    model->requestLoginReward(2);
    // Time for two round trips, since the next gift is only asked for once the first answer has
    // arrived.
    frames(8);
    EXPECT_EQ(model->diamond(), 150);
    EXPECT_EQ(model->loginRewardIndex(), 3);
    EXPECT_EQ(model->loginNextTime().millis, 2.0);
    EXPECT_EQ(watcher->loginRewards, std::vector<int>{3});
}

TEST_F(MainModelTest, AMailGiftAppliesAlsoWithAStateThatReachesTheCallback) {
    model->setUserVO(user(100));
    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    // The same state 64 as in the login gift test, but here the 5 diamonds are credited all the
    // same: 100 becomes 105.
    replies["GetEmailGifts"] = ok(things(5), 64);
    model->requestEmailGifts(11);
    frames(8);
    EXPECT_EQ(model->diamond(), 105);
    // The request carries the mail's id, and it is the last one received, so no other request came
    // after it.
    EXPECT_EQ(rt::cast<IntVO>(received.back().envelope.as<HTTPRequestVO>()->data)->value, 11);
}

// Skill upgrades.

TEST_F(MainModelTest, ARoleSkillUpgradeReplacesTheSkillInTheListTheWindowsHoldAndSetsTheCoins) {
    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    // Taken before the upgrade, as a window would hold it. The new skill has to be put into this
    // same list, because a replaced list would leave such holders with the old level.
    rt::Value kept = model->roleSkills();
    auto result = rt::make<SkillUpgradeResultVO>();
    result->unitVO = role(5, MAX_ENERGY);
    result->skillVO = skill(2, 200002);
    result->skillVO->level = 4;
    // The new amount comes from this field of the result, and it is announced once.
    result->roleCoins = 777;
    replies["SkillUpgrade"] = ok(result);
    auto which = rt::make<IntVO>();
    which->value = 2;
    model->requestUpgradeSkill(which);
    frames(2);
    EXPECT_EQ(kept[1].as<SkillVO>()->level, 4);
    EXPECT_EQ(model->coins(), 777);
    EXPECT_EQ(watcher->coins, std::vector<int>{777});
}

TEST_F(MainModelTest, ABeastSkillUpgradeReplacesTheSkillOfTheFirstBeastThatHasIt) {
    model->setCurrentRoleVO(role(5, MAX_ENERGY));
    // Both beasts are made with the number 9, so it cannot tell them apart. Only the second has
    // skill 31, and the search has to go by the skill.
    auto first = beast(9, true);
    first->skills = rt::Value::array({skill(30, 200017, 9)});
    auto second = beast(9, false);
    second->skills = rt::Value::array({skill(31, 200018, 9)});
    model->setBeasts(std::vector<rt::Ref<UnitVO>>{first, second});
    auto result = rt::make<SkillUpgradeResultVO>();
    result->unitVO = beast(9, false);
    result->skillVO = skill(31, 200018, 9);
    result->skillVO->level = 2;
    replies["SkillUpgrade"] = ok(result);
    model->requestUpgradeSkill(rt::make<IntVO>());
    frames(2);
    EXPECT_EQ(second->skills[0].as<SkillVO>()->level, 2);
    // The beast object stays in the list and only its skill changes; the unitVO of the result does
    // not take its place.
    EXPECT_EQ(model->beasts()[1], second);
}

// The skills configuration.

TEST_F(MainModelTest, TheSkillsFileGivesSettingsByIdAndNothingWhenMissingOrUnreadable) {
    EXPECT_TRUE(model->getSkillCfg(200017).isUndefined());

    rt::Value settings = rt::Value::object();
    settings.set("200017", rt::Value::object().set("activeX", 30));
    auto file = rt::make<rt::ByteArray>();
    // The reader expects a header string before the settings object, so the two have to be written
    // in this order.
    file->writeUTF("header");
    file->writeObject(settings);
    model->readSkillConfig(file->bytes());
    EXPECT_EQ(model->getSkillCfg(200017)["activeX"].toInt(), 30);
    EXPECT_TRUE(model->getSkillCfg(200018).isUndefined());

    // Too short for a header and a settings object. The failed read must also drop the settings of
    // the earlier one, so id 200017 is unknown again.
    model->readSkillConfig(rt::Bytes{0, 9, 'x'});
    EXPECT_TRUE(model->getSkillCfg(200017).isUndefined());
}

} // namespace
} // namespace game

namespace game {
namespace {

// Works on a real folder of files, which the role fixture's canned replies do not cover.
class MainModelSkillsFileTest : public test::AssetsFixture {};

TEST_F(MainModelSkillsFileTest, TheModelReadsTheSkillsFileWhenItIsMadeAndAMissingOneShowsNothing) {
    auto file = rt::make<rt::ByteArray>();
    file->writeUTF("tq418Skill 1");
    file->writeObject(rt::Value::object().set("200029", rt::Value::object().set("flightshot", 420)));
    // Has to be on disk before the model is fetched, because making the model is what starts the
    // reading.
    writeFile(std::string(MainModel::SKILLS_PATH), file->bytes());
    auto model = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
    frames(3);
    EXPECT_EQ(model->getSkillCfg(200029)["flightshot"].toInt(), 420);

    // Without this the next fetch would return the same model with its settings already read, and
    // the missing file would never be looked for.
    orvane::MVCCharge::Instance().delSingleton(rt::classInfo<MainModel>(), true);
    std::filesystem::remove(folder_ / MainModel::SKILLS_PATH);
    model = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
    frames(3);
    EXPECT_TRUE(model->getSkillCfg(200029).isUndefined());
    // The skills file is optional: its absence leaves the settings undefined and shows the player
    // no notice.
    EXPECT_FALSE(LoadFailureNotice::isShown());
}

} // namespace
} // namespace game
