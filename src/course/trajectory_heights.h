#pragma once
// The five trajectory markers ahead of a resting ball ride over the relief zones they cross: a
// marker on a slope takes the slope's height, and markers beyond one that passed the top of a ramp
// stay at the ramp's end height, so the preview shows where a putt climbs to.

#include <array>
#include <functional>
#include <optional>

namespace nf {

struct TrajectoryMarker {
    double zp = 0;         // drawn height (model units)
    bool hit = false;      // some relief zone lies under it this frame
    double highest = -1000;  // the highest relief met this frame, above its floor's base
    double endelev = 0;    // the height it rests at when no relief lies under it
};

using TrajectoryMarkers = std::array<TrajectoryMarker, 5>;

// One relief zone of full height `height` on `floor`: `fraction(i)` is the zone's height fraction
// under marker i, or nothing when the marker lies outside the zone's drawn shape.
void RaiseMarkers(TrajectoryMarkers& markers, const std::function<std::optional<double>(int)>& fraction, int floor,
                  double height);

}  // namespace nf
