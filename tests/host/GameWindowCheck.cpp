// Plays the returning player's road in a real window, as a person would with mouse and keyboard:
// xdotool types the name and the password into their fields and presses 进入游戏 and 开始游戏;
// in the hub the role walks by D, by A and by the stick among the other players; the mail's gift,
// the login gift and a task's reward are claimed, each seen in the top bar; the music is switched
// off in the settings, the player leaves for a new sign-in, signs in again and finds the hub with
// the claims kept. The practice server runs inside the program, on the gateway of the built
// configuration. Every step waits for what must be on screen, and the screens on the way are saved
// into the shot folder to be looked at.
//
// Exits 0 when the whole road was played; 77 (a skip) when the gateway's port is taken or xdotool
// is missing; 1 with the step that did not come otherwise.
//
// Usage: game-window-check CONTENT SHOTDIR WIDTHxHEIGHT   (run it under tests/host/with-xvfb)

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/Game.h"
#include "game/common/sound/BGMnSE.h"
#include "game/modules/city/models/CityModel.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/host/SdlHost.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/text/TextField.h"
#include "tools/drive/StageSearch.h"
#include "tools/server/HttpFront.h"
#include "tools/server/PracticeServer.h"

extern char** environ;

namespace {

constexpr const char* kTitle = "game-window-check";
/// The gateway's port in the built configuration's zone.
constexpr int kGatewayPort = 18591;
constexpr int kSkipped = 77;
constexpr const char* kAccount = "veteran";
constexpr const char* kPassword = "longsecret2026";
/// How long one step of the road may take before the check gives up.
constexpr double kStepMillis = 30000;
/// Frames that a screen must stay up before it is pressed, so that its answers have settled.
constexpr int kSettleFrames = 12;
/// How far the role must have gone while a key was held, in stage pixels.
constexpr double kWalkedAtLeast = 100;
/// How far the stick is pushed from its middle, and how far the role must go meanwhile.
constexpr double kStickPush = 60;
constexpr double kStickWalkedAtLeast = 50;
/// Points on the way of the push, so that the stick sees the pointer move as a hand moves it.
constexpr int kStickSteps = 6;

rt::DisplayObject* find(rt::Stage& stage, const std::string& tail) {
    return drive::findShown(stage, tail);
}

std::string textOf(rt::Stage& stage, const std::string& tail) {
    auto* field = dynamic_cast<rt::TextField*>(find(stage, tail));
    return field ? field->text() : std::string();
}

rt::Point middleOf(rt::Stage& stage, const rt::DisplayObject& target) {
    rt::Rectangle box = target.getBounds(&stage);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

/// The first of a list's shown items: the highest, then the leftmost.
rt::DisplayObject* firstOf(rt::Stage& stage, const std::string& tail) {
    rt::DisplayObject* first = nullptr;
    rt::Point at;
    for (rt::DisplayObject* item : drive::findAllShown(stage, tail)) {
        rt::Rectangle box = item->getBounds(&stage);
        if (!first || box.y < at.y || (box.y == at.y && box.x < at.x)) {
            first = item;
            at = {box.x, box.y};
        }
    }
    return first;
}

/// Whether an object of that path tail is shown inside the container.
bool showsWithin(rt::Stage& stage, const rt::DisplayObject& container, const std::string& tail) {
    for (rt::DisplayObject* object : drive::findAllShown(stage, tail))
        for (const rt::DisplayObject* at = object; at; at = at->parent())
            if (at == &container)
                return true;
    return false;
}

/// Runs one xdotool line at a time beside the frames, so that the window keeps answering.
class Xdo {
public:
    ~Xdo() {
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    /// Whether xdotool can be started at all.
    static bool installed() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }
    /// The actions after the window has been found and focused.
    void start(const std::string& actions) {
        std::string line =
            fmt::format("xdotool search --sync --name '^{}$' windowfocus --sync {}", kTitle, actions);
        std::vector<char*> argv = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), line.data(),
                                   nullptr};
        if (::posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
            failed_ = true;
        }
    }
    /// Whether the last line has ended (or none was started).
    bool idle() {
        if (pid_ <= 0)
            return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_)
            return false;
        pid_ = 0;
        failed_ = failed_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        return true;
    }
    bool failed() const { return failed_; }

private:
    pid_t pid_ = 0;
    bool failed_ = false;
};

/// "mousemove" to a stage point, in the window's pixels: the game fits its design size into the
/// window, so the two differ once the window does.
std::string moveTo(rt::Stage& stage, rt::Point point) {
    rt::Point pixel = stage.stageToWindow().transformPoint(point);
    return fmt::format("mousemove --window %1 {} {}", std::lround(pixel.x), std::lround(pixel.y));
}

