#include "runtime/app/frame_pacer.h"

namespace rt {

std::uint64_t FramePacer::nextStart(std::uint64_t now) {
    // With period 10 and deadline 100, now = 130 keeps the grid and 131 restarts it.
    if (now > deadline_ + kMaxLatePeriods * period_) deadline_ = now;
    const std::uint64_t start = deadline_;
    deadline_ += period_;
    return start;
}

}  // namespace rt
