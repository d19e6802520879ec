#pragma once
// The game's one source of random draws. Everything random in play (shuffles, variants, particle
// spreads, one-in-n chances) draws through the registry's generator, which draws from the
// runtime's seeded generator once the shell hands it over (and from an own one until then), so a
// seed repeats a whole run and a test can reseed it.

#include <cstdint>

#include "runtime/app/random.h"

namespace nf {

class GameRandom {
public:
    // Draw from `source` from now on; it must outlive the game, or the next reset of the game
    // state.
    void use(rt::Random& source) { source_ = &source; }
    // Restarts the generator in use from `seed`.
    void reseed(std::uint64_t seed) { inUse() = rt::Random(seed); }
    // Uniform in [0, 1).
    double next() { return inUse().next(); }
    // Uniform whole number in [0, n); 0 when n is 0 or less.
    int below(int n) { return inUse().below(n); }

private:
    // Without a source the generator draws from its own, which copies along with it.
    rt::Random& inUse() { return source_ ? *source_ : own_; }

    rt::Random own_{0x9E3779B97F4A7C15ull};
    rt::Random* source_ = nullptr;
};

}  // namespace nf
