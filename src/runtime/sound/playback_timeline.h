#pragma once
// Where a playback stands at a moment: it started at `startedAtMs` from `offsetMs` into a sound of
// `lengthMs`, and every one of its 1 + `loops` passes (endless for −1) plays from the offset to
// the end.

#include <cmath>
#include <limits>

namespace rt {

struct PlaybackTimeline {
    double startedAtMs = 0;
    double offsetMs = 0;
    double lengthMs = 0;
    int loops = 0;

    double passMs() const { return lengthMs - offsetMs; }
    double endsAtMs() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return startedAtMs + passMs() * (double(loops) + 1);
    }
    bool endedAt(double nowMs) const { return nowMs >= endsAtMs(); }
    double positionAt(double nowMs) const {
        if (endedAt(nowMs)) return lengthMs;
        const double elapsed = nowMs > startedAtMs ? nowMs - startedAtMs : 0;
        return offsetMs + std::fmod(elapsed, passMs());
    }
};

}  // namespace rt
