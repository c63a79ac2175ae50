#pragma once
// Plays the real game without a window: the entry object on a headless host with a virtual
// clock, against a fresh practice server inside the process (or a gateway that is named), driven
// by one command a line. Journeys use the same class from C++.
//
// Commands: tap NAME | tap X Y, press X Y, move X Y, release, type TEXT, key K down|up, frames N,
// wait NAME, text NAME, tree, requests, shot FILE.png; and what the window and the system do to
// the game: resize W H, focus lost|gained, reset (the game starts afresh, as it does when its
// sign-in is lost). A NAME is the name of a visible display
// object or a dotted tail of its path from the stage ("loginWindow.bnOK"). A tap goes through the
// stage's own hit testing, so a tap on a covered object fails.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/host/AccountService.h"
#include "runtime/store/Storage.h"

namespace rt {
class DisplayObject;
class HeadlessHost;
class Transport;
} // namespace rt

namespace game {
class Game;
}

namespace practice {
class PracticeServer;
}

namespace drive {

/// A command that failed, with the reason in its message.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    /// How long `wait` looks before it fails: 30 s of game time.
    static constexpr int WAIT_FRAMES = 720;

    struct Options {
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 768;
        /// The built content folder.
        std::filesystem::path content;
        /// An http URL of a gateway to talk to instead of the server inside the process.
        std::string gateway;
        /// Makes the store channel's account service of the device; none by default.
        std::function<std::unique_ptr<rt::AccountService>()> accountService;
        /// The processor family the host reports; empty for the machine's own.
        std::string processorName;
        /// Off, frames are not drawn (a shot still is): faster, for runs that look at no pixels.
        bool drawFrames = true;
        /// When frames are drawn, one in this many is (a shot is drawn whatever this is).
        int drawInterval = 1;
        // The network to the server inside the process.
        /// Makes the transport between the game and the server inside the process; by default
        /// one that hands each request straight to the server.
        std::function<std::unique_ptr<rt::Transport>(practice::PracticeServer&)> network;

        // Local storage.
        /// Makes the device's storage; storage in memory by default.
        std::function<std::unique_ptr<rt::Storage>()> storage;
    };

    /// One request that the game sent: its address and, for a remote call, the method.
    struct Request {
        std::string url;
        std::string method;
    };

    explicit Driver(Options options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command line and answers what it prints (empty for most). Throws DriveError when
    /// it fails, also when the game reported an uncaught error while it ran.
    std::string run(const std::string& line);
    /// Runs every line of the script; blank lines and lines from "#" are skipped. Answers the
    /// number of the line that failed (its reason goes to `errors`), or 0.
    int runScript(std::istream& script, std::ostream& out, std::ostream& errors);

    // The same commands for C++ callers.
    void tap(const std::string& name);
    void tapAt(double x, double y);
    void frames(int count);
    /// Runs frames until the object is there; throws DriveError after WAIT_FRAMES.
    void wait(const std::string& name, int maxFrames = WAIT_FRAMES);
    std::string text(const std::string& name);
    std::string tree();
    void shot(const std::filesystem::path& file);
    /// The visible object of that name or path tail, topmost first; null when there is none.
    rt::DisplayObject* find(const std::string& name);

    // What the window and the system do to the game.
    /// The window takes that size, as when the player resizes it.
    void resize(int width, int height);
    /// The window loses or regains the focus, as when the player switches away and back.
    void focus(bool gained);
    /// Starts the game afresh at its start-up road, as the game does when the server ends the
    /// sign-in.
    void resetGame();

    /// Every request sent so far, oldest first.
    const std::vector<Request>& requests() const;
    rt::HeadlessHost& host() { return *host_; }
    game::Game& game() { return *game_; }
    /// The server inside the process, or null when a gateway was named.
    practice::PracticeServer* server() { return server_.get(); }

private:
    class Recorder;
    class PressProbe;

    std::string runCommand(const std::vector<std::string>& words);
    void checkNoNewErrors(const std::string& line);
    void release();

    Options options_;
    std::unique_ptr<practice::PracticeServer> server_;
    std::unique_ptr<rt::HeadlessHost> host_;
    Recorder* recorder_ = nullptr;
    rt::Ref<game::Game> game_;
    std::size_t errorsBefore_ = 0;
    double pointerX_ = 0;
    double pointerY_ = 0;
};

} // namespace drive
