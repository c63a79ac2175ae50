// The login road played on the built content against the practice server: a new player who must
// create a role before anything else, creates and deletes one; the veteran who enters the hub;
// the password that is kept only in the secret store and fills the field at the next sign-in;
// a wrong password that is refused; and the store channel's user, who reaches the role list.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/common/events/ResetGameEvent.h"
#include "game/common/language/Language.h"
#include "game/modules/login/LoginLanguage.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "game/modules/login/views/RoleCreatorWindow.h"
#include "game/modules/login/views/ServerListWindow.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Storage.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

// Typed at sign-in, searched for in storage and expected back in the field, so all three checks
// must share this one spelling.
constexpr const char* VETERAN_PASSWORD = "Old_Hand7";

// Asks the registry on each call instead of keeping a reference, so a test that goes through a
// reset gets the instance registered at that moment.
template <class T>
rt::Ref<T> registered() {
    return orvane::MVCCharge::Instance().fetchSingleton<T>();
}

// The channel's service as the journey plays it: it notes what the game asked, and the journey
// answers for it.
class ChannelService : public rt::AccountService {
public:
    void initialise() override {}
    // Kept so that the test can call signedIn and signedOut itself: a sign-in completes only when
    // the test says so, which lets it check the state in between.
    void setAccountListener(rt::AccountListener l) override { listener = std::move(l); }
    void signIn() override { calls.push_back("signIn"); }
    void signOut() override { calls.push_back("signOut"); }
    // The exit listener is dropped, so an exit asked of this service never gets an answer.
    void exit(rt::ExitListener) override {}
    void reportRole(const std::string&) override {}

    // In the order they were made: after a sign-in and a sign-out it holds {"signIn", "signOut"},
    // and back() is the latest.
    std::vector<std::string> calls;
    rt::AccountListener listener;
};

class LoginJourney : public JourneyFixture {
protected:
    // The name is set directly, while the password goes in through a tap and typing, as a player
    // enters it. The outcome is not checked here: callers wait for the window they expect, or look
    // for the refusal.
    void signIn(const std::string& name, const std::string& password) {
        driver->wait("txtLastServer");
        auto window = registered<game::LoginWindow>();
        window->txtName->setText(name);
        // The field may already be filled from the last sign-in. Without this, "not_his" could be
        // typed onto the remembered password.
        window->txtPswd->setText({});
        driver->run("tap txtPswd");
        driver->run("type " + password);
        driver->run("tap bnOK");
        driver->frames(12);
    }
    /// The text of the message box on top, or nothing.
    std::string topBoxText() {
        rt::DisplayObject* text = driver->find("txtContent");
        // A cast of null gives null, so a missing box and an object that is no text field both end
        // as an empty string.
        auto* field = dynamic_cast<rt::TextField*>(text);
        return field ? field->text() : std::string();
    }
    // Looks for the text as an unbroken run of bytes in three of the game's stored files. One hit
    // is enough for true.
    bool storageHolds(const std::string& text) {
        for (const char* file : {"user", "server", "setting"}) {
            std::optional<rt::Bytes> bytes =
                driver->host().storage().read(orvane::Cookies::storageName(file));
            // A file that was never written reads as no value and is passed over, so its absence
            // counts as not holding the text.
            if (bytes && std::search(bytes->begin(), bytes->end(), text.begin(), text.end()) != bytes->end())
                return true;
        }
        return false;
    }
    std::string text(const std::string& id) { return game::Language::getDisplayText(std::stoi(id)); }
};

