#pragma once
// The random source: uniform numbers in [0, 1) from a seed, the same on every machine.

#include <cstdint>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    /// Uniform in [0, 1).
    double next();
    std::uint64_t nextBits();

private:
    std::uint64_t s_[4] = {};
};

} // namespace rt
