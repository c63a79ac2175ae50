// The login model: the records of the last sign-in (and where the password goes), the two kinds
// of login, the answers of role creation and deletion, and a game start that fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/common/platform/Platform.h"
#include "game/common/utils/Calculator.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/assets/views/LoadingPanel.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/LoginLanguage.h"
#include "game/modules/login/commands/EnterGameCommand.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/RoleCreatorWindow.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "runtime/store/SecretStore.h"
#include "runtime/store/Storage.h"
#include "tests/game/service/ServiceFixture.h"
#include "tests/orvane/support/FindNamed.h"

namespace game {
namespace {

// Searched for as raw text in the storage file and in the log, so it has to be a string that
// nothing else writes there.
constexpr const char* PASSWORD = "s3cret!pw";
// The order matters: the first server is what getLastServer falls back to when none is stored, and
// two tests expect its name.
constexpr const char* ZONES = R"(<?xml version="1.0" encoding="utf-8"?>
<config><version>1.0.1</version><servers>
  <server name="首发一区" ip="127.0.0.1" port="18591"/>
  <server name="测试区" ip="10.0.0.2" port="18592"/>
</servers></config>)";

/// What the secret store answered.
struct SecretAnswer : rt::Object {
    // Empty both before the answer and when the store holds nothing. The flag below tells the two
    // apart.
    std::optional<std::string> secret;
    bool answered = false;
    void onLoad(std::optional<std::string> value) {
        secret = std::move(value);
        answered = true;
    }
};

// Sets roleId and id to the same number. Neither has to be unique: the deletion test makes two
// roles of one id on purpose.
rt::Ref<RoleVO> role(int roleId, int cunitId, std::string name = "勇者") {
    auto record = rt::make<RoleVO>();
    record->roleId = roleId;
    record->id = roleId;
    record->cunitId = cunitId;
    record->name = std::move(name);
    return record;
}

rt::Ref<UserVO> account(std::string name, std::string password) {
    auto user = rt::make<UserVO>();
    user->userName = std::move(name);
    user->passWords = std::move(password);
    return user;
}

class LoginModelTest : public test::ServiceFixture {
protected:
    // Builds the state that all tests start from: a cover class the loading panel can show, two
    // parsed zones and the gateway as host. The zones have to be parsed before a test asks for the
    // last server.
    void SetUp() override {
        // The windows' cover picture is made once for the whole run.
        IOSWindow::MODAL_BMPD();
        ServiceFixture::SetUp();
        orvane::AssetUtil::Instance().registerClass(std::string(LoadingType::COVER_WAITING),
                                                    [] { return rt::make<rt::Sprite>(); });
        orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>()->parse(ZONES);
        model = orvane::MVCCharge::Instance().fetchSingleton<LoginModel>();
        // The login test points the service at another zone, so the host is set anew for each
        // test.
        HTTPSevice::Instance().setHttpHost(GATEWAY);
    }
    void tearDownService() override {
        model = nullptr;
        // The class space outlives the test: the tests after it must not find this cover.
        orvane::AssetUtil::Instance().unregisterClass(std::string(LoadingType::COVER_WAITING));
        Calculator::release();
        // The platform is shared by the whole run. A channel user left here would turn the next
        // test's account login into a channel login.
        Platform::Instance().setPlatformUserId(std::nullopt);
        // Asked first, so that the teardown only disposes of a service that is there.
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
    }