TEST_F(LoginJourney, ANewPlayerMustCreateARoleFirstAndMayDeleteIt) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    signIn("newcomer", "fresh_1");
    // bnRandom belongs to the creator window, so its appearance is the sign that creation has
    // opened.
    driver->wait("bnRandom");
    EXPECT_FALSE(registered<game::RoleChooseWindow>()->visible()) << "the empty role list stays out of sight";
    shot("login-creator");

    driver->run("tap bnCancel");
    driver->frames(2);
    EXPECT_EQ(topBoxText(), game::Language::getDisplayText(game::LoginLanguage::MUST_CREATE));
    // This bnOK closes the message box. The creator has a button of the same name, tapped further
    // down once the box is gone.
    driver->run("tap bnOK");
    driver->frames(2);
    EXPECT_TRUE(registered<game::RoleCreatorWindow>()->isShow()) << "no role, no way back";

    driver->run("tap listRoles.item1");
    driver->frames(12);
    EXPECT_EQ(registered<game::RoleCreatorWindow>()->selectedClass(), game::LoginModel::ARCHER_CLASS);
    // Read before OK is tapped, because the name the window offers is later looked for in the role
    // list and in the delete question.
    std::string name = registered<game::RoleCreatorWindow>()->txtName->text();
    driver->run("tap bnOK");
    driver->wait("bnStart");
    driver->frames(12);
    auto list = registered<game::RoleChooseWindow>();
    // Stops the test here if nothing is selected, since the next line dereferences the role.
    ASSERT_TRUE(list->selectedRole());
    EXPECT_EQ(list->selectedRole()->cunitId, game::LoginModel::ARCHER_CLASS) << "the new role is selected";
    EXPECT_EQ(list->txtName->text(), name);
    EXPECT_EQ(list->txtLevel->text(), "LV: 1");
    EXPECT_EQ(registered<game::LoginModel>()->newRoleCUnitID(), 0);
    shot("login-role-list");

    // An empty slot opens creation again, now with a way back and the owned class marked.
    driver->run("tap listRoles.item0.mcCreate");
    driver->wait("bnRandom");
    driver->frames(12);
    // The archer is already owned, so creation has to open on another class.
    EXPECT_NE(registered<game::RoleCreatorWindow>()->selectedClass(), game::LoginModel::ARCHER_CLASS);
    driver->run("tap bnCancel");
    driver->frames(4);
    EXPECT_FALSE(registered<game::RoleCreatorWindow>()->isShow());
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(list->selectedRole()->cunitId, game::LoginModel::ARCHER_CLASS) << "slot 0 is empty";

    driver->run("tap bnDelete");
    driver->frames(2);
    EXPECT_NE(topBoxText().find(name), std::string::npos);
    driver->run("tap bnYes");
    // Deleting the only role leaves an empty list, which leads back to forced creation, just as at
    // the first sign-in.
    driver->wait("bnRandom");
    EXPECT_EQ(registered<game::LoginModel>()->roles().size(), 0u);
    shot("login-after-delete");
}

TEST_F(LoginJourney, TheVeteranEntersTheHubAndHisPasswordLivesOnlyInTheSecretStore) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    signIn("veteran", VETERAN_PASSWORD);
    driver->wait("bnStart");
    driver->frames(12);
    auto list = registered<game::RoleChooseWindow>();
    ASSERT_TRUE(list->selectedRole());
    EXPECT_TRUE(registered<game::LoginModel>()->isLogin());
    shot("login-veteran-roles");

    driver->run("tap bnStart");
    auto& registry = orvane::MVCCharge::Instance();
    // hasSingleton is asked first, so the module is fetched only once the registry has it. The
    // frame limit turns a hub that never loads into a failed assertion instead of an endless loop.
    for (int i = 0; i < ROAD_FRAMES && !(registry.hasSingleton<game::MainModule>() &&
                                         registered<game::MainModule>()->isLoaded());
         ++i)
        driver->frames(1);
    ASSERT_TRUE(registered<game::MainModule>()->isLoaded()) << "the hub opens for a role past the tutorial";
    EXPECT_EQ(registered<game::MainModel>()->userVO()->userName, "veteran");
    EXPECT_EQ(registered<game::MainModel>()->currentRoleVO(),
              registered<game::LoginModel>()->startGameVO()->roleVO);
    EXPECT_TRUE(registered<game::RookieGuideModel>()->isGuideKLeyPointCompleted(
        game::LoginModel::ROOKIE_BATTLE_KEY_POINT));
    // Checked after the sign-in has gone all the way to the hub, and before the reset, so it sees
    // what this sign-in left in storage.
    EXPECT_FALSE(storageHolds(VETERAN_PASSWORD));

    // After a reset the fields are filled from the last sign-in, the password from its store.
    orvane::OrvaneFactory::GBC().dispatchEvent(rt::make<game::ResetGameEvent>(game::ResetGameEvent::RESET));
    // The same driver runs the road again, so what the first sign-in stored is still there to be
    // read.
    ASSERT_TRUE(runTheRoad());
    driver->wait("txtLastServer");
    driver->frames(2);
    auto login = registered<game::LoginWindow>();
    EXPECT_EQ(login->txtName->text(), "veteran");
    // The stored files did not hold the password, so its return here shows that it came from
    // elsewhere.
    EXPECT_EQ(login->txtPswd->text(), VETERAN_PASSWORD);
    shot("login-prefilled");

    signIn("veteran", "not_his");
    // It was true after the first sign-in, so false also shows that the earlier login does not
    // carry over.
    EXPECT_FALSE(registered<game::LoginModel>()->isLogin()) << "a wrong password is refused";
    EXPECT_TRUE(login->isShow());
    EXPECT_FALSE(topBoxText().empty()) << "and the player is told";
    driver->run("tap bnOK");
    driver->frames(2);
}

