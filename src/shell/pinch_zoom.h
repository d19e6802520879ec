#pragma once
// Two-finger zoom and pan. Up to five touch points are tracked in order of arrival; while two or
// more are down, the first two set the zoom target (kept in 1 to 2) from the change of their
// distance and the pan from how far they moved since they came down.

#include <cstdint>
#include <vector>

#include "runtime/scene/geom.h"

namespace nf {

class PinchZoom {
public:
    static constexpr std::size_t kTracked = 5;
    static constexpr double kMinScale = 1;
    static constexpr double kMaxScale = 2;

    struct TouchPoint {
        std::int64_t id = 0;
        rt::Point previous;
        rt::Point current;
        rt::Point start;
    };

    void TouchBegin(std::int64_t id, rt::Point at);
    void TouchMove(std::int64_t id, rt::Point at);
    void TouchEnd(std::int64_t id);
    // Once a frame on touch screens.
    void update();

    const std::vector<TouchPoint>& points() const { return points_; }

    double scaleoffset_targ = kMaxScale;
    double offsetx = 0;
    double offsety = 0;
    bool multi = false;

private:
    std::vector<TouchPoint> points_;
};

}  // namespace nf
