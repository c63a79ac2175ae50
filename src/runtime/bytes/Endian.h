#pragma once
// The byte order of numbers in a buffer. The wire and the files are big-endian.

#include <cstdint>

namespace rt {

enum class Endian : std::uint8_t { Big, Little };

} // namespace rt
