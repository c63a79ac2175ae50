// Plays the game's opening road in a real window, as a person would with mouse and keyboard:
// xdotool clicks into the account field and types the name, does the same with the password,
// presses 进入游戏, waits for the role list, presses 开始游戏, waits for the hub and holds D for a
// second so that the role walks. The practice server runs inside the program, on the gateway of
// the built configuration. Exits 0 when the hub was reached and the role walked, after saving what
// the window showed to the path given; 77 (a skip) when the gateway's port is taken.
//
// Usage: game-window-check CONTENT SHOT.png   (run it under tests/host/with-xvfb)

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/Game.h"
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
/// How far the role must have gone while D was held, in stage pixels.
constexpr double kWalkedAtLeast = 100;

rt::DisplayObject* find(rt::Stage& stage, const std::string& tail) {
    return drive::findShown(stage, tail);
}

std::string textOf(rt::Stage& stage, const std::string& tail) {
    auto* field = dynamic_cast<rt::TextField*>(find(stage, tail));
    return field ? field->text() : std::string();
}

/// Runs one xdotool line at a time beside the frames, so that the window keeps answering.
class Xdo {
public:
    ~Xdo() {
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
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

/// "mousemove ... click 1" at the middle of the object, in window pixels (the window has the
/// stage's design size, so stage and window pixels are the same).
std::string clickOn(rt::Stage& stage, const std::string& tail) {
    rt::DisplayObject* target = find(stage, tail);
    rt::Rectangle box = target->getBounds(&stage);
    return fmt::format("mousemove --window %1 {} {} click 1", static_cast<int>(box.x + box.width / 2),
                       static_cast<int>(box.y + box.height / 2));
}

/// One step of the road: what must be on screen before it, and what the person does then.
struct Step {
    std::string waitingFor;
    std::function<bool()> ready;
    std::function<void()> act;
};

game::CityPrimaryRole* primaryRole() {
    auto& registry = orvane::MVCCharge::Instance();
    if (!registry.hasSingleton<game::PrimaryCity>())
        return nullptr;
    return registry.fetchSingleton<game::PrimaryCity>()->primaryRole();
}

void save(rt::Stage& stage, const char* path) {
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: game-window-check CONTENT SHOT.png\n");
        return 2;
    }
    std::filesystem::path content = std::filesystem::absolute(argv[1]);
    int result = 1;
    std::filesystem::path data;
    try {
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
        options.width = game::Game::DESIGN_WIDTH;
        options.height = game::Game::DESIGN_HEIGHT;
        rt::SdlHost host(options);
        rt::Stage& stage = host.stage();
        auto entry = rt::make<game::Game>();
        stage.addChild(entry);

        Xdo xdo;
        int shownFor = 0; // frames that the current step's screen has been ready
        double walkedFrom = 0;
        auto settled = [&](bool ready) {
            shownFor = ready && xdo.idle() ? shownFor + 1 : 0;
            return shownFor >= kSettleFrames;
        };
        std::vector<Step> road = {
            {"the sign-in screen",
             [&] { return settled(find(stage, "KUI_LoginUI.bnOK") && find(stage, "KUI_LoginUI.txtName")); },
             [&] {
                 xdo.start(clickOn(stage, "KUI_LoginUI.txtName") +
                           fmt::format(" type --delay 60 {}", kAccount));
             }},
            {"the account's name in its field",
             [&] { return settled(textOf(stage, "KUI_LoginUI.txtName") == kAccount); },
             [&] {
                 xdo.start(clickOn(stage, "KUI_LoginUI.txtPswd") +
                           fmt::format(" type --delay 60 {}", kPassword));
             }},
            {"the password in its field",
             [&] { return settled(textOf(stage, "KUI_LoginUI.txtPswd") == kPassword); },
             [&] { xdo.start(clickOn(stage, "KUI_LoginUI.bnOK")); }},
            {"the role list", [&] { return settled(find(stage, "KUI_RoleListUI.bnStart") != nullptr); },
             [&] { xdo.start(clickOn(stage, "KUI_RoleListUI.bnStart")); }},
            {"the hub over the city", [&] { return settled(find(stage, "bnSetting") && primaryRole()); },
             [&] {
                 walkedFrom = primaryRole()->x();
                 xdo.start("keydown d sleep 1 keyup d");
             }},
            {"the role's walk", [&] { return settled(true); }, [] {}},
        };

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

        save(stage, argv[2]);
        game::CityPrimaryRole* role = primaryRole();
        double walked = role ? role->x() - walkedFrom : 0;
        if (at < road.size()) {
            std::fprintf(stderr, "game-window-check: %s did not come%s\n", road[at].waitingFor.c_str(),
                         xdo.failed() ? " (xdotool failed)" : "");
        } else if (walked < kWalkedAtLeast) {
            std::fprintf(stderr, "game-window-check: the role went %.0f px while D was held\n", walked);
        } else {
            std::printf("reached the hub as %s and walked %.0f px\n", kAccount, walked);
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
