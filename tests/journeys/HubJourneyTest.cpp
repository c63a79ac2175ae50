// The road of a returning player on the built content: sign in as the veteran, start the role,
// reach the hub over the city, walk among the other players by keys and by the stick, claim a
// mail, the login gift and a task and see the top bar change, switch the music off, leave for a
// new sign-in and sign in again. The same road runs against the practice server as a process of
// its own, and the hub is looked at on the screens the game is played on.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "game/common/sound/BGMnSE.h"
#include "game/modules/city/models/CityModel.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "orvane/mvc/MVCCharge.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

constexpr const char* VETERAN = "veteran";
constexpr const char* PASSWORD = "s3cretpass";
/// Where the stick of the city stands on a 1280 x 768 screen, and how far a push reaches.
constexpr double HUB_STICK_X = 150;
constexpr double HUB_STICK_Y = 617;
constexpr double STICK_PUSH = 60;
/// The first cell of the login gifts on a 1280 x 768 screen, and the first mail of the list.
constexpr double FIRST_GIFT_X = 402;
constexpr double FIRST_GIFT_Y = 282;
constexpr double FIRST_MAIL_X = 640;
constexpr double FIRST_MAIL_Y = 305;
/// How long a real exchange with a server of its own may take. Generous: with the sanitizers and
/// every core busy with other tests, a sign-in has been seen to take over 20 s.
constexpr auto EXCHANGE_LIMIT = std::chrono::seconds(90);
/// Ports tried for the server of its own before the journey gives up.
constexpr int PORT_ATTEMPTS = 5;
/// About fifteen seconds of the city, long enough for the other players to spread out.
constexpr int WANDERING_FRAMES = 360;
/// How long a wait on the in-process server may take, in frames.
constexpr int UNTIL_FRAMES = 200;

class HubJourney : public JourneyFixture {
protected:
    void TearDown() override {
        JourneyFixture::TearDown();
        stopServerProcess();
    }