std::string clickOn(rt::Stage& stage, const rt::DisplayObject& target) {
    return moveTo(stage, middleOf(stage, target)) + " click 1";
}

std::string clickOn(rt::Stage& stage, const std::string& tail) {
    rt::DisplayObject* target = find(stage, tail);
    if (!target)
        throw std::runtime_error(tail + " went away before it was clicked");
    return clickOn(stage, *target);
}

/// A finger on the stick's middle, pushed left step by step, held a second and lifted.
std::string pushTheStickLeft(rt::Stage& stage, const rt::DisplayObject& stick) {
    rt::Point from = middleOf(stage, stick);
    std::string line = moveTo(stage, from) + " mousedown 1";
    for (int step = 1; step <= kStickSteps; ++step)
        line += " " + moveTo(stage, {from.x - kStickPush * step / kStickSteps, from.y}) + " sleep 0.05";
    return line;
}

/// One step of the road: what must be on screen before it, and what the person does then.
struct Step {
    std::string waitingFor;
    std::function<bool()> ready;
    std::function<void()> act;
};

orvane::MVCCharge& registry() {
    return orvane::MVCCharge::Instance();
}

game::CityPrimaryRole* primaryRole() {
    if (!registry().hasSingleton<game::PrimaryCity>())
        return nullptr;
    return registry().fetchSingleton<game::PrimaryCity>()->primaryRole();
}

bool otherPlayersInTheCity() {
    return registry().hasSingleton<game::CityModel>() &&
           !registry().fetchSingleton<game::CityModel>()->otherRoles().empty();
}

void save(rt::Stage& stage, const std::filesystem::path& path) {
    auto png = stage.screenshotPng();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// A data folder of its own, so that the check neither reads nor leaves anything of a player's.
std::filesystem::path freshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-window-check-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary data folder");
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    return pattern;
}