    // Reads the password back through the store's callback. The answer is not taken as immediate:
    // one frame is played first, and the local reference keeps the receiver alive meanwhile. A
    // missing answer fails the test here, so an empty result means that the store answered with
    // nothing.
    std::optional<std::string> secret() {
        auto answer = rt::make<SecretAnswer>();
        host().secrets().load(LoginModel::SECRET_KEY,
                              rt::SecretStore::OnLoad::of(answer.get(), &SecretAnswer::onLoad));
        frames(1);
        EXPECT_TRUE(answer->answered);
        return answer->secret;
    }
    /// Whether the bytes of the storage file hold the text.
    bool fileHolds(const char* file, const std::string& text) {
        // A file that does not exist holds no text and gives false.
        std::optional<rt::Bytes> bytes = host().storage().read(orvane::Cookies::storageName(file));
        if (!bytes)
            return false;
        // Looks at the raw bytes instead of the decoded record, so a password left in any part of
        // the file is found.
        return std::search(bytes->begin(), bytes->end(), text.begin(), text.end()) != bytes->end();
    }
    /// Whether any open box says the text.
    bool anyBoxSays(const std::string& text) const {
        // Goes through every open box and not just the top one, because a failure may open more
        // than one. A box without a text field of that name is passed over.
        for (int i = 0; i < boxes->numChildren(); ++i)
            if (auto* field = dynamic_cast<const rt::TextField*>(
                    orvane::test::findNamed(boxes->getChildAt(i), "txtContent")))
                if (field->text().find(text) != std::string::npos)
                    return true;
        return false;
    }
    bool coverShown() { return orvane::MVCCharge::Instance().fetchSingleton<LoadingPanel>()->isShown(); }

    rt::Ref<LoginModel> model;
};

TEST_F(LoginModelTest, TheStoredAccountKeepsNoPasswordWhichGoesToTheSecretStore) {
    auto result = rt::make<LoginResultVO>();
    result->userVO = account("hero", PASSWORD);
    // A second field besides the name, to show that storing blanks the password alone and keeps
    // the rest of the record.
    result->userVO->defaultRoleId = 7;
    model->setLoginResult(result);
    model->restoreLoginInfoToLocal();

    rt::Ref<UserVO> stored =
        orvane::Cookies::read(LoginModel::LOGIN_INFO_KEY, LoginModel::USER_FILE).as<UserVO>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userName, "hero");
    EXPECT_EQ(stored->defaultRoleId, 7);
    EXPECT_TRUE(stored->passWords.empty());
    EXPECT_FALSE(fileHolds(LoginModel::USER_FILE, PASSWORD));
    // The blanking must happen on a copy. If the live record were blanked, the running session
    // would lose its password.
    EXPECT_EQ(result->userVO->passWords, PASSWORD) << "the live record keeps it";
    EXPECT_EQ(secret(), PASSWORD);
    EXPECT_FALSE(loggedAnything(PASSWORD));
}

TEST_F(LoginModelTest, ARecordThatStillHoldsAPasswordHasItMovedToTheSecretStoreAndIsBlanked) {
    // Written straight through Cookies, past the model, because the model itself would not store
    // the password.
    orvane::Cookies::write(LoginModel::LOGIN_INFO_KEY, rt::Value(account("old", PASSWORD)),
                           LoginModel::USER_FILE);
    // Shows that the search does find a stored password, which gives the EXPECT_FALSE on the same
    // file below its meaning.
    ASSERT_TRUE(fileHolds(LoginModel::USER_FILE, PASSWORD));

    std::string clear;
    // Reading is also what moves the password: this one call returns it in clear, hands it to the
    // secret store and writes the record back blank.
    rt::Ref<UserVO> record = LoginModel::readLoginInfo(&clear);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userName, "old");
    EXPECT_EQ(clear, PASSWORD) << "the fields are prefilled with it this once";
    EXPECT_TRUE(record->passWords.empty());
    EXPECT_FALSE(fileHolds(LoginModel::USER_FILE, PASSWORD));
    EXPECT_EQ(secret(), PASSWORD);

    // Emptied by hand, so that the check below shows that the second read put nothing in.
    clear.clear();
    ASSERT_TRUE(LoginModel::readLoginInfo(&clear));
    EXPECT_TRUE(clear.empty()) << "a blank record is read as it is";
    // The out parameter is optional: with null the record is still returned.
    EXPECT_FALSE(LoginModel::readLoginInfo(nullptr) == nullptr);
}

TEST_F(LoginModelTest, NoStoredServerMeansTheFirstZoneOfTheConfiguration) {
    EXPECT_EQ(model->getLastServer()["name"].toString(), "首发一区");
    rt::Value chosen = rt::Value::object().set("name", "测试区").set("ip", "10.0.0.2").set("port", "18592");
    orvane::Cookies::write(LoginModel::LAST_SERVER_KEY, chosen, LoginModel::SERVER_FILE);
    EXPECT_EQ(model->getLastServer()["name"].toString(), "测试区");
}

