/*
 * Drives the task window from an arriving answer to what the player sees and sends. Lists go in
 * through the receive command, which fills the task model; the window takes them up at its next
 * show, or within a few frames if it is open. Claims are made by tapping the stage, and the tests
 * then read the commands recorded by the fixture and feed answers back. The window is built at its
 * first show, so a test reads its parts after showWindow.
 */
#include <gtest/gtest.h>

#include "game/common/components/BlingTipEffect.h"
#include "game/modules/task/commands/TaskReceiveCommand.h"
#include "game/modules/task/models/TaskModel.h"
#include "game/modules/task/views/TaskProgressComp.h"
#include "game/modules/task/views/TaskWindow.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

class TaskWindowTest : public test::RewardsFixture {
protected:
    // These two give the stage point that the claim tests tap. It has to lie on the claim button,
    // so it must move along with the layout.
    static constexpr double CLAIM_X = 640 + 278 + 10;
    static constexpr double CLAIM_Y = 384 + 160 + 10;
    // Length of the seal clip made in SetUp; the wait for its end is worked out from it.
    static constexpr int SEAL_FRAMES = 10;

    void SetUp() override {
        RewardsFixture::SetUp();
        // The seal's package is written before the window is fetched, so that it is there when the
        // finish effect is loaded.
        writeFile(orvane::KUIBmpMC::urlOf("BSUITaskFinish"),
                  package("Seal", document("Bmpd_8_Seal", plain(SEAL_FRAMES))));
        window = registry().fetchView<TaskWindow>();
        window->registerKUI(TaskWindow::LAYOUT);
    }
    void tearDownContent() override {
        window = nullptr;
        RewardsFixture::tearDownContent();
    }
    /// A task list riding on an answer, as the request service hands it over.
    void arrive(std::vector<rt::Ref<TaskVO>> tasks) {
        auto answer = rt::make<HTTPResponseVO>();
        std::vector<rt::Value> values(tasks.begin(), tasks.end());
        answer->taskList = rt::Value::array(std::move(values));
        // The list takes the command's path instead of going straight into the model, so the tests
        // cover the window's reaction to a real answer as well.
        registry().sendCommand<TaskReceiveCommand>(rt::Value(answer));
    }
    static rt::Ref<TaskVO> task(int id, int cid, int state, std::string progress) {
        auto vo = rt::make<TaskVO>();
        vo->id = id;
        vo->cid = cid;
        // Cid 260001 makes a main-line task, and the model keeps one of those, so a list made here
        // should hold that cid at most once.
        vo->type = cid == 260001 ? TaskModel::TYPE_MAIN_LINE : 2;
        vo->state = state;
        vo->progress = std::move(progress);
        return vo;
    }
    void showWindow() {
        window->show(false);
        // The lists fill over the frames after a show, so nothing is read before these have run.
        frames(6);
    }
    std::string progressLine(int line) {
        rt::Ref<TaskProgressComp> progress = registry().fetchSingleton<TaskProgressComp>();
        rt::DisplayObjectContainer* item = line == 1   ? progress->progressItem1.get()
                                           : line == 2 ? progress->progressItem2.get()
                                                       : progress->progressItem3.get();
        // A hidden line gives a marker instead of its text, so that text left over from another
        // task cannot satisfy a test.
        if (!item->visible())
            return "(hidden)";
        return dynamic_cast<rt::TextField*>(item->getChildByName(TaskProgressComp::LINE_TEXT))->text();
    }
    std::vector<std::string> rewardsShown() {
        std::vector<std::string> rewards;
        for (const rt::Ref<orvane::ListItem>& item : window->listReward->allItems())
            rewards.push_back(item->data()["cid"].toString() + ":" + item->data()["qty"].toString());
        return rewards;
    }

    rt::Ref<TaskWindow> window;
};

