/*
 * Turns one seed into a repeatable stream of numbers.
 */
#include "runtime/host/Random.h"

namespace rt {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must lie between 1 and 63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::reseed(std::uint64_t seed) {
    // splitmix advances the seed by reference, so the words differ and cannot all be zero, a state
    // the generator would never leave.
    for (auto& s : s_)
        s = splitmix(seed);
}

// xoshiro256**: small, fast and the same everywhere.
std::uint64_t Random::nextBits() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next() {
    // Keeps the top 53 bits, which a double holds exactly, so the largest result stays below 1.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

} // namespace rt
