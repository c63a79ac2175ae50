// drive [--seed N] [--size WxH] [--content DIR] [--gateway URL] [--no-drawing] [SCRIPT]: plays the game
// without a window, one command a line from the script (or standard input), and stops at the first command
// that fails, with a non-zero exit.
//
// drive --random SEED [--events N] [--from START] [--script-out FILE]: random play from the hub or
// inside a battle, without drawing; prints the seed and the event of a find, and writes the lines
// it ran as a script that plays the find again.

#include <fcntl.h>
#include <unistd.h>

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

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// The random run in progress, for the last words of a process that a sanitizer ends: without
/// them its script and the event it died at would go with it.
struct RunInProgress {
    const drive::RandomPlay* play = nullptr;
    std::uint64_t seed = 0;
    const char* from = "";
    const char* scriptOut = nullptr;
};
RunInProgress running;

/// Tells the event and writes the script so far, with plain system calls: the process is dying.
[[maybe_unused]] void tellTheDeath() {
    if (!running.play)
        return;
    char said[160];
    int length = std::snprintf(said, sizeof said, "random %llu from %s: died at event %d\n",
                               static_cast<unsigned long long>(running.seed), running.from,
                               running.play->eventsPlayed());
    if (length > 0 && ::write(STDOUT_FILENO, said, static_cast<std::size_t>(length)) < 0)
        return;
    if (!running.scriptOut)
        return;
    int file = ::open(running.scriptOut, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return;
    const std::string& script = running.play->script();
    for (std::size_t written = 0; written < script.size();) {
        ssize_t now = ::write(file, script.data() + written, script.size() - written);
        if (now <= 0)
            break;
        written += static_cast<std::size_t>(now);
    }
    ::close(file);
}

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
    std::string from(drive::RandomPlay::nameOf(options.from));
    running = {&play, options.seed, from.c_str(), scriptOut.empty() ? nullptr : scriptOut.c_str()};
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellTheDeath);
#endif
    std::optional<drive::RandomPlay::Find> find = play.play();
    running = {};
    rt::setLogSink(std::move(previous));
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
    bool noDrawing = false;
    app.add_flag("--no-drawing", noDrawing,
                 "frames are not drawn, only shots: a long script plays faster, as random play does");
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
    if (noDrawing)
        options.drawFrames = false;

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
