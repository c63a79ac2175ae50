#pragma once
// How the content build writes what it makes: beside the target first and then renamed over it,
// so that an interrupted build never leaves half a file that looks up to date.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tq::content {

/// Writes the bytes to the target, making its folder; throws ContentError when it cannot.
void writeAtomically(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);
/// Copies the file to the target the same way.
void copyAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace tq::content
