/*
 * Keeps a list of the fingers that are down and turns the first two into a zoom target and a pan.
 * Touch events only edit the list; the results change in update(), which compares the fingers'
 * distance with that of the previous call.
 */
#include "shell/pinch_zoom.h"

#include <algorithm>
#include <cmath>

namespace nf {

namespace {

double Distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void PinchZoom::TouchBegin(std::int64_t id, rt::Point at) { points_.push_back({id, at, at, at}); }

// Moves of a sixth finger are ignored until an earlier one lifts.
void PinchZoom::TouchMove(std::int64_t id, rt::Point at) {
    const std::size_t n = std::min(points_.size(), kTracked);
    for (std::size_t i = 0; i < n; ++i) {
        if (points_[i].id == id) {
            points_[i].current = at;
            return;
        }
    }
}

void PinchZoom::TouchEnd(std::int64_t id) {
    const auto it = std::find_if(points_.begin(), points_.end(),
                                 [id](const TouchPoint& p) { return p.id == id; });
    if (it != points_.end()) points_.erase(it);
}

void PinchZoom::update() {
    multi = points_.size() >= 2;
    if (multi) {
        const TouchPoint& p1 = points_[0];
        const TouchPoint& p2 = points_[1];
        const double before = Distance(p1.previous, p2.previous);
        // Two fingers that came down on one spot have no distance to compare with yet: the zoom
        // waits for a frame in which they stand apart.
        if (before > 0) {
            const double now = Distance(p1.current, p2.current);
            // The change is relative: at a target of 1.5, fingers going from 100 to 110 apart give
            // 1.65.
            scaleoffset_targ += scaleoffset_targ * (now - before) / before;
        }
        scaleoffset_targ = std::clamp(scaleoffset_targ, kMinScale, kMaxScale);
        offsetx = ((p1.start.x - p1.current.x) + (p2.start.x - p2.current.x)) / 2;
        offsety = ((p1.start.y - p1.current.y) + (p2.start.y - p2.current.y)) / 2;
    }
    // Done with one finger down too, so a second finger's first comparison does not use an
    // outdated position.
    for (TouchPoint& p : points_) p.previous = p.current;
}

}  // namespace nf
