#pragma once
// A source of the sample content that cannot be built: its message starts with the file and the
// line, the way compilers report, so that an editor can jump to it.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tq::content {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what), file_(file),
          line_(line) {}

    const std::filesystem::path& file() const { return file_; }
    int line() const { return line_; }

private:
    std::filesystem::path file_;
    int line_;
};

} // namespace tq::content
