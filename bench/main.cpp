// bench [--content DIR] [--seed N] [--frames N] [--plays N] [--shot FILE.png]: plays the real game
// three times (or as often as asked), each play in a process of its own, and prints the middle
// value of each measurement over the plays as "name value" lines, nothing else on standard output:
//   battle_over_blit   a whole frame (logic and drawing) of a battle of 40 fighters, over the bare
//                      Cairo paints of the same pictures at the same places, frame by frame
//   frame_ms_p99       the 99th percentile frame of that battle, the frames where new units
//                      load included
//   logic_80_over_20   the logic of a frame with 80 fighters over that with 20
//   start_ms           from the start of the process to the login module's start, before its
//                      fixed wait
//   rss_mb_login       resident memory at the idle login screen, MiB
//   rss_mb_battle      resident memory in the battle of 40, MiB
// Frame times are the processor time of the game's thread, so that other programs on the machine
// do not count, with the time on the wall clock that its drawing waits for the threads that share
// the painting; start_ms is on the wall clock. With --shot, the battle of 40 is also saved as a
// picture, to look at, by the first play. The game runs on a headless host; the practice server
// runs in a process of its own, so that the memory is the client's. Each play tells its own
// figures and details on the error output.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "bench/GameBench.h"
#include "bench/ProcessMeasures.h"
#include "bench/Programs.h"
#include "bench/SeveralPlays.h"
#include "runtime/core/Object.h"

namespace {

constexpr int FEW_FIGHTERS = 20;
constexpr int FIGHTERS = 40;
constexpr int MANY_FIGHTERS = 80;
/// Frames that let the called enemies come, load and begin to fight before a stretch is measured.
constexpr int RAMP_FRAMES = 24 * 3;
/// Frames measured at each count of fighters, unless told otherwise.
constexpr int MEASURED_FRAMES = 24 * 10;
constexpr double PERCENTILE = 0.99;
constexpr int PLAYS = 3;

std::filesystem::path contentBesideTheBuild() {
    std::filesystem::path program = bench::thisProgram();
    return program.empty() ? std::filesystem::path("content")
                           : program.parent_path().parent_path() / "content";
}

double mean(const std::vector<double>& values) {
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The nearest-rank percentile.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

int run(const std::filesystem::path& content, std::uint64_t seed, int measured, const std::string& shot) {
    bench::GameBench game(content, seed);
    double startMs = game.startUp();
    game.reachTheLoginScreen();
    double loginMb = bench::residentMegabytes();
    game.enterTheBattle();

    bench::GameBench::Stretch ramp, few, moreRamp, battle, manyRamp, many;
    bool fought = game.fight(FEW_FIGHTERS, RAMP_FRAMES, ramp, false) &&
                  game.fight(FEW_FIGHTERS, measured, few, false) &&
                  game.fight(FIGHTERS, RAMP_FRAMES, moreRamp, false) &&
                  game.fight(FIGHTERS, measured, battle, true);
    double battleMb = bench::residentMegabytes();
    std::fprintf(stderr, "bench: %d fighters on the field, %.1f MiB of the heap in use\n",
                 game.fightersOnTheField(), static_cast<double>(mallinfo2().uordblks) / (1024 * 1024));
    if (!shot.empty())
        game.shot(shot);
    fought = fought && game.fight(MANY_FIGHTERS, RAMP_FRAMES, manyRamp, false) &&
             game.fight(MANY_FIGHTERS, measured, many, false);
    if (!fought) {
        std::fprintf(stderr, "bench: the battle ended before it was measured\n");
        return 1;
    }
    // The battle from its first called enemy to the end of the stretch of 40: every load of a
    // new kind of unit falls in it.
    std::vector<double> wholeBattle, wholeLogic;
    for (const bench::GameBench::Stretch* stretch : {&ramp, &few, &moreRamp, &battle}) {
        wholeBattle.insert(wholeBattle.end(), stretch->frameMs.begin(), stretch->frameMs.end());
        wholeLogic.insert(wholeLogic.end(), stretch->logicMs.begin(), stretch->logicMs.end());
    }

    // The stretches in more detail, for whoever reads the error output.
    for (const auto& [name, stretch] : {std::pair<const char*, const bench::GameBench::Stretch*>{"20", &few},
                                        {"40", &battle},
                                        {"80", &many},
                                        {"ramp to 20", &ramp},
                                        {"ramp to 40", &moreRamp}})
        std::fprintf(stderr, "bench: %s: frame %.2f ms (p99 %.2f, most %.2f), logic %.2f ms, bare %.2f ms\n",
                     name, mean(stretch->frameMs), percentile(stretch->frameMs, PERCENTILE),
                     percentile(stretch->frameMs, 1), mean(stretch->logicMs), mean(stretch->bareMs));
    std::vector<std::size_t> order(wholeBattle.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return wholeBattle[a] > wholeBattle[b]; });
    for (std::size_t i = 0; i < std::min<std::size_t>(12, order.size()); ++i)
        std::fprintf(stderr, "bench: slow frame %zu of %zu: %.2f ms, logic %.2f ms\n", order[i],
                     wholeBattle.size(), wholeBattle[order[i]], wholeLogic[order[i]]);
    print("battle_over_blit", mean(battle.frameMs) / mean(battle.bareMs));
    print("frame_ms_p99", percentile(wholeBattle, PERCENTILE));
    print("logic_80_over_20", mean(many.logicMs) / mean(few.logicMs));
    print("start_ms", startMs);
    print("rss_mb_login", loginMb);
    print("rss_mb_battle", battleMb);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the game and prints what it measured."};
    std::filesystem::path content = contentBesideTheBuild();
    std::uint64_t seed = 1;
    int measured = MEASURED_FRAMES;
    std::string shot;
    int plays = PLAYS;
    app.add_option("--content", content, "the built content folder")->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "the seed of the game's random source")->capture_default_str();
    app.add_option("--frames", measured, "the frames measured at each count of fighters")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--plays", plays, "the plays whose middle values are printed")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--shot", shot, "a PNG file for a picture of the battle of 40");
    CLI11_PARSE(app, argc, argv);
    int result = 1;
    try {
        if (plays == 1)
            return run(content, seed, measured, shot);
        std::vector<bench::Measures> played;
        for (int i = 0; i < plays; ++i) {
            std::vector<std::string> arguments{
                "--content", content.string(),         "--seed",  std::to_string(seed),
                "--frames",  std::to_string(measured), "--plays", "1"};
            if (i == 0 && !shot.empty())
                arguments.insert(arguments.end(), {"--shot", shot});
            played.push_back(bench::playApart(arguments));
            std::string figures;
            for (const auto& [name, value] : played.back())
                figures += " " + name + " " + std::to_string(value);
            std::fprintf(stderr, "bench: play %d of %d:%s\n", i + 1, plays, figures.c_str());
        }
        for (const auto& [name, value] : bench::middleOf(played))
            print(name.c_str(), value);
        result = 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
    }
    rt::Object::collect();
    return result;
}
