// practice-server [--host 127.0.0.1] [--port 18591] [--content DIR] [--store FILE]: answers the
// game's calls over HTTP until it is interrupted or terminated, then closes its store.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <pthread.h>

#include "tools/server/HttpFront.h"
#include "tools/server/PracticeServer.h"

namespace {

constexpr int defaultPort = 18591;

/// Where the accounts live between runs: the user's data folder.
std::filesystem::path defaultStore() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder = data && *data ? std::filesystem::path(data)
                                   : home        ? std::filesystem::path(home) / ".local" / "share"
                                                 : std::filesystem::current_path();
    return folder / "tovalquist" / "practice-server.sqlite";
}

/// The signals that end the server, blocked in every thread so that only the wait below takes them.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The practice server: a stand-in for the game server."};
    std::string host = practice::HttpFront::loopback;
    int port = defaultPort;
    std::filesystem::path content;
    std::filesystem::path store = defaultStore();
    app.add_option("--host", host, "the address to listen on")->capture_default_str();
    app.add_option("--port", port, "the port to listen on; 0 for a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--content", content, "the built content folder")->check(CLI::ExistingDirectory);
    app.add_option("--store", store, "the SQLite file of the accounts")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        if (store != ":memory:" && store.has_parent_path())
            std::filesystem::create_directories(store.parent_path());
        practice::PracticeServer server({.content = content, .store = store});
        practice::HttpFront front(server, host, port);
        fmt::print("practice-server listening on {}\n", front.url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        front.stop();
    } catch (const std::exception& e) {
        fmt::print(stderr, "practice-server: {}\n", e.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
