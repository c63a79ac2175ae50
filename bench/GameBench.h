#pragma once
// Plays the real game on a headless host against a practice server in its own process, and
// measures it: the start-up road to the login module, the memory at the login screen, and a
// campaign battle whose enemies the battle's own camp calls in until the field holds the fighters
// asked for, frame by frame in processor time (logic and drawing apart, the drawing with its wait
// for the threads that share its painting) beside the same pictures painted bare. No frame runs
// while an answer of the server is awaited, so that the battle plays the same on every run however
// fast the server answers.

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "bench/BarePaints.h"
#include "runtime/core/Object.h"

namespace drive {
class Driver;
}

namespace game {
class CampaignBattle;
class CampaignUnitVO;
} // namespace game

namespace bench {

class ServerProcess;

class GameBench {
public:
    /// What one stretch of the battle measured.
    struct Stretch {
        /// Each frame's whole time (logic and drawing), in milliseconds.
        std::vector<double> frameMs;
        std::vector<double> logicMs;
        /// The bare paints of each frame's pictures, when asked for.
        std::vector<double> bareMs;
    };

    GameBench(const std::filesystem::path& content, std::uint64_t seed);
    ~GameBench();
    GameBench(const GameBench&) = delete;
    GameBench& operator=(const GameBench&) = delete;

    /// Runs the start-up road until the login module starts; answers the milliseconds from the
    /// start of the process.
    double startUp();
    /// Waits on the login screen until it is idle.
    void reachTheLoginScreen();
    /// Signs the veteran in, opens the campaign map and starts a stage's fight.
    void enterTheBattle();
    /// Frames while the battle's camp calls enemies in until the field holds `fighters`; with
    /// `bare`, each frame's pictures are painted bare too. False when the fight ended.
    bool fight(int fighters, int frameCount, Stretch& into, bool bare);
    /// Living fighters on the field, of both camps.
    int fightersOnTheField();
    /// Saves the screen as a PNG file.
    void shot(const std::filesystem::path& file);

private:
    void frame(Stretch& into, bool bare, double extraLogicMs);
    void frames(int count);
    void settle();
    void waitFor(const std::string& name);
    void openTheCampaignMap();
    void startTheStage();
    void collectEnemyKinds();
    void callEnemies(int count);
    rt::Ref<game::CampaignUnitVO> enemyLike(const game::CampaignUnitVO& kind);
    game::CampaignBattle* control();

    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<drive::Driver> driver_;
    BarePaints bare_;
    std::vector<rt::Ref<game::CampaignUnitVO>> kinds_;
    std::size_t nextKind_ = 0;
    std::mt19937 placing_;
};

} // namespace bench