TEST_F(LoginJourney, InChannelModeTheAccountButtonSignsInAndTheChannelLoginReachesTheRoles) {
    // Does not own the service. It is set when the driver options' factory runs, and is valid only
    // as long as the service lives.
    ChannelService* channel = nullptr;
    drive::Driver::Options options = JourneyFixture::journeyOptions();
    options.content = builtContent();
    options.accountService = [&channel] {
        auto service = std::make_unique<ChannelService>();
        // Taken before the return, which moves ownership out and would leave nothing to point at.
        channel = service.get();
        return service;
    };
    // Built here instead of through startOn, because the account service has to be in the options
    // when the driver is made.
    driver = std::make_unique<drive::Driver>(options);
    ASSERT_TRUE(runTheRoad());
    driver->wait("bnLogin");
    auto login = registered<game::LoginWindow>();
    EXPECT_FALSE(login->txtName->visible());
    EXPECT_FALSE(login->bnOK->visible());
    EXPECT_FALSE(login->txtLastServer->visible());
    shot("login-channel");

    driver->run("tap bnLogin");
    // Null if the factory never ran, so this guards the dereferences below.
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->calls, std::vector<std::string>{"signIn"});
    channel->listener.signedIn(rt::ChannelUser{"u7", "旅人", "token-1", "ch3", "cu9", "p1"});
    driver->frames(2);
    // value_or makes a missing label a plain mismatch. The name in it is the second field of the
    // user passed to signedIn.
    EXPECT_EQ(login->bnLogin->label().value_or(""), "注销：旅人");
    EXPECT_EQ(login->bnLogin->y(), game::LoginWindow::SIGNED_IN_BUTTON_Y);
    EXPECT_TRUE(login->bnOK->visible());
    shot("login-channel-signed-in");

    // Signing out brings the signed-out face back; signing in again shows OK once more.
    driver->run("tap bnLogin");
    // The same button now signs out. The window changes only after the listener is told, which the
    // next line does.
    EXPECT_EQ(channel->calls.back(), "signOut");
    channel->listener.signedOut();
    driver->frames(2);
    EXPECT_EQ(login->bnLogin->label().value_or(""), game::LoginWindow::SIGN_IN_LABEL);
    EXPECT_FALSE(login->bnOK->visible());
    driver->run("tap bnLogin");
    channel->listener.signedIn(rt::ChannelUser{"u7", "旅人", "token-1", "ch3", "cu9", "p1"});
    driver->frames(2);
    ASSERT_TRUE(login->bnOK->visible());

    // The hidden fields hold text, and still the channel's login goes out.
    login->txtName->setText("typed");
    driver->run("tap bnOK");
    driver->wait("bnRandom");
    // Each flag stays true once a matching request is seen, so the order of requests and any
    // others among them do not matter.
    bool platformLogin = false, userLogin = false;
    for (const drive::Driver::Request& request : driver->requests()) {
        platformLogin = platformLogin || request.method.find("PlatformLogin") != std::string::npos;
        userLogin = userLogin || request.method.find("UserLogin") != std::string::npos;
    }
    EXPECT_TRUE(platformLogin);
    EXPECT_FALSE(userLogin);

    // The channel's new player has no role yet: creation first, then the role list.
    driver->frames(12);
    EXPECT_TRUE(registered<game::LoginModel>()->isLogin());
    EXPECT_TRUE(registered<game::RoleCreatorWindow>()->isShow());
    // Nothing is chosen or typed first: the class and name the creator opens with are enough to
    // make a role.
    driver->run("tap bnOK");
    driver->wait("bnStart");
    driver->frames(12);
    ASSERT_TRUE(registered<game::RoleChooseWindow>()->selectedRole());
    EXPECT_EQ(registered<game::LoginModel>()->roles().size(), 1u);
    shot("login-channel-roles");
}

TEST_F(LoginJourney, TheServerListOpensFromTheStripAndCloses) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    driver->wait("txtLastServer");
    // Fetches the window anew at each check.
    auto servers = [] { return registered<game::ServerListWindow>(); };
    driver->run("tap txtLastServer");
    driver->frames(12);
    ASSERT_TRUE(servers()->isShow());
    shot("login-servers");
    // Screen coordinates instead of a name, because the point has to miss the panel.
    driver->run("tap 60 60");
    driver->frames(2);
    EXPECT_FALSE(servers()->isShow()) << "a tap outside the panel closes it";
    EXPECT_EQ(driver->text("txtLastServer"), "首发一区");

    driver->run("tap txtLastServer");
    driver->frames(12);
    rt::DisplayObject* row = driver->find("txtServer");
    ASSERT_TRUE(row);
    rt::Rectangle at = row->getBounds(nullptr);
    // Taps the middle of the row, using its bounds as screen coordinates: x 400 and width 100
    // would give 450.
    driver->tapAt(at.x + at.width / 2, at.y + at.height / 2);
    driver->frames(2);
    EXPECT_FALSE(servers()->isShow()) << "a chosen zone closes the list";
    EXPECT_EQ(registered<game::LoginWindow>()->shownServer()["name"].toString(), "首发一区");
}

} // namespace
} // namespace journeys
