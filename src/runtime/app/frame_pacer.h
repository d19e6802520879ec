#pragma once
// Keeps frames on a fixed grid of deadlines (start + n × period) so that the rate stays steady
// even when single frames take longer; a frame that ends more than a few periods late starts a
// new grid from now rather than running a burst of catch-up frames.

#include <cstdint>

namespace rt {

class FramePacer {
public:
    // `period` and all times in the same units (the window uses SDL's performance counter).
    FramePacer(std::uint64_t period, std::uint64_t start) : period_(period), deadline_(start + period) {}

    // Called when a frame is done at `now`: the time to wait for before the next frame starts.
    // Advances the grid by one period.
    std::uint64_t nextStart(std::uint64_t now);

    static constexpr std::uint64_t kMaxLatePeriods = 3;

private:
    std::uint64_t period_;
    std::uint64_t deadline_;
};

}  // namespace rt
