// What the player sees when the practice server refuses: a token it never bound loses the sign-in
// and closing the alert starts the game afresh; another account's role does not open the hub and
// leaves the role list usable; and each kind of state the server answers reaches the screen with
// its own reaction on the heartbeat.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CServerResponseState.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/AMFCell.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPServiceErrorCommand.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/JourneyFixture.h"
#include "tools/server/CommandHandler.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/RoleStore.h"
#include "tools/server/ServerState.h"
#include "tools/server/commands/Heartbeat.h"

namespace journeys {
namespace {

constexpr const char* REFUSAL_VETERAN = "veteran";
constexpr const char* REFUSAL_PASSWORD = "Old_Hand7";
/// The driver's frame rate.
constexpr int FRAMES_PER_SECOND = 24;
/// Long enough for two heartbeats, so that one of them is surely sent and answered.
constexpr int TWO_BEATS = FRAMES_PER_SECOND * 2 * game::MainModel::HEART_BEAT_TIME / 1000;
/// A state below the heartbeat's limit that the server-state table has no row for.
constexpr int UNLISTED_LOW_STATE = -2000;

template <class T>
rt::Ref<T> refusalRegistered() {
    return orvane::MVCCharge::Instance().fetchSingleton<T>();
}

// Stands in for a command of the server and refuses every call with one state, so that the game
// meets states the practice server has no rule for.
class Refusing : public practice::CommandHandler {
public:
    explicit Refusing(int state) : state_(state) {}
    practice::Reply handle(practice::CommandContext&) const override {
        return practice::Reply::refused(state_);
    }

private:
    int state_;
};

class RefusalJourney : public JourneyFixture {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        startOn(builtContent());
        ASSERT_TRUE(runTheRoad());
    }

