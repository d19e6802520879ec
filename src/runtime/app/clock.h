#pragma once
// The game's millisecond clock and its frame rate. The window reads real time; the headless runner
// counts frames, so the same run gives the same times.

#include <cstdint>

namespace rt {

inline constexpr int kFramesPerSecond = 30;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the game started.
    virtual std::int64_t milliseconds() const = 0;
};

// Time as frames × 1000 / 30, cut to whole milliseconds.
class FrameClock final : public Clock {
public:
    void setFrame(std::int64_t frame) { frame_ = frame; }
    std::int64_t milliseconds() const override { return frame_ * 1000 / kFramesPerSecond; }

private:
    std::int64_t frame_ = 0;
};

// Real time from SDL's millisecond counter, starting at 0 when made.
class RealClock final : public Clock {
public:
    RealClock();
    std::int64_t milliseconds() const override;

private:
    std::uint64_t start_;
};

}  // namespace rt
