#pragma once
// The game's one source of random draws. Everything random in play (shuffles, variants, particle
// spreads, one-in-n chances) draws from the generator the registry owns, so a test or a replay can
// reseed it and get the same game.

#include <cstdint>

namespace nf {

class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }

    void reseed(std::uint64_t seed);
    // Uniform in [0, 1).
    double next();
    // Uniform whole number in [0, n); 0 when n is 0 or less.
    int below(int n);

private:
    std::uint64_t state_ = 0;
};

}  // namespace nf
