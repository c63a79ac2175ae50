/*
 * Runs the server as a child process whose port is chosen before it is spawned. The port and
 * process id are the state that ties the methods together: ready() polls the port and watches the
 * child, and the destructor ends a child that is still held. Once ready() has reaped an ended
 * child, the id is -1 and there is nothing left to signal.
 */
#include "bench/ServerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/Programs.h"

namespace bench {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* GATEWAY_PATH = "/gateway.aspx";
constexpr auto READY_WITHIN = std::chrono::seconds(20);
constexpr auto READY_POLL = std::chrono::milliseconds(20);

// Takes the port in host byte order; port 0 lets the system choose one when binding.
sockaddr_in loopbackAt(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    return address;
}

// Looks in the current directory when this program's own path is unknown.
std::filesystem::path serverProgram() {
    std::filesystem::path self = thisProgram();
    return (self.empty() ? std::filesystem::path(".") : self.parent_path()) / "practice-server";
}

// Probes with a real connection that is closed at once, using a new socket for each try.
bool listening(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in address = loopbackAt(port);
    bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& content) : port_(freePort()) {
    // Its words of greeting stay off this program's standard output, which holds measurements only.
    pid_ = startProgram(serverProgram(),
                        {"--port", std::to_string(port_), "--store", ":memory:", "--content",
                         std::filesystem::absolute(content).string()},
                        -1);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Blocks until the child has ended, so that no zombie remains.
        waitpid(pid_, nullptr, 0);
    }
}

std::string ServerProcess::gateway() const {
    return "http://" + std::string(LOOPBACK) + ":" + std::to_string(port_) + GATEWAY_PATH;
}

bool ServerProcess::ready() {
    auto until = std::chrono::steady_clock::now() + READY_WITHIN;
    while (std::chrono::steady_clock::now() < until) {
        if (listening(port_))
            return true;
        int status = 0;
        // With WNOHANG the call returns 0 while the child runs, and its id once it has ended and
        // been reaped. The kernel may then reuse that id, so it is forgotten.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(READY_POLL);
    }
    return false;
}

// Binds to port 0, asks which port was assigned and closes the socket so that the server can bind
// there.
int ServerProcess::freePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        throw std::runtime_error("no socket for a free port");
    sockaddr_in address = loopbackAt(0);
    socklen_t size = sizeof address;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(s);
        throw std::runtime_error("no free port on the loopback");
    }
    close(s);
    return ntohs(address.sin_port);
}

} // namespace bench
