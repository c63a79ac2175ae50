#pragma once
// Other programs started by the bench: the practice server and the plays of the game, each in a
// process of its own.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

/// This program's own file; empty when the system does not tell it.
std::filesystem::path thisProgram();

/// Starts the program with the arguments after its name and this program's environment. Its
/// standard output goes to the file descriptor `output`, or nowhere when that is -1; its error
/// output is this program's. Answers its process id; throws when it cannot start.
pid_t startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   int output);

} // namespace bench