TEST_F(LoginModelTest, TheLoginGoesToTheChosenZoneByAccountOrByChannel) {
    struct Case {
        std::optional<std::string> channelUser;
        const char* method;
    };
    // Both cases pass the same typed name and password. Only the platform's user id differs, and
    // it alone decides the responder: without one the account login is sent, with "channel-42" the
    // channel login.
    for (const Case& c : {Case{std::nullopt, "game.service.responders.UserLoginResponder.request"},
                          Case{"channel-42", "game.service.responders.PlatformLoginResponder.request"}}) {
        // Requests pile up over the loop, and the count of one below holds for a single login.
        received.clear();
        Platform::Instance().setPlatformUserId(c.channelUser);
        model->requestLogin("10.0.0.2", "18592", "typed", "typed-too");
        frames(2);
        // The host is rebuilt from the ip and port given to requestLogin, so the GATEWAY set in
        // SetUp no longer applies.
        EXPECT_EQ(HTTPSevice::Instance().httpHost(), "http://10.0.0.2:18592/gateway.aspx");
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.method);
        rt::Ref<AMF3VO> sent = received[0].envelope.as<HTTPRequestVO>()->data;
        if (c.channelUser)
            EXPECT_EQ(rt::cast<PlatformLoginVO>(sent)->userId, *c.channelUser);
        else
            EXPECT_EQ(rt::cast<RegUserVO>(sent)->userName, "typed");
    }
}

TEST_F(LoginModelTest, ADeletionRemovesOnlyTheFirstRoleOfThatIdAndAnAnswerWithoutRecordNothing) {
    auto result = rt::make<LoginResultVO>();
    // Two roles share id 5, so removing by id must stop after the first: 甲 goes, 乙 and 丙 stay.
    result->roles = rt::Value::array({rt::Value(role(5, LoginModel::WARRIOR_CLASS, "甲")),
                                      rt::Value(role(5, LoginModel::MAGE_CLASS, "乙")),
                                      rt::Value(role(6, LoginModel::ARCHER_CLASS, "丙"))});
    model->setLoginResult(result);
    // An answer without a record names no role, so all three must stay.
    model->onRoleDeleted(rt::make<HTTPResponseVO>());
    EXPECT_EQ(model->roles().size(), 3u);

    // The value shares its list with the model. A removal through this variable therefore shows in
    // model->roles() without being set again.
    rt::Value roles = model->roles();
    EXPECT_TRUE(LoginModel::removeFirstRole(roles, 5));
    ASSERT_EQ(model->roles().size(), 2u) << "the live list itself";
    EXPECT_EQ(model->roles()[0].as<RoleVO>()->name, "乙");
    // An unknown id gives false.
    EXPECT_FALSE(LoginModel::removeFirstRole(roles, 99));
}

TEST_F(LoginModelTest, ACreationAnswerWithoutItsRecordChangesNothing) {
    model->setLoginResult(rt::make<LoginResultVO>());
    model->onRoleCreated(rt::make<HTTPResponseVO>());
    EXPECT_EQ(model->roles().size(), 0u);
    // Zero stands for no newly created role.
    EXPECT_EQ(model->newRoleCUnitID(), 0);
}

