// The role model against the practice server, without the sign-in's screens: the veteran's
// records fill the model as entering the game does, the heartbeat keeps going, the due login
// gift and a mail's gift are claimed, and the skills file of the built content is read.

#include <gtest/gtest.h>

#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

// Signs in over the gateway with direct requests, copies the answers into the shared main model,
// and then drives that model frame by frame. Set-up has to run in order: the content starts, its
// loading road finishes, and only then are login and game start asked for, since the second
// request needs a role id from the first. The test judges results by the model's values, by the
// requests the driver recorded and by the count of open message boxes.
class RoleJourney : public JourneyFixture {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        startOn(builtContent());
        ASSERT_TRUE(runTheRoad());
        enterAsVeteran();
    }
    void TearDown() override {
        // Lets go of the model before the base fixture tears down, so this reference does not
        // outlive what is torn down there.
        model = nullptr;
        JourneyFixture::TearDown();
    }
    void enterAsVeteran() {
        game::HTTPSevice::Instance().setHttpHost("http://127.0.0.1:18591/gateway.aspx");
        auto user = rt::make<game::RegUserVO>();
        user->userName = "veteran";
        user->passWords = "a-long-secret";
        auto login = ask(game::HTTPCommands::requestLogin, rt::Value(user)).as<game::LoginResultVO>();
        // A failed assertion only leaves this method, but as a fatal failure during set-up it also
        // keeps the test body from running with a null model.
        ASSERT_TRUE(login && login->roles.size() > 0);
        auto roleId = rt::make<game::IntVO>();
        roleId->value = login->roles[0].as<game::RoleVO>()->roleId;
        auto start = ask(game::HTTPCommands::requestGameStart, rt::Value(roleId)).as<game::StartGameVO>();
        ASSERT_TRUE(start && start->roleVO);
        model = orvane::MVCCharge::Instance().fetchSingleton<game::MainModel>();
        model->setUserVO(login->userVO);
        model->setCurrentRoleVO(start->roleVO);
        model->setBeasts(start->beasts);
        model->setLoginRewardIndex(start->loginGiftId);
        model->setLoginNextTime(start->loginGiftTime);
    }
    int sent(std::string_view command) const {
        int count = 0;
        for (const auto& request : driver->requests())
            if (request.method.find(std::string(".") + std::string(command) + "Responder") !=
                std::string::npos)
                ++count;
        return count;
    }
    /// Wealth as the top bar shows it.
    int wealth() const { return model->coins() + model->diamond(); }

    rt::Ref<game::MainModel> model;
};

TEST_F(RoleJourney, TheVeteransHeartbeatGiftsAndSkillsComeFromTheServerAndTheContent) {
    model->startHeartBeat();
    // Runs 264 frames, a span in which exactly two heartbeats must go out.
    driver->frames(24 * 11);
    EXPECT_EQ(sent(game::HTTPCommands::heartbeat), 2);
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0) << "no server state was shown";

    // Index and wealth are read before the claim, because the answer changes both.
    const int gift = model->loginRewardIndex();
    const int before = wealth();
    model->requestLoginReward(gift);
    driver->frames(24);
    EXPECT_GT(wealth(), before);
    EXPECT_EQ(sent(game::HTTPCommands::requestGetLoginGiftsData), 1);
    EXPECT_NE(model->loginRewardIndex(), gift) << "the next gift is due";

    model->requestEmailList();
    driver->frames(24);
    // Has to stop the test here, as taking the front of an empty list is undefined.
    ASSERT_FALSE(model->mails().empty());
    model->requestEmailGifts(model->mails().front()->id);
    driver->frames(24);
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);

    EXPECT_FALSE(model->getSkillCfg(200029).isUndefined()) << "the built skills file was read";
}

} // namespace
} // namespace journeys
