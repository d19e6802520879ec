#pragma once
// The shell's own xorshift generator, which picks sound variants. Its state starts from one
// draw of the runtime's generator, so a seeded run repeats it.

#include <cstdint>

namespace nf {

class XORandom {
public:
    explicit XORandom(std::uint32_t seed = 0) : seed(seed) {}
    // Next value in 0 to 1, both included; a state of 0 stays 0.
    double Next();

    std::uint32_t seed;
};

}  // namespace nf