TEST_F(LoginModelTest, AFailedGameStartTakesTheCoverDownAndTellsThePlayer) {
    struct Case {
        const char* what;
        Answer answer;
        std::string boxText;
    };
    // The failures arrive by different routes: state 64 reaches the callback and is shown as a
    // bare number, state -2000 is shown by its text in the language table, and a dead connection
    // gives the text of the failed start.
    const Case cases[] = {
        {"a state the callback hears", [](const test::Received&) { return envelope(64); }, "error code:64"},
        {"a state of the server", [](const test::Received&) { return envelope(-2000); }, "服务器维护中"},
        {"no server at all", [](const test::Received&) { return unreachable(); }, "进入游戏失败"},
    };
    // The expected Chinese texts come from these records, so the table has to be filled before the
    // first case runs.
    test::fillTable<CLanguageDBModel>(test::table({
        {"902000", test::record({{"id", 902000}, {"zh_cn", "服务器维护中"}})},
        {"890001", test::record({{"id", 890001}, {"zh_cn", "网络错误"}})},
        {"890956", test::record({{"id", 890956}, {"zh_cn", "进入游戏失败"}})},
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = c.answer;
        model->requestStartGame(role(9, LoginModel::WARRIOR_CLASS));
        // The cover goes up with the request itself, before any frame has brought an answer.
        EXPECT_TRUE(coverShown());
        frames(3);
        EXPECT_FALSE(coverShown());
        EXPECT_TRUE(anyBoxSays(c.boxText)) << topBoxText("txtContent");
        EXPECT_FALSE(model->startGameVO());
        // A box left open would let anyBoxSays find the text of an earlier case.
        orvane::MsgBox::clear();
        // The service is disposed of between cases so that a failed call leaves nothing for the
        // next, and the host then has to be given again.
        HTTPSevice::Instance().dispose();
        HTTPSevice::Instance().setHttpHost(GATEWAY);
    }
}

TEST_F(LoginModelTest, ARoleNameIsRefusedForItsFirstFault) {
    // The account already has an archer, so only a new archer can be refused for its class.
    rt::Value roles = rt::Value::array({rt::Value(role(1, LoginModel::ARCHER_CLASS))});
    struct Case {
        std::string name;
        int cunitId;
        int refusal;
    };
    // The checks run in the order empty, forbidden, class taken, and the first hit is returned.
    // 尖阁列岛 as an archer breaks two rules and must report the forbidden name. A name of blanks
    // counts as empty, while a blank inside a name is accepted and gives 0.
    for (const Case& c : {
             Case{"", LoginModel::WARRIOR_CLASS, LoginLanguage::NAME_EMPTY},
             Case{"   ", LoginModel::WARRIOR_CLASS, LoginLanguage::NAME_EMPTY},
             Case{"我的钓鱼岛号", LoginModel::WARRIOR_CLASS, LoginLanguage::NAME_FORBIDDEN},
             Case{"尖阁列岛", LoginModel::ARCHER_CLASS, LoginLanguage::NAME_FORBIDDEN},
             Case{"云歌", LoginModel::ARCHER_CLASS, LoginLanguage::CLASS_TAKEN},
             Case{"云 歌", LoginModel::WARRIOR_CLASS, 0},
         })
        EXPECT_EQ(RoleCreatorWindow::refusalOf(c.name, c.cunitId, roles), c.refusal) << "'" << c.name << "'";
}

TEST_F(LoginModelTest, TheRoleReportNamesTheZoneAndTheSuperVipAsOne) {
    auto answer = rt::make<StartGameVO>();
    answer->roleVO = role(31, LoginModel::MAGE_CLASS, "星河");
    auto result = rt::make<LoginResultVO>();
    result->userVO = account("vip", "");
    model->setLoginResult(result);
    // The report knows only yes or no: isSVIP 0 gives 0, and both 1 and 2 give 1.
    for (auto [isSVIP, vip] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        // Changed on the record the model already holds, without setting the result again, so the
        // report has to read the live user.
        result->userVO->isSVIP = isSVIP;
        rt::Value report = EnterGameCommand::roleReport(*model, *answer);
        EXPECT_EQ(report["vip"].toInt(), vip) << isSVIP;
        EXPECT_EQ(report["roleId"].toInt(), 31);
        EXPECT_EQ(report["roleName"].toString(), "星河");
        EXPECT_EQ(report["zoneId"].toInt(), 0);
        EXPECT_EQ(report["zoneName"].toString(), "首发一区") << "no zone stored: the first";
        EXPECT_EQ(report["partyName"].toString(), "unkown");
    }
}

TEST_F(LoginModelTest, OnlyTheTutorialBattlesKeyPointLetsARoleIntoTheHub) {
    struct Case {
        rt::Value keyPoints;
        bool passed;
    };
    // A null list and an empty one both count as not passed. Other key points do not help, and
    // "rookieBattle" is found at any place, here the second.
    for (const Case& c : {Case{nullptr, false}, Case{rt::Value::array(), false},
                          Case{rt::Value::array({"firstTask", "bag"}), false},
                          Case{rt::Value::array({"bag", "rookieBattle"}), true}})
        EXPECT_EQ(EnterGameCommand::passedRookieBattle(c.keyPoints), c.passed) << c.keyPoints.describe();
}

} // namespace
} // namespace game
