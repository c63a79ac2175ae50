/*
 * Runs this program again as a child, reads its standard output as pairs of name and value, and
 * reduces the results of several such runs to a median for each name.
 */
#include "bench/SeveralPlays.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "bench/Programs.h"

namespace bench {

Measures playApart(const std::vector<std::string>& arguments) {
    std::filesystem::path program = thisProgram();
    if (program.empty())
        throw std::runtime_error("this program cannot find itself to play again");
    int out[2];
    // Close-on-exec keeps the child from inheriting the pipe's own descriptors; it holds only the
    // copy made as its standard output.
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for a play");
    pid_t pid = -1;
    try {
        pid = startProgram(program, arguments, out[1]);
    } catch (...) {
        close(out[0]);
        close(out[1]);
        throw;
    }
    // While this process holds a write end, read() would never report the end of the output.
    close(out[1]);
    std::string printed;
    char buffer[4096];
    // Reading comes before waiting, since a child facing a full pipe would block and never exit.
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            printed.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a play did not end well");

    Measures measures;
    std::istringstream lines(printed);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        measures.emplace_back(name, value);
    // A word where a number belongs stops the loop short of the end of the text.
    if (!lines.eof())
        throw std::runtime_error("a play printed something other than measurements");
    return measures;
}

// Names and their order come from the first play, and each must occur in every other. Each name is
// sorted by itself, so medians may stem from different plays.
Measures middleOf(const std::vector<Measures>& plays) {
    Measures middle;
    if (plays.empty())
        return middle;
    for (const auto& [name, ignored] : plays.front()) {
        std::vector<double> values;
        for (const Measures& play : plays) {
            auto found =
                std::find_if(play.begin(), play.end(), [&](const auto& m) { return m.first == name; });
            if (found == play.end())
                throw std::runtime_error("a play did not measure " + name);
            values.push_back(found->second);
        }
        std::sort(values.begin(), values.end());
        std::size_t half = values.size() / 2;
        // For 4, 5, 9 the median is 5; for 1, 2, 4, 9 it is (2 + 4) / 2 = 3.
        middle.emplace_back(name, values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2);
    }
    return middle;
}

} // namespace bench
