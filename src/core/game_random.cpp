#include "core/game_random.h"

namespace nf {

void GameRandom::reseed(std::uint64_t seed) { state_ = seed; }

// splitmix64: small, fast, full period over 2^64 and good enough for game effects.
double GameRandom::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double's mantissa exactly, so the result never reaches 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int GameRandom::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(next() * n);
}

}  // namespace nf
