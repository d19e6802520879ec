#pragma once
// Relief and turning zones: ramps (straight, curved, ridged, with a roof), spiral ramps, turning
// cogs, mounds and bowls, funnels that shrink the ball, whirls and frustums. The relief zones take
// the surface under the ball from their height field (physics/height_field.h), which they also
// hand to the ramp guides and the trajectory markers; a raise takes the surface only where it is
// higher than what the pass has so far, a dip only where it is lower.

#include <string_view>

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// A straight slope of full height `fperc`; `ceiling` (-1 none) roofs it that far above the
// surface. True while inside, whether it took the surface or not.
bool ramp(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve = 0,
          bool symmetry = false, bool unsteep = true, int ceiling = -1);
// A spiral ramp that stands over gaps in the floor; true while inside.
bool helix(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcwise,
           int fbase);
// A turning disc carrying the ball round (clockwise on screen for fcwise 1); it turns its visible
// twin every call.
void cog(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed, int fcwise = 1);
// A mound, bowl, ring wall or moat; true when it took the surface.
bool vortex(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve,
            double finner, bool fflip = false, double ffric = 0.2, bool unsteep = false, int wide = 100,
            bool needsground = true);
// A funnel holding the ball on its surface; of type "science" it also shrinks the ball toward the
// throat and raises the course's pull hum.
void wormhole(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, double finner,
              bool fflip, std::string_view type = "science");
// A whirl without relief, stronger toward the centre (or toward the rim when `linear`).
bool rotary(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
            bool linear = false);
// A four-faced frustum or trench; `ffric` -1 leaves the friction alone. True when it took the surface.
bool pyramid(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve,
             double finner, bool fflip, double ffric = -1);

}  // namespace Zones
}  // namespace nf
