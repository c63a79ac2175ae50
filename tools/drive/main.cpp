// drive [--seed N] [--size WxH] [--content DIR] [--gateway URL] [SCRIPT]: plays the game without a
// window, one command a line from the script (or standard input), and stops at the first command
// that fails, with a non-zero exit.
//
// drive --random SEED [--events N] [--from START] [--script-out FILE]: random play from the hub or
// inside a battle, without drawing; prints the seed and the event of a find, and writes the lines
// it ran as a script that plays the find again.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "runtime/core/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/RandomPlay.h"

namespace {

std::filesystem::path contentBesideTheBuild() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("content") : program.parent_path().parent_path() / "content";
}

bool parseSize(const std::string& text, int& width, int& height) {
    char x = 0, rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && x == 'x' && width > 0 &&
           height > 0;
}

/// Plays the random events and tells what they found; answers the exit status.
int playAtRandom(drive::Driver& driver, const drive::RandomPlay::Options& options, const std::string& size,
                 std::uint64_t gameSeed, const std::string& scriptOut) {
    // The game's log is kept only for a find: its last lines tell what led to it.
    constexpr std::size_t KEPT_LINES = 40;
    std::deque<std::string> lastLines;
    rt::LogSink previous = rt::setLogSink([&](std::string_view text) {
        lastLines.emplace_back(text);
        if (lastLines.size() > KEPT_LINES)
            lastLines.pop_front();
    });
    drive::RandomPlay play(driver, options);
    std::optional<drive::RandomPlay::Find> find = play.play();
    rt::setLogSink(std::move(previous));
    std::string from(drive::RandomPlay::nameOf(options.from));
    if (!scriptOut.empty()) {
        std::ofstream out(scriptOut);
        out << play.script();
        if (!out)
            std::cerr << "drive: cannot write " << scriptOut << "\n";
    }
    if (!find) {
        std::cout << "random " << options.seed << " from " << from << ": " << options.events
                  << " events, no find" << std::endl;
        return 0;
    }
    std::cout << "random " << options.seed << " from " << from << ": find at event " << find->event << ": "
              << find->reason << "\n";
    std::cout << "the game's last log lines:\n";
    for (const std::string& text : lastLines)
        std::cout << "  " << text << "\n";
    if (!scriptOut.empty())
        std::cout << "replay: drive --seed " << gameSeed << " --size " << size << " " << scriptOut << "\n";
    std::cout.flush();
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the game without a window, one command a line."};
    drive::Driver::Options options;
    options.content = contentBesideTheBuild();
    std::string size = "1280x768";
    std::string script;
    app.add_option("--seed", options.seed, "the seed of the game's random source")->capture_default_str();
    app.add_option("--size", size, "the stage's size, WIDTHxHEIGHT")
        ->check([](const std::string& text) {
            int w = 0, h = 0;
            return parseSize(text, w, h) ? std::string()
                                         : std::string("a size is WIDTHxHEIGHT, such as 1280x768");
        })
        ->capture_default_str();
    app.add_option("--content", options.content, "the built content folder")->check(CLI::ExistingDirectory);
    app.add_option("--gateway", options.gateway, "a gateway URL to talk to instead of a server inside");
    app.add_option("SCRIPT", script, "the commands; standard input without one")->check(CLI::ExistingFile);
    std::optional<std::uint64_t> randomSeed;
    drive::RandomPlay::Options random;
    std::string from = "hub";
    std::string scriptOut;
    app.add_option("--random", randomSeed, "plays random events chosen by this seed instead of a script");
    app.add_option("--events", random.events, "how many random events")->capture_default_str();
    app.add_option("--from", from,
                   "where random play starts: hub, campaign, cave, training, arena or tutorial")
        ->check([](const std::string& text) {
            return drive::RandomPlay::startNamed(text) ? std::string()
                                                       : std::string("no such start: " + text);
        })
        ->capture_default_str();
    app.add_option("--script-out", scriptOut, "where random play writes the lines it ran, as a script");
    CLI11_PARSE(app, argc, argv);
    parseSize(size, options.width, options.height);

    try {
        if (randomSeed) {
            // Nothing looks at the pixels of random play.
            options.drawFrames = false;
            random.seed = *randomSeed;
            // Unless named, the game's seed is the run's, so that seeds differ in both.
            if (app.count("--seed") == 0)
                options.seed = *randomSeed;
            random.from = *drive::RandomPlay::startNamed(from);
            drive::Driver driver(options);
            return playAtRandom(driver, random, size, options.seed, scriptOut);
        }
        drive::Driver driver(options);
        int failed = 0;
        if (script.empty()) {
            failed = driver.runScript(std::cin, std::cout, std::cerr);
        } else {
            std::ifstream in(script);
            failed = driver.runScript(in, std::cout, std::cerr);
        }
        return failed ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << "\n";
        return 1;
    }
}
