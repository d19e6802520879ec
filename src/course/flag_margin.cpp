/*
 * Works on plain points with no scene access: KeepToMargin() tests the horizontal edges, then the
 * vertical ones, and AlongLine() supplies the coordinate that was not cut.
 */
#include "course/flag_margin.h"

#include <cstdint>
#include <string>

namespace nf {

namespace {

constexpr double margin = 80;

// The other coordinate of the point on the line from `ball` through `marker` at `edge`.
double AlongLine(double markerOther, double ballOther, double markerAxis, double ballAxis, double edge) {
    const double run = markerAxis - ballAxis;
    if (run == 0) return markerOther;
    return (markerOther - ballOther) * (edge - ballAxis) / run + ballOther;
}

}  // namespace

MarginResult KeepToMargin(rt::Point marker, rt::Point ball, double halfWidth) {
    const double left = static_cast<std::int32_t>(-halfWidth + margin);
    const double right = static_cast<std::int32_t>(halfWidth - margin);
    const double top = static_cast<std::int32_t>(-562.5 + margin);
    const double bottom = static_cast<std::int32_t>(562.5 - margin);
    const rt::Point start = marker;
    rt::Point p = marker;
    bool moved = false;
    if (p.x < left) {
        p = {left, AlongLine(start.y, ball.y, start.x, ball.x, left)};
        moved = true;
    } else if (p.x > right) {
        p = {right, AlongLine(start.y, ball.y, start.x, ball.x, right)};
        moved = true;
    }
    // This test uses the point after any sideways slide, but the new point is computed from the
    // original marker. With the ball at the centre and a half width of 1218, a marker at (2000,
    // 1000) first slides to (1138, 569), still below 482, and ends at (964, 482).
    if (p.y < top) {
        p = {AlongLine(start.x, ball.x, start.y, ball.y, top), top};
        moved = true;
    } else if (p.y > bottom) {
        p = {AlongLine(start.x, ball.x, start.y, ball.y, bottom), bottom};
        moved = true;
    }
    return {p, moved};
}

int FlagFrameForHole(int holeNumber) { return std::to_string(holeNumber).size() < 3 ? 1 : 2; }

}  // namespace nf