    void signIn() {
        driver->wait("txtLastServer");
        auto window = refusalRegistered<game::LoginWindow>();
        window->txtName->setText(REFUSAL_VETERAN);
        window->txtPswd->setText({});
        driver->run("tap txtPswd");
        driver->run("type " + std::string(REFUSAL_PASSWORD));
        driver->run("tap bnOK");
        driver->wait("bnStart");
        driver->frames(12);
    }
    bool hubOpen() {
        auto& registry = orvane::MVCCharge::Instance();
        return registry.hasSingleton<game::MainModule>() && refusalRegistered<game::MainModule>()->isLoaded();
    }
    void enterTheHub() {
        driver->run("tap bnStart");
        for (int i = 0; i < ROAD_FRAMES && !hubOpen(); ++i)
            driver->frames(1);
        ASSERT_TRUE(hubOpen());
        driver->frames(FRAMES_PER_SECOND);
    }
    /// Frames until a message box shows; false when none came.
    bool frameUntilABox(int maxFrames) {
        for (int i = 0; i < maxFrames && orvane::MsgBox::numChildren() == 0; ++i)
            driver->frames(1);
        driver->frames(2);
        return orvane::MsgBox::numChildren() > 0;
    }
    /// The text of the message box on top, or nothing.
    std::string topBoxText() {
        auto* field = dynamic_cast<rt::TextField*>(driver->find("txtContent"));
        return field ? field->text() : std::string();
    }
    /// The text that the server-state table of the content gives the state.
    static std::string tableText(int state) {
        rt::Ref<game::CServerResponseStateVo> row =
            refusalRegistered<game::CServerResponseStateDBModel>()->getCServerResponseStateVo(state);
        return row ? game::Language::getDisplayText(row->name_lang_id) : std::string();
    }
    int sent(std::string_view command) const {
        int count = 0;
        for (const auto& request : driver->requests())
            if (request.method.find("." + std::string(command) + "Responder") != std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(RefusalJourney, ATokenTheServerNeverBoundLosesTheSignInAndClosingTheAlertStartsAfresh) {
    signIn();
    enterTheHub();
    ASSERT_TRUE(refusalRegistered<game::MainModel>()->heartBeatRunning());

    // The token is the session and the version; a version changed after the sign-in makes a token
    // that the server never bound to the account.
    game::HTTPSevice& service = game::HTTPSevice::Instance();
    const std::string bound = service.token();
    service.setVersion("forged");
    const std::string forged = service.token();
    ASSERT_NE(forged, bound);
    const int beats = sent(game::HTTPCommands::heartbeat);
    ASSERT_TRUE(frameUntilABox(TWO_BEATS));
    EXPECT_EQ(sent(game::HTTPCommands::heartbeat), beats + 1) << "the next heartbeat was refused";
    EXPECT_EQ(topBoxText(), game::Language::getDisplayText(game::HTTPServiceErrorCommand::SIGN_IN_LOST_TEXT));
    EXPECT_FALSE(refusalRegistered<game::MainModel>()->heartBeatRunning());
    shot("refusal-forged-token");

    driver->frames(TWO_BEATS);
    EXPECT_EQ(sent(game::HTTPCommands::heartbeat), beats + 1) << "no heartbeat goes while the box waits";
    EXPECT_EQ(orvane::MsgBox::numChildren(), 1) << "one box tells of the lost sign-in";
    EXPECT_TRUE(hubOpen()) << "the game waits for the player";

    driver->run("tap bnOK");
    ASSERT_TRUE(runTheRoad());
    driver->wait("txtLastServer");
    driver->frames(12);
    EXPECT_FALSE(hubOpen());
    EXPECT_TRUE(refusalRegistered<game::LoginWindow>()->isShow());
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    EXPECT_NE(game::HTTPSevice::Instance().token(), forged) << "a new session";
    shot("refusal-forged-token-login");

    // The new session signs in again.
    signIn();
    EXPECT_TRUE(refusalRegistered<game::RoleChooseWindow>()->selectedRole());
}

TEST_F(RefusalJourney, AnotherAccountsRoleIsRefusedAndTheRoleListStaysUsable) {
    signIn();
    auto list = refusalRegistered<game::RoleChooseWindow>();
    ASSERT_TRUE(list->selectedRole());
    rt::Ref<game::RoleVO> role = list->selectedRole();
    const int own = role->roleId;
    practice::Store& store = driver->server()->store();
    std::optional<practice::Account> veteran = store.findAccount(REFUSAL_VETERAN);
    ASSERT_TRUE(veteran);
    std::vector<practice::Role> others = practice::RoleStore(store).otherRoles(veteran->id, 1);
    ASSERT_FALSE(others.empty()) << "the rivals' roles belong to an account of their own";
    ASSERT_NE(others.front().accountId, veteran->id);

    // A role list whose entry names a rival's role: the start asks for that role.
    role->roleId = static_cast<int>(others.front().id);
    driver->run("tap bnStart");
    ASSERT_TRUE(frameUntilABox(drive::Driver::WAIT_FRAMES));
    driver->frames(FRAMES_PER_SECOND);
    EXPECT_EQ(topBoxText(), tableText(practice::ServerState::notYourRole));
    EXPECT_FALSE(topBoxText().empty());
    EXPECT_FALSE(hubOpen());
    EXPECT_TRUE(list->visible());
    shot("refusal-other-role");

    // The box closes, the cover is down and the player's own role starts.
    driver->run("tap bnOK");
    driver->frames(2);
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    role->roleId = own;
    enterTheHub();
    EXPECT_EQ(refusalRegistered<game::MainModel>()->currentRoleVO()->roleId, own);
}

TEST_F(RefusalJourney, EachKindOfStateOnTheHeartbeatReachesTheScreenWithItsReaction) {
    signIn();
    enterTheHub();
    auto model = refusalRegistered<game::MainModel>();
    struct Case {
        int state;
        std::string text;
        bool heartbeatGoesOn;
        const char* shot;
    };
    const Case cases[] = {
        {game::AMFCell::STATE_NOTICE, tableText(game::AMFCell::STATE_NOTICE), true, "refusal-notice"},
        {game::HTTPServiceErrorCommand::STATE_HEARTBEAT_ENDED,
         game::Language::getDisplayText(game::HTTPServiceErrorCommand::HEARTBEAT_ENDED_TEXT), false,
         "refusal-heartbeat-ended"},
        {UNLISTED_LOW_STATE, "服务器状态 -2000", false, "refusal-below-limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_FALSE(c.text.empty());
        driver->server()->commands().add(std::string(game::HTTPCommands::heartbeat),
                                         std::make_unique<Refusing>(c.state));
        ASSERT_TRUE(frameUntilABox(TWO_BEATS));
        EXPECT_EQ(orvane::MsgBox::numChildren(), 1);
        EXPECT_EQ(topBoxText(), c.text);
        EXPECT_EQ(model->heartBeatRunning(), c.heartbeatGoesOn);
        shot(c.shot);
        // The heartbeat goes on only where the state allows it; so the box stays alone.
        if (!c.heartbeatGoesOn) {
            driver->frames(TWO_BEATS);
            EXPECT_EQ(orvane::MsgBox::numChildren(), 1);
        }
        driver->server()->commands().add<practice::Heartbeat>(practice::Heartbeat::command);
        driver->run("tap bnOK");
        driver->frames(2);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
        EXPECT_TRUE(hubOpen()) << "none of these leaves the hub";
        model->startHeartBeat();
    }
}

} // namespace
} // namespace journeys
