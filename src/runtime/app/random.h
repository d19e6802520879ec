#pragma once
// The one source of random numbers. Every random draw of the game comes from here, so a seed (the
// runner's --seed) repeats a whole run. SplitMix64: small, fast, and the same on every platform.

#include <cstdint>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed) : seed_(seed), state_(seed) {}

    std::uint64_t seed() const { return seed_; }
    std::uint64_t nextU64();
    std::uint32_t nextU32() { return static_cast<std::uint32_t>(nextU64() >> 32); }
    // Uniform in [0, 1).
    double next();
    // Uniform whole number in [0, n); 0 when n is 0 or less.
    int below(int n);

private:
    std::uint64_t seed_;
    std::uint64_t state_;
};

}  // namespace rt
