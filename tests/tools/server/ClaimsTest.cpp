/*
 * Covers what a role may claim, raise or put on: mail rewards, login gifts, task rewards, skills,
 * equipment and guide points. Most tests enter a role, take ids from its start answer or the
 * store, make one valid call and then repeat or vary it to see each refusal. Tests with a second
 * role sign it in under a token of its own, so that both sessions exist side by side. The last
 * test keeps its data in a file and restarts the server to see what lasts.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

using ClaimsTest = GameFixture;

// Operation 1 puts the piece on. The equipment test also sends 0, which the server refuses as
// unreadable.
rt::Value changeEquipmentVO(int piece, int operation = 1) {
    rt::Value vo = rt::Value::object("game.service.vo.ChangeRoleEquipmentVO");
    vo.set("equipmentId", piece);
    vo.set("operation", operation);
    return vo;
}

rt::Value stringVO(std::string_view value) {
    rt::Value vo = rt::Value::object("game.service.vo.StringVO");
    vo.set("value", std::string(value));
    return vo;
}

/// The quantity of the bag entry of that cid in a GetThingsVO's gains, or 0.
int gained(const rt::Value& things, int cid) {
    const rt::Value& items = things["bagItemsList"];
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]["cid"].toInt() == cid)
            return items[i]["qty"].toInt();
    return 0;
}

TEST_F(ClaimsTest, AMailsRewardsAreClaimedOnceAndTheMailLeavesTheList) {
    enter("veteran");
    // Fetching the list also marks the mails as read, which is why the unread count below is 0
    // without a mail being opened.
    rt::Value mails = call("GetEmails", nullptr)["data"]["value"];
    ASSERT_EQ(mails.size(), 4u);
    EXPECT_EQ(mails[0].asObject()->className, "game.service.vo.EmailVO");
    EXPECT_GE(mails[0]["send_time"].asDate()->millis, mails[1]["send_time"].asDate()->millis)
        << "newest first";
    EXPECT_EQ(call("GetUnreadEmailCounts", nullptr)["data"]["value"].toInt(), 0) << "the list has been read";
    int reward = 0;
    int plain = 0;
    // The conditional picks which variable receives the id, so each ends up with the last mail of
    // its kind in the list.
    for (std::size_t i = 0; i < mails.size(); ++i)
        (mails[i]["type"].toInt() == 3 ? reward : plain) = mails[i]["id"].toInt();
    // Kept for the failure messages alone, to tell which reward mail was being claimed.
    std::string detail;
    for (std::size_t i = 0; i < mails.size(); ++i)
        if (mails[i]["id"].toInt() == reward)
            detail = mails[i]["type_detail"].toString();

    rt::Value claim = call("GetEmailGifts", intVO(reward));
    ASSERT_EQ(state(claim), ServerState::success) << detail;
    const rt::Value& things = claim["data"];
    EXPECT_EQ(things.asObject()->className, "game.service.vo.GetThingsVO");
    EXPECT_TRUE(things["roleVO"].isObject());
    EXPECT_TRUE(claim["taskList"].isArray()) << "the tasks ride along";
    // The goods in the mail are left open: potions, stones or coins will do, as long as the sum
    // shows that something arrived.
    EXPECT_GT(gained(things, potion) + gained(things, stone) + things["roleCoins"].toInt(), 0) << detail;

    // The mail has left the list but the server still knows it, so a repeated claim gets another
    // answer than an id that never existed.
    EXPECT_EQ(state(call("GetEmailGifts", intVO(reward))), ServerState::alreadyClaimed);
    EXPECT_EQ(state(call("GetEmailGifts", intVO(plain))), ServerState::notFound)
        << "a plain mail holds nothing";
    EXPECT_EQ(state(call("GetEmailGifts", intVO(99999))), ServerState::notFound);
    // Four mails less the one claimed: the refused calls removed none.
    EXPECT_EQ(call("GetEmails", nullptr)["data"]["value"].size(), 3u);

    // Another role cannot claim the veteran's mail.
    enter("mira", "mira'1,v1.0.0");
    // The id is read from the store, since the list that mira gets holds her own mails. Her claim
    // is answered like one on an unknown id.
    int otherReward = 0;
    for (const MailRow& mail : roles().mailsOf(firstRoleOf("veteran").id))
        if (mail.type == MailRow::rewardType)
            otherReward = static_cast<int>(mail.id);
    ASSERT_NE(otherReward, 0);
    EXPECT_EQ(state(call("GetEmailGifts", intVO(otherReward), "mira'1,v1.0.0")), ServerState::notFound);
}

TEST_F(ClaimsTest, ALoginGiftIsClaimedWhenDueAndTheNextIsDueTomorrow) {
    rt::Value start = enter("mira");
    ASSERT_EQ(start["data"]["loginGiftId"].toInt(), 1);
    int coins = start["data"]["roleVO"]["coins"].toInt();

    // Gifts come in order, so the second is refused while the first is still waiting.
    EXPECT_EQ(state(call("GetLoginGifts", intVO(2))), ServerState::notDueYet) << "not its turn";
    rt::Value claim = call("GetLoginGifts", intVO(1));
    ASSERT_EQ(state(claim), ServerState::success);
    EXPECT_EQ(claim["data"]["roleCoins"].toInt(), 1000);
    EXPECT_EQ(claim["data"]["roleVO"]["coins"].toInt(), coins + 1000);

    rt::Value next = call("GetLoginGiftsData", nullptr)["data"];
    EXPECT_EQ(next["loginGiftId"].toInt(), 2);
    // The test does not fix the moment: the next gift must lie ahead, but by no more than 24
    // hours.
    double due = next["loginGiftTime"].asDate()->millis;
    EXPECT_GT(due, now_);
    EXPECT_LE(due - now_, 24 * hourMillis);
    // Three refusals are told apart: a gift already taken, one whose time has not come, and an id
    // that is not in the table.
    EXPECT_EQ(state(call("GetLoginGifts", intVO(1))), ServerState::alreadyClaimed);
    EXPECT_EQ(state(call("GetLoginGifts", intVO(2))), ServerState::notDueYet);
    EXPECT_EQ(state(call("GetLoginGifts", intVO(7))), ServerState::notFound);

    // The clock moves to the due time exactly, so this also shows that the moment itself counts as
    // due.
    now_ = due;
    rt::Value second = call("GetLoginGifts", intVO(2));
    ASSERT_EQ(state(second), ServerState::success);
    EXPECT_EQ(gained(second["data"], potion), 3);
    EXPECT_EQ(call("GetLoginGiftsData", nullptr)["data"]["loginGiftId"].toInt(), 1)
        << "after the last, the first again";
}

TEST_F(ClaimsTest, ADoneTasksRewardIsClaimedOnceAndTheNextTaskFollows) {
    rt::Value start = enter("veteran");
    // The veteran's first task is already done when the role enters, so its reward can be claimed
    // without playing a battle.
    int task = start["taskList"][0]["id"].toInt();
    int coins = start["data"]["roleVO"]["coins"].toInt();
    int exp = start["data"]["roleVO"]["exp"].toInt();
    rt::Value claim = call("TaskGetReward", intVO(task));
    ASSERT_EQ(state(claim), ServerState::success);
    EXPECT_EQ(claim["data"]["roleVO"]["coins"].toInt(), coins + 500);
    EXPECT_EQ(claim["data"]["roleVO"]["exp"].toInt(), exp + 200);
    EXPECT_EQ(gained(claim["data"], potion), 2);
    // The claimed task leaves the list and its follower takes its place in the same answer, so the
    // client needs no further call.
    ASSERT_EQ(claim["taskList"].size(), 1u);
    const rt::Value& next = claim["taskList"][0];
    EXPECT_EQ(next["cid"].toInt(), secondTask);
    EXPECT_EQ(next["state"].toInt(), 0);
    // Progress holds a pair of id and count for each goal; a new task starts with all counts at
    // zero.
    EXPECT_EQ(next["progress"].toString(), "260004:0,260001:0");

    EXPECT_EQ(state(call("TaskGetReward", intVO(task))), ServerState::alreadyClaimed);
    EXPECT_EQ(state(call("TaskGetReward", intVO(next["id"].toInt()))), ServerState::taskNotDone);
    EXPECT_EQ(state(call("TaskGetReward", intVO(99999))), ServerState::notFound);
}

TEST_F(ClaimsTest, ExperienceRaisesTheLevelAsOftenAsItFills) {
    enter("mira");
    Role role = firstRoleOf("mira");
    // One point short of filling level 1, so the reward must both raise the level and carry the
    // rest over: 99 + 200 - 100 = 199.
    role.exp = 99;
    roles().saveRole(role);
    // 99 + 200 of the task: level 1 takes 100 and level 2 takes 200, so the role reaches 2 with 199,
    // one short of 3.
    roles().addTask(TaskRow{0, role.id, firstTask, TaskRow::mainLine, "260004:1", TaskRow::doneState, false});
    // The row was added with id 0 and the store numbers it, so the real id is read back from the
    // last task of the role.
    int task = static_cast<int>(roles().tasksOf(role.id).back().id);
    rt::Value claim = call("TaskGetReward", intVO(task));
    ASSERT_EQ(state(claim), ServerState::success);
    EXPECT_EQ(claim["data"]["roleVO"]["level"].toInt(), 2);
    EXPECT_EQ(claim["data"]["roleVO"]["exp"].toInt(), 199);

    // A second done task goes straight into the store, because the first one cannot be claimed
    // twice.
    roles().addTask(TaskRow{0, role.id, firstTask, TaskRow::mainLine, "260004:1", TaskRow::doneState, false});
    claim = call("TaskGetReward", intVO(static_cast<int>(roles().tasksOf(role.id).back().id)));
    // 199 + 200 fills level 2 and leaves 199 of level 3's 300.
    EXPECT_EQ(claim["data"]["roleVO"]["level"].toInt(), 3);
    EXPECT_EQ(claim["data"]["roleVO"]["exp"].toInt(), 199);
    // The skill's own state must follow the new level within the same answer, where 0 means not
    // locked.
    EXPECT_EQ(claim["data"]["roleVO"]["skills"][0]["locked"].toInt(), 0) << "the level-3 skill opens";
}

TEST_F(ClaimsTest, ASkillRisesForItsPriceAndNotPastItsOwnersLevel) {
    rt::Value start = enter("veteran");
    int skillId = start["data"]["roleVO"]["skills"][0]["id"].toInt();
    Role role = roles().role(start["data"]["roleVO"]["roleId"].toInt()).value();
    // From level 1: 300 coins and one stone.
    roles().setSkillLevel(skillId, 1);
    // Coins and stones are noted before the upgrade, as the checks below need the amounts from
    // which the price was taken.
    int stones = roles().stackOf(role.id, stone)->qty;

    rt::Value answer = call("SkillUpgrade", intVO(skillId));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.SkillUpgradeResultVO");
    EXPECT_EQ(result["skillVO"]["level"].toInt(), 2);
    EXPECT_EQ(result["roleCoins"].toInt(), role.coins - 300);
    EXPECT_EQ(result["unitVO"].asObject()->className, "game.service.vo.RoleVO");
    ASSERT_EQ(result["itemsChangeList"].size(), 1u);
    EXPECT_EQ(result["itemsChangeList"][0]["cid"].toInt(), stone);
    // The change list carries the quantity that is left, not the difference, so one stone paid
    // shows as stones - 1.
    EXPECT_EQ(result["itemsChangeList"][0]["qty"].toInt(), stones - 1);

    // The first two cases are short of one part of the price and have plenty of the other. The
    // last two have enough of both and fail on the skill's level: 3 has no price row, and 30 is as
    // high as the owner.
    struct Case {
        const char* what;
        int coins;
        int stones;
        int level;
        int state;
    };
    for (const Case& c : {
             Case{"too few coins", 599, 10, 2, ServerState::notEnoughCoins},
             Case{"too few stones", 5000, 1, 2, ServerState::notEnoughItems},
             Case{"no price above the table", 5000, 10, 3, ServerState::skillCannotRise},
             Case{"the owner's level reached", 5000, 10, 30, ServerState::skillCannotRise},
         }) {
        // The role is read afresh, and coins, stones and skill level are all set again, so each
        // case stands by itself.
        role = roles().role(role.id).value();
        role.coins = c.coins;
        roles().saveRole(role);
        roles().setItemQty(roles().stackOf(role.id, stone)->id, c.stones);
        roles().setSkillLevel(skillId, c.level);
        EXPECT_EQ(state(call("SkillUpgrade", intVO(skillId))), c.state) << c.what;
        // Coins, stones and level are all compared, since a shortage found late could leave part
        // of the price taken: with one stone, for example, the 5000 coins must still be there.
        EXPECT_EQ(roles().role(role.id)->coins, c.coins) << c.what << ": nothing is taken";
        EXPECT_EQ(roles().stackOf(role.id, stone)->qty, c.stones) << c.what;
        EXPECT_EQ(roles().skill(skillId)->level, c.level) << c.what;
    }

    // A skill not yet unlocked, and one of another role, cannot rise.
    int locked = 0;
    for (const SkillRow& own : roles().skillsOf(role.id, 0))
        if (own.cid == 200005)
            locked = static_cast<int>(own.id);
    // At level 10 the role is too low for this skill. The 5000 coins, with the ten stones left by
    // the last case, rule out the price as the reason for the refusal.
    Role low = roles().role(role.id).value();
    low.level = 10;
    low.coins = 5000;
    roles().saveRole(low);
    EXPECT_EQ(state(call("SkillUpgrade", intVO(locked))), ServerState::skillCannotRise);
    enter("mira", "mira'1,v1.0.0");
    // The id is a real one, but it belongs to the veteran, so for mira it is answered as not
    // found.
    EXPECT_EQ(state(call("SkillUpgrade", intVO(skillId), "mira'1,v1.0.0")), ServerState::notFound);
}

TEST_F(ClaimsTest, PuttingOnAPieceTakesOffTheOneInItsSlot) {
    rt::Value start = enter("veteran");
    const rt::Value& pieces = start["data"]["bagDataVO"]["equipments"];
    int worn = 0;
    int spare = 0;
    // Sorts the pieces by whether they are worn. The veteran has one of each for the same slot,
    // which is what the swap needs.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        (pieces[i]["isWear"].toBool() ? worn : spare) = pieces[i]["id"].toInt();
    ASSERT_NE(spare, 0);
    rt::Value answer = call("RoleChangeEquipment", changeEquipmentVO(spare));
    ASSERT_EQ(state(answer), ServerState::success);
    // Still a single piece: the spare took the slot over and was not added beside the old one.
    ASSERT_EQ(answer["data"]["equipments"].size(), 1u);
    EXPECT_EQ(answer["data"]["equipments"][0]["id"].toInt(), spare);
    EXPECT_GT(answer["data"]["attP"].toInt(), start["data"]["roleVO"]["attP"].toInt())
        << "the spare is strengthened";
    // The answer shows the new piece only, so the store is asked whether the old one is really
    // off.
    EXPECT_FALSE(roles().item(worn)->worn);

    std::int64_t roleId = start["data"]["roleVO"]["roleId"].toInt();
    // Both weapons are put into the role's own bag, so that the refusals come from the rules of
    // wearing and not from a missing item.
    int high = static_cast<int>(roles().addItem(ItemRow{0, roleId, highWeapon, 1, false, 0}));
    int foreign = static_cast<int>(roles().addItem(ItemRow{0, roleId, otherKindsWeapon, 1, false, 0}));
    int potionStack = static_cast<int>(roles().stackOf(roleId, potion)->id);
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(high))), ServerState::cannotWear);
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(foreign))), ServerState::cannotWear);
    // The potions are in the bag too, but they are no equipment, so the id counts as not found and
    // not as something that cannot be worn.
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(potionStack))), ServerState::notFound);
    // The piece itself is fine, as the first call has shown; the operation alone makes this
    // request unreadable.
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(spare, 0))),
              ServerState::unreadableRequest);
    enter("mira", "mira'1,v1.0.0");
    EXPECT_EQ(state(call("RoleChangeEquipment", changeEquipmentVO(worn), "mira'1,v1.0.0")),
              ServerState::notFound);
}

TEST_F(ClaimsTest, KeyPointsAreKeptOnceAndComeBackWithTheRole) {
    rt::Value start = enter("mira");
    int roleId = start["data"]["roleVO"]["roleId"].toInt();
    // The first point is sent twice. The repeat succeeds like the others but must not add a second
    // entry.
    for (const char* point : {"rookieBattle", "bagGuide", "rookieBattle"}) {
        rt::Value answer = call("SaveGuideKeyPoints", stringVO(point));
        EXPECT_EQ(state(answer), ServerState::success);
        EXPECT_TRUE(answer["data"].isNull());
    }
    // An empty point and one of 65 letters are both turned away, and neither shows up among the
    // points read back below.
    EXPECT_EQ(state(call("SaveGuideKeyPoints", stringVO(""))), ServerState::unreadableRequest);
    EXPECT_EQ(state(call("SaveGuideKeyPoints", stringVO(std::string(65, 'k')))),
              ServerState::unreadableRequest);
    rt::Value again = call("GameStart", intVO(roleId));
    const rt::Value& points = again["data"]["roleVO"]["guideKeyPoints"];
    // Three saves leave two points, in the order in which each was first sent.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].toString(), "rookieBattle");
    EXPECT_EQ(points[1].toString(), "bagGuide");
}

TEST_F(ClaimsTest, ProgressIsInTheFileAndThePasswordIsNot) {
    std::filesystem::path file = content_ / "progress.sqlite";
    startServer(file);
    // This first login fixes the account's password, against which the later sign-ins are checked.
    call("UserLogin", ServerFixture::regUser("veteran", "s3cret-word"));
    int roleId = signIn("veteran", token, "s3cret-word")["data"]["roles"][0]["roleId"].toInt();
    call("GameStart", intVO(roleId));
    ASSERT_EQ(state(call("GetLoginGifts", intVO(1))), ServerState::success);
    // The server is started again on the same file, so whatever the calls below still know must
    // have come from there.
    startServer(file);

    EXPECT_EQ(state(signIn("veteran", "later'1,v1.0.0", "wrong")), ServerState::wrongPassword);
    // A new token is used, so the progress is shown to belong to the account and role and not to
    // the earlier session.
    ASSERT_EQ(state(signIn("veteran", "later'1,v1.0.0", "s3cret-word")), ServerState::success);
    rt::Value start = call("GameStart", intVO(roleId), "later'1,v1.0.0");
    EXPECT_EQ(start["data"]["loginGiftId"].toInt(), 2);
    EXPECT_EQ(state(call("GetLoginGifts", intVO(1), "later'1,v1.0.0")), ServerState::alreadyClaimed);
    // The server is destroyed before the file is read, so that its data base is closed and nothing
    // is still held back from the file.
    server_.reset();

    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened would read as empty, and the search for the password would
    // then pass without having looked at anything.
    EXPECT_GT(bytes.size(), 0u);
    EXPECT_EQ(bytes.find("s3cret-word"), std::string::npos);
}

} // namespace
} // namespace practice