bool parseSize(const char* text, int& width, int& height) {
    char x = 0, rest = 0;
    return std::sscanf(text, "%d%c%d%c", &width, &x, &height, &rest) == 3 && x == 'x' && width > 0 &&
           height > 0;
}

} // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 4 || !parseSize(argv[3], width, height)) {
        std::fprintf(stderr, "usage: game-window-check CONTENT SHOTDIR WIDTHxHEIGHT\n");
        return 2;
    }
    if (!Xdo::installed()) {
        std::printf("game-window-check: skipped, xdotool is not installed\n");
        return kSkipped;
    }
    std::filesystem::path content = std::filesystem::absolute(argv[1]);
    std::filesystem::path shots = argv[2];
    int result = 1;
    std::filesystem::path data;
    try {
        std::filesystem::create_directories(shots);
        data = freshDataFolder();
        practice::PracticeServer server({.content = content, .store = ":memory:"});
        std::unique_ptr<practice::HttpFront> front;
        try {
            front =
                std::make_unique<practice::HttpFront>(server, practice::HttpFront::loopback, kGatewayPort);
        } catch (const std::runtime_error& e) {
            std::printf("game-window-check: skipped, the gateway's port %d is taken (%s)\n", kGatewayPort,
                        e.what());
            std::filesystem::remove_all(data);
            return kSkipped;
        }

        rt::ContentRoot::setCurrent(rt::ContentRoot(content));
        rt::SdlHost::Options options;
        options.title = kTitle;
        options.application = "tovalquist-check";
        options.width = width;
        options.height = height;
        rt::SdlHost host(options);
        rt::Stage& stage = host.stage();
        auto entry = rt::make<game::Game>();
        stage.addChild(entry);

        Xdo xdo;
        int shownFor = 0; // frames that the current step's screen has been ready
        // The game lays itself out for the window a moment after it starts; a click computed
        // before that would miss.
        auto fitted = [&] {
            game::Game::ScreenFit fit = game::Game::fitScreen(stage.windowWidth(), stage.windowHeight());
            return stage.designWidth() == fit.width && stage.designHeight() == fit.height &&
                   (!fit.scaleMode || stage.scaleMode() == *fit.scaleMode);
        };
        auto settled = [&](bool ready) {
            shownFor = ready && xdo.idle() && fitted() ? shownFor + 1 : 0;
            return shownFor >= kSettleFrames;
        };
        auto shot = [&](const char* name) { save(stage, shots / name); };
        // The role's place when a walk began, and a frame ago: a walk has ended once it stays.
        double walkedFrom = 0;
        double lastX = 0;
        auto stoppedAfter = [&](auto walkedFarEnough) {
            game::CityPrimaryRole* role = primaryRole();
            if (!role)
                return settled(false);
            bool still = role->x() == lastX;
            lastX = role->x();
            return settled(still && walkedFarEnough(role->x() - walkedFrom));
        };
        // A walk is held until the role has gone far enough, however fast the machine draws.
        auto walked = [&](auto farEnough) {
            game::CityPrimaryRole* role = primaryRole();
            return settled(role && farEnough(role->x() - walkedFrom));
        };
        auto startWalking = [&](const std::string& actions) {
            walkedFrom = lastX = primaryRole()->x();
            xdo.start(actions);
        };
        // What the top bar shows of coins and diamonds; experience stands beside the avatar, which
        // the windows cover.
        auto bar = [&] { return textOf(stage, "txtGold") + " | " + textOf(stage, "txtCurrency"); };
        std::string barBefore, expBefore, coinsKept;
        auto inTheHub = [&] { return find(stage, "bnSetting") && primaryRole(); };
        auto signIn = [&](const char* role) {
            return std::vector<Step>{
                {"the account's name in its field",
                 [&] { return settled(textOf(stage, "KUI_LoginUI.txtName") == kAccount); },
                 [&] {
                     // The password is filled in as well when the host keeps it.
                     if (textOf(stage, "KUI_LoginUI.txtPswd").empty())
                         xdo.start(clickOn(stage, "KUI_LoginUI.txtPswd") +
                                   fmt::format(" type --delay 60 {}", kPassword));
                 }},
                {"the password in its field",
                 [&] { return settled(textOf(stage, "KUI_LoginUI.txtPswd") == kPassword); },
                 [&] { xdo.start(clickOn(stage, "KUI_LoginUI.bnOK")); }},
                {"the role list", [&] { return settled(find(stage, "KUI_RoleListUI.bnStart") != nullptr); },
                 [&, role] {
                     shot(role);
                     xdo.start(clickOn(stage, "KUI_RoleListUI.bnStart"));
                 }},
            };
        };

        std::vector<Step> road = {
            {"the sign-in screen",
             [&] { return settled(find(stage, "KUI_LoginUI.bnOK") && find(stage, "KUI_LoginUI.txtName")); },
             [&] {
                 shot("sign-in.png");
                 xdo.start(clickOn(stage, "KUI_LoginUI.txtName") +
                           fmt::format(" type --delay 60 {}", kAccount));
             }},
        };
        auto add = [&](std::vector<Step> steps) { road.insert(road.end(), steps.begin(), steps.end()); };
        add(signIn("role-list.png"));
        add({
            {"the hub over the city", [&] { return settled(inTheHub()); },
             [&] {
                 shot("hub.png");
                 startWalking("keydown d");
             }},
            {"the role's walk to the right while D was held",
             [&] { return walked([](double way) { return way >= kWalkedAtLeast; }); },
             [&] { xdo.start("keyup d"); }},
            {"the role's stop when D was let go",
             [&] { return stoppedAfter([](double way) { return way >= kWalkedAtLeast; }); },
             [&] { startWalking("keydown a"); }},
            {"the role's walk to the left while A was held",
             [&] { return walked([](double way) { return way <= -kWalkedAtLeast; }); },
             [&] { xdo.start("keyup a"); }},
            {"the role's stop when A was let go",
             [&] { return stoppedAfter([](double way) { return way <= -kWalkedAtLeast; }); },
             [&] { startWalking(pushTheStickLeft(stage, *find(stage, "directionHandle"))); }},
            {"the role's walk to the left while the stick was pushed",
             [&] { return walked([](double way) { return way <= -kStickWalkedAtLeast; }); },
             [&] { xdo.start("mouseup 1"); }},
            {"the role's stop when the stick was let go, among other players",
             [&] {
                 return stoppedAfter([](double way) { return way <= -kStickWalkedAtLeast; }) &&
                        otherPlayersInTheCity();
             },
             [&] {
                 shot("walked.png");
                 barBefore = bar();
                 xdo.start(clickOn(stage, "bnMail"));
             }},
            {"the list of mails", [&] { return settled(firstOf(stage, "KUI_MailItemUI") != nullptr); },
             [&] {
                 shot("mail.png");
                 xdo.start(clickOn(stage, *firstOf(stage, "KUI_MailItemUI")));
             }},
            {"the first mail, with its gift to claim",
             [&] { return settled(find(stage, "bnReceive") != nullptr); },
             [&] {
                 shot("mail-gift.png");
                 xdo.start(clickOn(stage, "bnReceive"));
             }},
            {"the mail's gift in the top bar", [&] { return settled(bar() != barBefore); },
             [&] { xdo.start(clickOn(stage, "KUI_MailWindowUI.bnQuitWindow")); }},
            {"the hub after the mail", [&] { return settled(inTheHub()); },
             [&] {
                 barBefore = bar();
                 xdo.start(clickOn(stage, "bnLoginReward"));
             }},
            {"the login gifts", [&] { return settled(firstOf(stage, "KUI_LoginRewardItemUI") != nullptr); },
             [&] {
                 shot("login-gifts.png");
                 xdo.start(clickOn(stage, *firstOf(stage, "KUI_LoginRewardItemUI")));
             }},
            // The window hides the top bar: the gift is looked for there once it is closed.
            {"the first login gift covered as claimed",
             [&] {
                 rt::DisplayObject* first = firstOf(stage, "KUI_LoginRewardItemUI");
                 return settled(first && showsWithin(stage, *first, "KUI_LoginRewardItemUI.mcMask"));
             },
             [&] {
                 shot("login-gift-claimed.png");
                 xdo.start(clickOn(stage, "KUI_LoginRewardWindowUI.bnQuitWindow"));
             }},
            {"the login gift in the top bar", [&] { return settled(inTheHub() && bar() != barBefore); },
             [&] {
                 barBefore = bar();
                 expBefore = textOf(stage, "txtExpValue");
                 xdo.start(clickOn(stage, "bnTask"));
             }},
            {"the task list with a finished task",
             [&] { return settled(find(stage, "bnComplete") != nullptr); },
             [&] {
                 shot("tasks.png");
                 xdo.start(clickOn(stage, "bnComplete"));
             }},
            {"the task's reward in the top bar", [&] { return settled(bar() != barBefore); },
             [&] { xdo.start(clickOn(stage, "KUI_TaskUI.bnQuitWindow")); }},
            {"the task's experience beside the avatar",
             [&] {
                 return settled(inTheHub() && !textOf(stage, "txtExpValue").empty() &&
                                textOf(stage, "txtExpValue") != expBefore);
             },
             [&] {
                 shot("claimed.png");
                 coinsKept = textOf(stage, "txtGold");
                 xdo.start(clickOn(stage, "bnSetting"));
             }},
            {"the settings with the music on",
             [&] { return settled(find(stage, "ckBgm") && !game::BGMnSE::Instance().bgmOFF()); },
             [&] { xdo.start(clickOn(stage, "ckBgm")); }},
            {"the music switched off", [&] { return settled(game::BGMnSE::Instance().bgmOFF()); },
             [&] {
                 shot("settings.png");
                 xdo.start(clickOn(stage, "bnRelogin"));
             }},
            {"the sign-in screen again",
             [&] { return settled(find(stage, "KUI_LoginUI.bnOK") && find(stage, "KUI_LoginUI.txtName")); },
             [&] { shot("signed-out.png"); }},
        });
        add(signIn("role-list-again.png"));
        add({
            {"the hub again, with the claims kept and the music still off",
             [&] {
                 return settled(inTheHub() && textOf(stage, "txtGold") == coinsKept &&
                                game::BGMnSE::Instance().bgmOFF());
             },
             [&] { shot("signed-in-again.png"); }},
        });

        std::size_t at = 0;
        double stepStarted = 0;
        host.run([&] {
            if (at == road.size())
                return;
            if (road[at].ready()) {
                road[at].act();
                ++at;
                shownFor = 0;
                stepStarted = host.millis();
                if (at == road.size())
                    host.quit();
            } else if (host.millis() - stepStarted > kStepMillis || xdo.failed()) {
                host.quit();
            }
        });

        if (at < road.size()) {
            save(stage, shots / "failed.png");
            std::fprintf(stderr, "game-window-check: %s did not come at %dx%d%s (the screen is in %s)\n",
                         road[at].waitingFor.c_str(), width, height, xdo.failed() ? " (xdotool failed)" : "",
                         (shots / "failed.png").c_str());
        } else {
            std::printf("played the hub's road as %s at %dx%d, coins now %s\n", kAccount, width, height,
                        coinsKept.c_str());
            result = 0;
        }
        entry->dispose();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game-window-check: %s\n", e.what());
    }
    if (!data.empty())
        std::filesystem::remove_all(data);
    return result;
}
