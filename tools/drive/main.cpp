// drive [--seed N] [--size WxH] [--content DIR] [--gateway URL] [SCRIPT]: plays the game without a
// window, one command a line from the script (or standard input), and stops at the first command
// that fails, with a non-zero exit.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/drive/Driver.h"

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
    CLI11_PARSE(app, argc, argv);
    parseSize(size, options.width, options.height);

    try {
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