TEST_F(TaskWindowTest, AListThatArrivesWhileHiddenShowsAtTheNextShowAndOneWhileShownAtOnce) {
    arrive({task(1, 260002, 0, "260001:100001:2")});
    EXPECT_FALSE(window->isViewInited()) << "a list alone builds no window";
    showWindow();
    ASSERT_TRUE(window->chosenTask());
    EXPECT_EQ(window->chosenTask()->id, 1);
    // Showing the window has used up the change, which lowers the model's flag.
    EXPECT_FALSE(registry().fetchModel<TaskModel>()->onChanged());

    // Task 2 arrives second but has state 2 against 0, so the sort puts it first and the choice
    // moves to it without a new show.
    arrive({task(1, 260002, 0, "260001:100001:2"), task(2, 260001, 2, "260004:1")});
    frames(4);
    ASSERT_TRUE(window->chosenTask());
    EXPECT_EQ(window->chosenTask()->id, 2) << "the done task sorts first and is chosen";
    EXPECT_TRUE(window->bnComplete->visible());

    window->hide();
    // While the window is hidden the flag stays raised, which is what tells the next show to read
    // the list again.
    arrive({task(3, 260002, 1, "260001:100001:4")});
    EXPECT_TRUE(registry().fetchModel<TaskModel>()->onChanged());
    showWindow();
    EXPECT_EQ(window->chosenTask()->id, 3);
    // State 1 is not enough for a claim; of the states used in these tests, 2 alone shows the
    // button.
    EXPECT_FALSE(window->bnComplete->visible());
}

TEST_F(TaskWindowTest, TheChosenTaskShowsItsTextsProgressAndRewardsAndNoCoinsOfAnother) {
    arrive({task(2, 260001, 2, "260004:1"), task(1, 260002, 0, "260001:100001:7")});
    showWindow();
    EXPECT_EQ(textOf(window->txtName), "初出茅庐");
    EXPECT_EQ(textOf(window->txtTaskDesc), "完成一场战斗。");
    EXPECT_EQ(progressLine(1), "战斗胜利\t 1/1");
    EXPECT_EQ(progressLine(2), "(hidden)");
    EXPECT_EQ(textOf(window->txtCoin), "500");
    EXPECT_EQ(textOf(window->txtExp), "200");
    EXPECT_EQ(rewardsShown(), std::vector<std::string>{"110001:2"});

    // The second task carries neither coins nor experience.
    window->listIcon->setSelectedIndex(1);
    // Index 1 is the undone task, because the done one was sorted to index 0.
    frames(2);
    EXPECT_EQ(window->chosenTask()->id, 1);
    EXPECT_EQ(textOf(window->txtCoin), "0");
    EXPECT_EQ(textOf(window->txtExp), "0");
    EXPECT_EQ(rewardsShown(), std::vector<std::string>{"220001:1"});
    EXPECT_FALSE(window->bnComplete->visible());
}

TEST_F(TaskWindowTest, TheClaimButtonOfADoneTaskSendsItsId) {
    arrive({task(42, 260001, 2, "260004:1")});
    showWindow();
    host_->tap(CLAIM_X, CLAIM_Y);
    frames(1);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"TaskGetReward"});
    // The id 42 differs from the cid 260001, so this proves which of the two is sent.
    EXPECT_EQ(lastIntSent(), 42);
}

TEST_F(TaskWindowTest, AClaimedRewardPlaysTheFinishSealOnceAndARefusedOneDoesNot) {
    arrive({task(42, 260001, 2, "260004:1")});
    showWindow();
    ASSERT_TRUE(window->mcFinishEffect);
    EXPECT_FALSE(window->mcFinishEffect->visible()) << "the seal rests hidden";

    host_->tap(CLAIM_X, CLAIM_Y);
    frames(1);
    // A state other than 0 is a refusal. The task stays claimable after it, so the same tap can be
    // repeated below.
    answerLast(30);
    EXPECT_FALSE(window->mcFinishEffect->visible()) << "a refusal claims nothing";

    host_->tap(CLAIM_X, CLAIM_Y);
    frames(1);
    answerLast(0, rt::Value(rt::make<GetThingsVO>()));
    EXPECT_TRUE(window->mcFinishEffect->visible());
    // Four times the clip's length leaves room for the whole pass, and a seal that looped would
    // still be visible.
    frames(SEAL_FRAMES * 4);
    EXPECT_FALSE(window->mcFinishEffect->visible()) << "one pass, then hidden";
}

TEST_F(TaskWindowTest, AnEmptyListHidesTheTaskParts) {
    arrive({});
    showWindow();
    EXPECT_FALSE(window->chosenTask());
    // The casts bring the text fields to the button's pointer type, since a braced list in a
    // range-for needs one element type.
    for (rt::DisplayObject* part :
         {static_cast<rt::DisplayObject*>(window->txtTaskDesc.get()),
          static_cast<rt::DisplayObject*>(window->txtCoin.get()),
          static_cast<rt::DisplayObject*>(window->txtExp.get()), window->bnComplete.get()})
        EXPECT_FALSE(part->visible()) << part->name();
    EXPECT_FALSE(window->listReward->visible());
}

} // namespace
} // namespace game
