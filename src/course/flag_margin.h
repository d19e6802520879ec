#pragma once
// Keeping an on-screen marker (the hole flag) inside the screen: a marker past an edge slides back
// along the line from the ball to it, so it still points the way to the hole.

#include "runtime/scene/geom.h"

namespace nf {

struct MarginResult {
    rt::Point position;
    bool moved = false;
};

// `marker` and `ball` are screen points about the centre; the bounds are the screen (half width
// `halfWidth`, half height 562.5) less a margin of 80, cut to whole units. A marker level with
// the ball on the axis it crosses goes straight to the edge instead of dividing by zero.
MarginResult KeepToMargin(rt::Point marker, rt::Point ball, double halfWidth);

// The flag's hole number shows on the short tab (frame 1) up to two digits, else the long one.
int FlagFrameForHole(int holeNumber);

}  // namespace nf
