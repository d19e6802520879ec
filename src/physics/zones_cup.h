#pragma once
// The cup test: the one way the ball leaves the green through an opening (the score cup, trap
// holes, pipes and chutes, chasms, bushes, canopies, water). It decides whether the ball drops
// in, rolls along the lip, hops over a cup it reaches too fast, or skims across water. On a
// capture it hands the ball to the course's Ball_InHole while the ball still stands where it was
// caught, then puts it at the destination, which becomes its launch snapshot for the relaunch.
//
// Kinds (HoleType): cups are hole and scorehole; water skims a fast ball; every other kind takes
// the ball at any speed once it is within reach. The score cup reaches up to 12 above its
// surface, a zone opening at any height inside it, the others below 1 above. An opening whose
// surface is at 1000 or higher also catches a ball on a higher floor. "ocean" is a whole floor
// of water: the ball needs no shape test, the clip only gives the position.

#include <string_view>

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

constexpr double cupSpeedLimit = 8;

// `surfacez` 0 means the floor's base. `delay` is cut to whole milliseconds. True on a capture.
bool holecheck(PlayField& course, BallManager& ball, int floor, int surfacez, std::string_view instname,
               int destfloor, double destx, double desty, double destz, double destxv, double destyv,
               double destzv, double delay, int holetype);

}  // namespace Zones
}  // namespace nf
