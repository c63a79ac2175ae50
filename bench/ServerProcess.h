#pragma once
// The practice server in a process of its own, so that the memory measured in this one is the
// client's alone: the built program beside this one, on a free port of the loopback, with its
// accounts in memory. It ends with the object.

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace bench {

class ServerProcess {
public:
    /// Starts the server on the content; it is ready once ready() has answered.
    explicit ServerProcess(const std::filesystem::path& content);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The game's gateway on that server.
    std::string gateway() const;
    /// Waits until the server listens; false when it ended or did not within a few seconds.
    bool ready();

private:
    static int freePort();

    int port_ = 0;
    pid_t pid_ = -1;
};

} // namespace bench