    void startAt(int width, int height, std::string gateway = {}) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = height;
        options.gateway = std::move(gateway);
        real_ = !options.gateway.empty();
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(runTheRoad());
    }

    /// Frames until the object shows; with a server of its own, real time passes between them.
    void waitFor(const std::string& name) {
        if (!real_) {
            driver->wait(name);
            return;
        }
        auto until = std::chrono::steady_clock::now() + EXCHANGE_LIMIT;
        while (!driver->find(name) && std::chrono::steady_clock::now() < until) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(driver->find(name)) << name << " did not show";
    }
    /// Plays frames until the condition holds; with a server of its own, for up to the exchange
    /// limit in real time, since its answers come when they come.
    bool waitUntil(const std::function<bool()>& holds) {
        auto until = std::chrono::steady_clock::now() + EXCHANGE_LIMIT;
        for (int frame = 0; !holds(); ++frame) {
            if (real_ ? std::chrono::steady_clock::now() >= until : frame >= UNTIL_FRAMES)
                return false;
            driver->frames(1);
            if (real_)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    /// Lets answers arrive: some frames, and real time with a server of its own.
    void settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            driver->frames(1);
            if (real_)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void signIn() {
        waitFor("KUI_LoginUI.bnOK");
        settle(10);
        // A second sign-in finds the name, and the password when the host keeps it, filled in.
        fill("KUI_LoginUI.txtName", VETERAN);
        fill("KUI_LoginUI.txtPswd", PASSWORD);
        driver->tap("KUI_LoginUI.bnOK");
        waitFor("KUI_RoleListUI.bnStart");
        settle(30);
    }
    void fill(const std::string& field, const std::string& value) {
        if (driver->text(field) == value)
            return;
        ASSERT_EQ(driver->text(field), "") << field;
        driver->tap(field);
        driver->run("type " + value);
    }
    /// A second role of another class comes and goes; the veteran's own stays.
    void createAndDeleteARole() {
        auto& roles = *registry().fetchSingleton<game::LoginModel>();
        ASSERT_EQ(roles.roles().size(), 1U);
        driver->tap("listRoles.item1.mcCreate");
        waitFor("bnRandom");
        settle(12);
        driver->tap("bnOK");
        waitFor("KUI_RoleListUI.bnStart");
        settle(12);
        EXPECT_EQ(roles.roles().size(), 2U);
        shot(std::string(real_ ? "process-" : "") + "hub-road-new-role");
        driver->tap("KUI_RoleListUI.bnDelete");
        waitFor("bnYes");
        driver->tap("bnYes");
        EXPECT_TRUE(waitUntil([&] { return roles.roles().size() == 1U; })) << "the role is deleted";
        settle();
        auto list = registry().fetchView<game::RoleChooseWindow>();
        if (!list->selectedRole() || list->selectedRole()->name != VETERAN)
            driver->tap("listRoles.item0.buttonSkin");
        settle(12);
        ASSERT_TRUE(list->selectedRole());
        EXPECT_EQ(list->selectedRole()->name, VETERAN);
    }
    void enterTheHub() {
        driver->tap("KUI_RoleListUI.bnStart");
        waitFor("bnSetting");
        settle(60);
    }

    /// The other players come in a crowd near the gate and spread along the street as they wander.
    void letTheCrowdWander() { settle(WANDERING_FRAMES); }

    /// The three counts of the top bar.
    std::string topBar() {
        return driver->text("txtGold") + " | " + driver->text("txtCurrency") + " | " +
               driver->text("txtEnergy");
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    game::CityPrimaryRole& role() { return *registry().fetchSingleton<game::PrimaryCity>()->primaryRole(); }
    bool sent(const std::string& command) {
        for (const auto& request : driver->requests())
            if (request.method.find("." + command + "Responder") != std::string::npos)
                return true;
        return false;
    }

    void walkByKeysAndByTheStick() {
        double x = role().x();
        driver->run("key D down");
        settle(48);
        driver->run("key D up");
        EXPECT_GT(role().x(), x + 100) << "the role walks right while the key is held";
        settle(10);
        x = role().x();
        settle(10);
        EXPECT_EQ(role().x(), x) << "letting go of the key stops the role";

        driver->run("press " + std::to_string(HUB_STICK_X) + " " + std::to_string(HUB_STICK_Y));
        driver->run("move " + std::to_string(HUB_STICK_X - STICK_PUSH) + " " + std::to_string(HUB_STICK_Y));
        settle(24);
        driver->run("release");
        EXPECT_LT(role().x(), x - 50) << "the stick pushed left walks the role left";
        EXPECT_TRUE(sent("GetOnlineUsers"));
        EXPECT_FALSE(registry().fetchSingleton<game::CityModel>()->otherRoles().empty())
            << "other players walk the city";
    }

    void claimAMailALoginGiftAndATask() {
        std::string before = topBar();
        driver->tap("bnMail");
        waitFor("KUI_MailItemUI.buttonSkin");
        settle(20);
        driver->tapAt(FIRST_MAIL_X, FIRST_MAIL_Y);
        waitFor("bnReceive");
        driver->tap("bnReceive");
        settle();
        driver->tap("KUI_MailWindowUI.bnQuitWindow");
        settle();
        std::string afterMail = topBar();
        EXPECT_NE(afterMail, before) << "the mail's gift shows in the top bar";

        driver->tap("bnLoginReward");
        waitFor("KUI_LoginRewardWindowUI.bnQuitWindow");
        settle(30);
        driver->tapAt(FIRST_GIFT_X, FIRST_GIFT_Y);
        settle();
        EXPECT_TRUE(sent("GetLoginGifts"));
        driver->tap("KUI_LoginRewardWindowUI.bnQuitWindow");
        settle();

        driver->tap("bnTask");
        waitFor("bnComplete");
        settle(20);
        shot(std::string(real_ ? "process-" : "") + "hub-tasks");
        driver->tap("bnComplete");
        settle();
        EXPECT_TRUE(sent("TaskGetReward"));
        driver->run("key Escape down");
        driver->run("key Escape up");
        if (driver->find("bnQuitWindow"))
            driver->tap("bnQuitWindow");
        settle();
        EXPECT_NE(topBar(), afterMail) << "the login gift and the task add to the counts";
    }

    void switchTheMusicOffAndLeave() {
        driver->tap("bnSetting");
        waitFor("ckBgm");
        settle(10);
        ASSERT_FALSE(game::BGMnSE::Instance().bgmOFF());
        driver->tap("ckBgm");
        EXPECT_TRUE(game::BGMnSE::Instance().bgmOFF());
        settle(5);
        shot(std::string(real_ ? "process-" : "") + "hub-settings");
        driver->tap("bnRelogin");
        settle(10);
    }

    void playTheRoad() {
        captureLog();
        signIn();
        createAndDeleteARole();
        enterTheHub();
        shot(std::string(real_ ? "process-" : "") + "hub-entered");
        letTheCrowdWander();
        shot(std::string(real_ ? "process-" : "") + "hub-1280x768");
        walkByKeysAndByTheStick();
        claimAMailALoginGiftAndATask();
        std::string coins = driver->text("txtGold");
        switchTheMusicOffAndLeave();
        if (real_)
            restartServerProcess();
        signIn();
        EXPECT_TRUE(game::BGMnSE::Instance().bgmOFF()) << "the switch is kept over the new start";
        enterTheHub();
        EXPECT_EQ(driver->text("txtGold"), coins) << "the claims were kept by the server";
        shot(std::string(real_ ? "process-" : "") + "hub-signed-in-again");
        EXPECT_EQ(lineHoldingThePassword(), "") << "no log line holds the password";
        EXPECT_FALSE(logged.empty());
    }

    /// Starts the practice server as its own program on a port that nothing else holds.
    std::string startServerProcess() {
        std::string folder = ::testing::TempDir() + "hub-journey-" + std::to_string(::getpid());
        storeFile_ = folder + ".sqlite";
        std::remove(storeFile_.c_str());
        std::remove((storeFile_ + ".log").c_str());
        // A port guessed from the process id may be taken by another program of the same run:
        // a server that cannot listen ends at once, and the next port is tried.
        for (int attempt = 0; attempt < PORT_ATTEMPTS; ++attempt) {
            port_ = 20000 + (::getpid() + attempt * 7919) % 20000;
            if (!listening(port_) && launchServer())
                break;
        }
        EXPECT_TRUE(listening(port_)) << "the server never listened";
        return "http://127.0.0.1:" + std::to_string(port_) + "/gateway.aspx";
    }
    /// Kills the server without warning and starts it again on the same store.
    void restartServerProcess() {
        ::kill(serverPid_, SIGKILL);
        ::waitpid(serverPid_, nullptr, 0);
        EXPECT_TRUE(launchServer()) << "the server did not come back on its port";
    }
    /// Starts the server and waits until it listens, however long reading the data base takes
    /// on a busy machine; false when it ended without listening.
    bool launchServer() {
        int port = port_;
        std::string store = storeFile_;
        serverPid_ = ::fork();
        if (serverPid_ == 0) {
            // The server's own log goes to a file beside its store, to be read afterwards.
            FILE* log = std::fopen((store + ".log").c_str(), "a");
            if (log) {
                ::dup2(::fileno(log), STDOUT_FILENO);
                ::dup2(::fileno(log), STDERR_FILENO);
            }
            std::string server = std::string(TQ_BINARY_DIR) + "/practice-server";
            std::string content = builtContent().string();
            std::string portText = std::to_string(port);
            ::execl(server.c_str(), server.c_str(), "--port", portText.c_str(), "--content", content.c_str(),
                    "--store", store.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        auto until = std::chrono::steady_clock::now() + EXCHANGE_LIMIT;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(serverPid_, nullptr, WNOHANG) == serverPid_) {
                serverPid_ = 0;
                return false;
            }
            if (listening(port))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    /// Whether something accepts connections on the loopback port.
    static bool listening(int port) {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        if (probe < 0)
            return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool open = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return open;
    }
    void stopServerProcess() {
        if (serverPid_ <= 0)
            return;
        ::kill(serverPid_, SIGTERM);
        ::waitpid(serverPid_, nullptr, 0);
        serverPid_ = 0;
        std::remove(storeFile_.c_str());
        std::remove((storeFile_ + ".log").c_str());
    }
    std::string lineHoldingThePassword() const {
        for (const std::string& line : logged)
            if (line.find(PASSWORD) != std::string::npos)
                return line;
        return {};
    }
    /// Whether the file holds the password's bytes anywhere.
    static bool holdsPassword(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.find(PASSWORD) != std::string::npos;
    }

    bool real_ = false;
    int port_ = 0;
    pid_t serverPid_ = 0;
    std::string storeFile_;
};

TEST_F(HubJourney, TheVeteranSignsInWalksClaimsSwitchesTheMusicOffAndSignsInAgain) {
    startAt(1280, 768);
    playTheRoad();
}

TEST_F(HubJourney, TheSameRoadRunsAgainstTheServerAsAProgramOfItsOwn) {
    std::string gateway = startServerProcess();
    startAt(1280, 768, gateway);
    playTheRoad();
    EXPECT_FALSE(holdsPassword(storeFile_)) << "the store keeps a hash of the password";
    EXPECT_FALSE(holdsPassword(storeFile_ + ".log"));
}

TEST_F(HubJourney, TheHubFitsTheScreensItIsPlayedOn) {
    for (auto [width, height] : {std::pair{1024, 768}, {2340, 1080}}) {
        startAt(width, height);
        signIn();
        enterTheHub();
        letTheCrowdWander();
        shot("hub-" + std::to_string(width) + "x" + std::to_string(height));
        driver.reset();
        rt::Object::collect();
    }
}

} // namespace
} // namespace journeys
